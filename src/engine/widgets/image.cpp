/*
 * Draws a sprite or a plain colour in a node's rectangle, whole or in part. Paint takes the
 * rectangle from DrawnRect, which is smaller when the aspect is kept, and hands it on to be drawn
 * whole, as a bar cut along one axis, or as a pie of triangles. Shows and the ellipse test use
 * that same rectangle, while Covers starts from the node's full one.
 */
#include "engine/widgets/image.h"

#include <numbers>

#include "engine/render/painter.h"

namespace engine {

void Image::SetNativeSize() {
  if (sprite) GetNode()->SetSize(sprite->Size());
}

void Image::Paint(Painter& painter) {
  if (color.a <= 0 || (preserveAspect && !sprite)) return;
  const Rect rect = DrawnRect();
  if (rect.width <= 0 || rect.height <= 0 || !painter.IsVisible(rect)) return;
  if (fill == ImageFill::none || _amount >= 1) {
    PaintWhole(painter, rect, BorderScaleIn(rect.size()));
  } else if (fill == ImageFill::clockwise || fill == ImageFill::counterclockwise) {
    PaintPie(painter, rect);
  } else {
    PaintBar(painter, rect);
  }
}

bool Image::Covers(Vec2 local) const {
  return Graphic::Covers(local) && (!round || InEllipse(local));
}

bool Image::Shows(Vec2 local) {
  if (color.a <= 0 || (preserveAspect && !sprite)) return false;
  // An empty fill shows nowhere, but a partial one counts over its whole drawn rectangle.
  if (fill != ImageFill::none && _amount <= 0) return false;
  return DrawnRect().Contains(local) && (!round || InEllipse(local));
}

// Within the ellipse of what it draws.
bool Image::InEllipse(Vec2 local) const {
  const Rect drawn = DrawnRect();
  const Vec2 half = drawn.size() / 2.f;
  if (half.x <= 0 || half.y <= 0) return false;
  const Vec2 off = (local - drawn.center()) / half;
  return glm::dot(off, off) <= 1;
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode()->LocalRect();
  if (!preserveAspect || !sprite) return rect;
  // A sprite of 100 by 50 in a rectangle of 200 by 200 has ratios 2 and 4; the smaller gives 200
  // by 100, centred.
  const Vec2 ratio = rect.size() / sprite->Size();
  const Vec2 half = sprite->Size() * std::min(ratio.x, ratio.y) / 2.f;
  return Rect::FromMinMax(rect.center() - half, rect.center() + half);
}

// Corners shrink evenly where they would not fit, and the caps of a pill follow its height.
float Image::BorderScaleIn(Vec2 size) const {
  if (!sprite || sprite->border.IsEmpty()) return 1;
  const Border& border = sprite->border;
  const Vec2 edges(border.left + border.right, border.bottom + border.top);
  // With top and bottom borders of 20 each, a borderScale of 1 and a height of 30, this is 30 / 40
  // = 0.75. The width can only lower it further.
  float scale = edges.y > 0 ? std::min(borderScale, size.y / edges.y) : size.y / sprite->Size().y;
  return edges.x > 0 ? std::min(scale, size.x / edges.x) : scale;
}

void Image::PaintWhole(Painter& painter, const Rect& rect, float scale) const {
  if (!sprite) {
    painter.FillRect(rect, color);
  } else if (sprite->border.IsEmpty()) {
    painter.DrawTexture(sprite->texture, rect, color);
  } else {
    painter.DrawSliced(*sprite, rect, color, scale);
  }
}

void Image::PaintBar(Painter& painter, const Rect& rect) const {
  const int axis = fill == ImageFill::bottom || fill == ImageFill::top;
  const bool fromFarSide = fill == ImageFill::right || fill == ImageFill::top;
  // Holds the starting side still and moves the other: of 0 to 100, a length of 30 leaves 0 to 30,
  // or 70 to 100 from the far side.
  auto partOfLength = [&](float length) {
    Vec2 min = rect.min(), max = rect.max();
    if (fromFarSide) min[axis] = max[axis] - length;
    max[axis] = min[axis] + length;
    return Rect::FromMinMax(min, max);
  };
  const float shown = rect.size()[axis] * _amount;
  const float scale = BorderScaleIn(rect.size());
  Rect drawn = rect;
  if (sprite && !sprite->border.IsEmpty()) {
    // A sliced bar is shortened, not cut, so that it keeps its rounded end.
    const Border& b = sprite->border;
    // It is never shorter than its two caps: with caps of 20 each at scale 1 and 10 to show, it is
    // drawn 40 long and the clip leaves 10.
    drawn = partOfLength(std::max(shown, scale * (axis ? b.bottom + b.top : b.left + b.right)));
  }
  painter.PushClip(partOfLength(shown));
  PaintWhole(painter, drawn, scale);
  painter.PopClip();
}

void Image::PaintPie(Painter& painter, const Rect& rect) const {
  constexpr int kEighths = 8;
  const float sense = fill == ImageFill::clockwise ? 1 : -1;
  // Dividing by the larger component pushes the ray out to the edge of the unit square: clockwise,
  // an eighth of a turn gives the corner (1, 1) and a quarter gives (1, 0.5).
  auto rim = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(sense * std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
  };
  std::vector<Vertex> vertices;
  // Steps of an eighth end at the corners, so each triangle's outer edge keeps to one side. The
  // last is cut short: 0.3 gives steps ending at 0.125, 0.25 and 0.3.
  for (float from = 0; from < _amount; from += 1.f / kEighths) {
    for (Vec2 uv : {Vec2(0.5f), rim(from), rim(std::min(from + 1.f / kEighths, _amount))}) {
      vertices.push_back({rect.min() + uv * rect.size(), uv, color});
    }
  }
  painter.DrawTriangles(sprite ? sprite->texture : nullptr, vertices);
}

void RawImage::Paint(Painter& painter) {
  if (color.a > 0) painter.DrawTexture(texture, GetNode()->LocalRect(), color, uv);
}

}  // namespace engine
