#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/named_enum.h"
#include "engine/widgets/graphic.h"

namespace engine {

// Where the shown part of a partly filled image starts. A radial one starts at twelve o'clock.
ENGINE_ENUM(ImageFill, none, left, right, bottom, top, clockwise, counterclockwise);

// A sprite stretched over the rectangle, between its borders if it has any. Without a sprite it is
// a plain colour, unless it keeps its aspect: an icon that has no picture shows nothing.
class Image : public Graphic {
 public:
  Ref<Sprite> sprite;
  bool preserveAspect = false;
  ImageFill fill = ImageFill::none;
  float borderScale = 1;
  // Takes taps only within the ellipse of what it draws, as a round plate: what shows at the
  // corners of its rectangle, such as a bubble on the island behind a button, keeps its taps.
  bool round = false;

  void Fields(auto& visit) {
    Graphic::Fields(visit);
    visit("sprite", sprite);
    visit("preserveAspect", preserveAspect);
    visit("fill", fill);
    visit("amount", _amount);
    visit("borderScale", borderScale);
    visit("round", round);
  }

  float FillAmount() const { return _amount; }
  void SetFillAmount(float amount) { _amount = amount > 0 ? std::min(amount, 1.f) : 0; }
  // Gives the node the sprite's size.
  void SetNativeSize();

  void Paint(Painter& painter) override;
  bool Covers(Vec2 local) const override;
  bool Shows(Vec2 local) override;

 private:
  Rect DrawnRect() const;
  bool InEllipse(Vec2 local) const;
  float BorderScaleIn(Vec2 size) const;
  void PaintWhole(Painter& painter, const Rect& rect, float scale) const;
  void PaintBar(Painter& painter, const Rect& rect) const;
  void PaintPie(Painter& painter, const Rect& rect) const;

  float _amount = 1;
};

// A texture, or a plain colour, stretched over the rectangle.
class RawImage : public Graphic {
 public:
  Ref<Texture> texture;
  Rect uv{0, 0, 1, 1};

  void Fields(auto& visit) {
    Graphic::Fields(visit);
    visit("texture", texture);
    visit("uv", uv);
  }

  void Paint(Painter& painter) override;
};

}  // namespace engine
