/*
 * Turns rectangles, sprites and loose triangles into coloured, textured points in a draw list. The
 * drawing methods all end in Emit, which moves local positions to the target's pixels, drops
 * shapes that cannot show and extends the list's last batch where it can. Between them, Draw may
 * emit the same shapes several times to build up a look. The transform, the look and the top of
 * the clip stack are read at each draw, so they must be set beforehand.
 */
#include "engine/render/painter.h"

#include <array>

namespace engine {
namespace {

// Filtering alone skips texels beyond this many to a pixel; a halved texture is drawn instead.
constexpr float kMostTexelsPerPixel = 1.9f;
// Five halvings leave a 32nd of the texture's width at the least.
constexpr int kMostHalvings = 5;

Rect AsRect(const DrawList::Clip& clip) {
  return Rect::FromMinMax(Vec2(clip.left, clip.top), Vec2(clip.right, clip.bottom));
}

// The corners go around from the low one. Emit splits a quad between its first and third corners,
// so they must stay opposite.
std::array<Vertex, 4> Quad(const Rect& rect, const Rect& uv, Color color) {
  const Vec2 low = rect.min(), high = rect.max();
  const Vec2 first = uv.min(), last = uv.max();
  return {{{low, first, color},
           {{high.x, low.y}, {last.x, first.y}, color},
           {high, last, color},
           {{low.x, high.y}, {first.x, last.y}, color}}};
}

// Where the three slices along one axis begin and end. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // Borders of 30 and 10 in a length of 20 give a fit of 0.5: they take 15 and 5, and the middle
  // slice is empty.
  const float fit = before + after > length ? std::max(length, 0.0f) / (before + after) : 1;
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

Pixel ToPixel(Color color) {
  const auto byte = [](float value) {
    // Rounds to the nearest level, so 0.5 gives 128. A NaN fails both comparisons and gives 0.
    return static_cast<uint8_t>(value >= 1 ? 255 : value > 0 ? value * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The first clip is the whole target and is never popped, so `_clips.back()` always exists.
Painter::Painter(DrawList& list, const Affine& worldToTarget)
    : _list(list),
      _worldToTarget(worldToTarget),
      _toTarget(worldToTarget),
      _clips{{0, 0, list.width, list.height}} {}

void Painter::SetTransform(const Affine& transform) {
  _transform = transform;
  // The local transform applies first, then the way to the target. It is kept multiplied out, as
  // Emit needs it for each vertex.
  _toTarget = _worldToTarget * transform;
}

void Painter::SetMaterial(const Ref<Material>& material) {
  _look = material ? material->look : Look();
}

void Painter::PushClip(const Rect& rect) {
  const Rect outer = AsRect(_clips.back());
  const Rect box = _toTarget.Apply(rect);
  const auto edge = [](float at, float least, float most) {
    // Clamping to the outer clip comes before rounding, so a nested clip cannot grow and far-off
    // values still fit an int. A box from 120 to 150 in a clip from 0 to 100 becomes 100 to 100,
    // which Emit takes as empty.
    return RoundToInt(at > least ? std::min(at, most) : least);
  };
  _clips.push_back({edge(box.x, outer.x, outer.max().x), edge(box.y, outer.y, outer.max().y),
                    edge(box.max().x, outer.x, outer.max().x),
                    edge(box.max().y, outer.y, outer.max().y)});
}

void Painter::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

bool Painter::IsVisible(const Rect& rect) const {
  const Rect clip = AsRect(_clips.back());
  // The upright box is what is compared, so a turned rectangle can count as visible when only an
  // empty corner of its box meets the clip.
  return clip.width > 0 && clip.height > 0 && _toTarget.Apply(rect).Overlaps(clip);
}

Rect Painter::VisibleRect() const { return _toTarget.Inverse().Apply(AsRect(_clips.back())); }

float Painter::PixelScale() const {
  return std::max(glm::length(_toTarget.xAxis), glm::length(_toTarget.yAxis));
}

std::optional<Rect> Painter::PaintedSince(size_t mark, const Affine& placement) const {
  const std::vector<DrawList::Point>& points = _list.points;
  if (mark >= points.size()) return std::nullopt;
  // Starts from a painted point, since starting from zero would stretch the box to the target's
  // corner. Points are stored uncut, so the box can reach past the clip.
  Vec2 low(points[mark].x, points[mark].y);
  Vec2 high = low;
  for (size_t i = mark + 1; i < points.size(); ++i) {
    low = glm::min(low, Vec2(points[i].x, points[i].y));
    high = glm::max(high, Vec2(points[i].x, points[i].y));
  }
  return (_worldToTarget * placement).Inverse().Apply(Rect::FromMinMax(low, high));
}

void Painter::FillRect(const Rect& rect, Color color) { DrawTexture(nullptr, rect, color); }

void Painter::DrawTexture(const Ref<Texture>& texture, const Rect& rect, Color color,
                          const Rect& uv) {
  // The outline picture is drawn whole, so it suits only a texture that is drawn whole. It goes
  // first, to lie beneath the picture.
  if (texture && _look.outlineWidth > 0 && uv == Rect{0, 0, 1, 1}) {
    DrawOutline(texture, rect, color.a);
  }
  // Height and v shrink together, which crops the picture instead of squashing it: a fill of 0.25
  // on a height of 40 shows the bottom 10, with v up to 0.25.
  const float fill = Clamp01(_look.fill);
  DrawQuads(texture, Quad({rect.x, rect.y, rect.width, rect.height * fill},
                          {uv.x, uv.y, uv.width, uv.height * fill}, color));
}

void Painter::DrawOutline(const Ref<Texture>& texture, const Rect& rect, float alpha) {
  const int width = CeilToInt(_look.outlineWidth);
  // The outline's width in texels, brought to local units: 3 texels around a 100-texel picture
  // drawn 2 units wide make a rim of 0.06.
  const Vec2 rim = rect.size() / texture->Size() * static_cast<float>(width);
  const Rect grown = Rect::FromMinMax(rect.min() - rim, rect.max() + rim);
  Emit(texture->Outline(width), Quad(grown, {0, 0, 1, 1}, {1, 1, 1, alpha}), true,
       _look.outlineColor);
}

void Painter::DrawSprite(const Sprite& sprite, Vec2 at, Color color) {
  Rect rect = sprite.Bounds();
  rect.x += at.x;
  rect.y += at.y;
  DrawTexture(sprite.texture, rect, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  const Border& border = sprite.border;
  if (border.IsEmpty()) return DrawTexture(sprite.texture, rect, color);
  const Vec2 size = sprite.Size();
  const auto xs = Cuts(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
  const auto ys = Cuts(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
  // Cuts in the picture ignore `borderScale`: a border of 8 on a sprite 32 wide is cut at u = 0.25
  // however large it is drawn.
  const auto us = Cuts(0, 1, border.left / size.x, border.right / size.x);
  const auto vs = Cuts(0, 1, border.bottom / size.y, border.top / size.y);
  std::vector<Vertex> vertices;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // Empty slices must not lead the list: FitDetail measures the first quad, and an edge
      // without length would keep it from halving the texture.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      std::array<Vertex, 4> quad;
      for (size_t i = 0; i < 4; ++i) {
        const size_t x = column + (i == 1 || i == 2);
        const size_t y = row + (i >= 2);
        quad[i] = {{xs[x], ys[y]}, {us[x], vs[y]}, color};
      }
      vertices.insert(vertices.end(), quad.begin(), quad.end());
    }
  }
  DrawQuads(sprite.texture, vertices);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color) {
  const Vec2 tile = sprite.Bounds().size();
  // A tile without size would never move the loops below forward.
  if (tile.x <= 0 || tile.y <= 0) return;
  std::vector<Vertex> vertices;
  for (float y = 0; y < rect.height; y += tile.y) {
    const float height = std::min(tile.y, rect.height - y);
    for (float x = 0; x < rect.width; x += tile.x) {
      const float width = std::min(tile.x, rect.width - x);
      const Vec2 low{rect.x + x, rect.y + y};
      const Vec2 high = low + Vec2(width, height);
      // A cut tile shows only part of the picture: tiles 2 wide in a rect 5 wide come out 2, 2 and
      // 1, the last up to u = 0.5.
      const Vec2 uv{width / tile.x, height / tile.y};
      vertices.push_back({low, {0, 0}, color});
      vertices.push_back({{high.x, low.y}, {uv.x, 0}, color});
      vertices.push_back({high, uv, color});
      vertices.push_back({{low.x, high.y}, {0, uv.y}, color});
    }
  }
  DrawQuads(sprite.texture, vertices);
}

void Painter::DrawTriangles(const Ref<Texture>& texture, std::span<const Vertex> vertices) {
  Draw(texture, vertices, false);
}

void Painter::DrawQuads(const Ref<Texture>& texture, std::span<const Vertex> vertices) {
  Draw(texture, vertices, true);
}

// There are no shaders: a look is made of several versions of the picture, one over the other.
void Painter::Draw(const Ref<Texture>& texture, std::span<const Vertex> vertices, bool quads) {
  const Color tint = _look.tint.WithAlpha(_look.tint.a * (1 - Clamp01(_look.fade)));
  // The grey and glowing versions are made from a picture, so plain colour takes just the tint.
  if (!texture) return Emit(texture, vertices, quads, tint);
  const float saturation = Clamp01(_look.saturation);
  // Colour is laid over full-strength grey: at a saturation of 0.3 an opaque picture shows 30%
  // colour and 70% grey. At 0 or 1 one of the two is skipped.
  if (saturation < 1) Emit(texture->Grey(), vertices, quads, tint);
  if (saturation > 0) Emit(texture, vertices, quads, tint.WithAlpha(tint.a * saturation));
  if (_look.glow > 0) Emit(texture->Silhouette(), vertices, quads, {1, 1, 1, tint.a * _look.glow});
}

Ref<Texture> Painter::FitDetail(Ref<Texture> texture, std::span<const Vertex> vertices) const {
  if (!texture) return texture;
  const auto texelsPerPixel = [&](const Vertex& from, const Vertex& to) {
    const float pixels = glm::length(_toTarget.ApplyToVector(to.position - from.position));
    const float texels = glm::length((to.uv - from.uv) * texture->Size()) * texture->detail;
    return pixels > 0 ? texels / pixels : 0;
  };
  // Takes the less crowded of two neighbouring edges, so a picture squeezed one way keeps its
  // detail the other way. A density of 6 halves twice, to 1.5. Needs three vertices, which Emit
  // ensures by calling only after it has recorded a shape.
  float density =
      std::min(texelsPerPixel(vertices[0], vertices[1]), texelsPerPixel(vertices[1], vertices[2]));
  for (int i = 0; i < kMostHalvings && density > kMostTexelsPerPixel; ++i, density /= 2) {
    texture = texture->Halved();
  }
  return texture;
}

void Painter::Emit(const Ref<Texture>& texture, std::span<const Vertex> vertices, bool quads,
                   Color tint) {
  const DrawList::Clip clip = _clips.back();
  if (clip.right <= clip.left || clip.bottom <= clip.top) return;
  std::vector<DrawList::Point>& points = _list.points;
  const size_t first = points.size();
  const size_t corners = quads ? 4 : 3;
  // Vertices left over that do not fill a shape are ignored.
  for (size_t at = 0; at + corners <= vertices.size(); at += corners) {
    DrawList::Point shape[4];
    bool shows = false;
    unsigned beyond = 0b1111;  // A bit for each edge of the clip that all corners lie beyond.
    for (size_t i = 0; i < corners; ++i) {
      const Vertex& vertex = vertices[at + i];
      const Vec2 to = _toTarget.Apply(vertex.position);
      // v is turned over because the rasterizer counts a picture's rows from the top.
      shape[i] = {to.x, to.y, ToPixel(vertex.color * tint), vertex.uv.x, 1 - vertex.uv.y};
      shows |= shape[i].color.a > 0;
      beyond &= (to.x < clip.left) | (to.x > clip.right) << 1 | (to.y < clip.top) << 2 |
                (to.y > clip.bottom) << 3;
    }
    if (!shows || beyond) continue;
    points.insert(points.end(), {shape[0], shape[1], shape[2]});
    // The rasterizer knows an upright quad by this order of six points, a b c then a c d, and
    // draws it by a faster path.
    if (quads) points.insert(points.end(), {shape[0], shape[2], shape[3]});
  }
  if (points.size() == first) return;

  const Ref<Texture> fitted = FitDetail(texture, vertices);
  std::vector<DrawList::Batch>& batches = _list.batches;
  // Only the last batch may be extended, since joining an earlier one would change what lies over
  // what.
  if (batches.empty() || batches.back().texture != fitted || batches.back().clip != clip ||
      batches.back().additive != _look.additive) {
    batches.push_back({fitted, clip, _look.additive, first, 0});
  }
  batches.back().count += points.size() - first;
}

}  // namespace engine
