#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/base/named_enum.h"
#include "engine/render/renderer.h"

namespace engine {

// How a sprite fills a draw size of its own: stretched between its borders, or repeated.
ENGINE_ENUM(SpriteDrawMode, Sliced = 0, Tiled = 1);

// Shows a sprite in the world, its pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  Color color{1, 1, 1, 1};
  SpriteDrawMode drawMode = SpriteDrawMode::Sliced;

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("sprite", _sprite);
    visit("color", color);
    visit("flipX", _flipX);
    visit("flipY", _flipY);
    visit("drawSize", _drawSize);
    visit("drawMode", drawMode);
  }

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite);
  bool FlipX() const { return _flipX; }
  bool FlipY() const { return _flipY; }
  void SetFlipX(bool flip);
  void SetFlipY(bool flip);
  // In world units: the sprite's own, unless one was set, which the draw mode fills.
  Vec2 DrawSize() const;
  void SetDrawSize(std::optional<Vec2> size);

  void Paint(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  Rect Unflipped() const;
  Affine Flip() const;

  Ref<Sprite> _sprite;
  std::optional<Vec2> _drawSize;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
