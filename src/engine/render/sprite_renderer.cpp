/*
 * Draws a sprite about its pivot, mirrored, tiled or sliced as set. The setters report changed
 * bounds, since box and picture both come from the unflipped rectangle and the flip.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
  _sprite = std::move(sprite);
  BoundsChanged();
}

void SpriteRenderer::SetFlipX(bool flip) {
  _flipX = flip;
  BoundsChanged();
}

void SpriteRenderer::SetFlipY(bool flip) {
  _flipY = flip;
  BoundsChanged();
}

Vec2 SpriteRenderer::DrawSize() const {
  return _drawSize.value_or(_sprite ? _sprite->Bounds().size() : Vec2(0));
}

void SpriteRenderer::SetDrawSize(std::optional<Vec2> size) {
  _drawSize = size;
  BoundsChanged();
}

Rect SpriteRenderer::Unflipped() const {
  if (!_sprite) return {};
  const Vec2 size = DrawSize();
  // Puts the pivot at the origin: size (2, 4) with pivot (0.5, 0) spans (-1, 0) to (1, 4).
  return Rect::FromMinMax(-size * _sprite->pivot, size * (1.0f - _sprite->pivot));
}

Affine SpriteRenderer::Flip() const { return Affine::Scaling({_flipX ? -1 : 1, _flipY ? -1 : 1}); }

std::optional<Rect> SpriteRenderer::LocalBounds() const { return Flip().Apply(Unflipped()); }

void SpriteRenderer::Paint(Painter& painter) {
  if (!_sprite) return;
  // The flip stands on the right, so it mirrors about the pivot before the node's own transform
  // applies.
  if (_flipX || _flipY) painter.SetTransform(painter.Transform() * Flip());
  if (_drawSize && drawMode == SpriteDrawMode::Tiled) {
    painter.DrawTiled(*_sprite, Unflipped(), color);
  } else if (_drawSize) {
    painter.DrawSliced(*_sprite, Unflipped(), color, 1 / _sprite->pixelsPerUnit);
  } else {
    painter.DrawSprite(*_sprite, {0, 0}, color);
  }
}

}  // namespace engine
