#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/affine.h"

namespace engine {

struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};  // (0, 0) is the bottom left of the texture, (1, 1) its top right.
  Color color{1, 1, 1, 1};
};

// What renderers and widgets draw through. Positions are local to the current transform. A missing
// texture draws plain colour. Painting only records triangles: no texture is rasterized by it.
class Painter {
 public:
  // `worldToTarget` leads to the list's pixels.
  Painter(DrawList& list, const Affine& worldToTarget);

  // Local to world; usually a node's WorldTransform.
  void SetTransform(const Affine& transform);
  const Affine& Transform() const { return _transform; }
  // For what is drawn next; none is the plain look.
  void SetMaterial(const Ref<Material>& material);
  void SetLook(const Look& look) { _look = look; }
  // Narrows drawing to the upright box around a local rectangle, until PopClip.
  void PushClip(const Rect& rect);
  void PopClip();

  // Whether any of a local rectangle falls inside the target and the clip.
  bool IsVisible(const Rect& rect) const;
  // The box, in local units, around all that can be seen.
  Rect VisibleRect() const;
  // Target pixels to one local unit: the size at which to rasterize text.
  float PixelScale() const;
  // A mark for PaintedSince.
  size_t PointCount() const { return _list.points.size(); }
  // The box, in the space that `placement` leads from to the world, around what was painted since
  // the mark. None if nothing was.
  std::optional<Rect> PaintedSince(size_t mark, const Affine& placement) const;

  void FillRect(const Rect& rect, Color color);
  void DrawTexture(const Ref<Texture>& texture, const Rect& rect, Color color = {1, 1, 1, 1},
                   const Rect& uv = {0, 0, 1, 1});
  // At its own size in world units, its pivot at `at`.
  void DrawSprite(const Sprite& sprite, Vec2 at = {0, 0}, Color color = {1, 1, 1, 1});
  // Stretched between its borders, one of whose pixels is `borderScale` local units.
  void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
  // Repeated at its own size from the rect's bottom left, the last row and column cut short.
  void DrawTiled(const Sprite& sprite, const Rect& rect, Color color);
  // Three vertices to a triangle.
  void DrawTriangles(const Ref<Texture>& texture, std::span<const Vertex> vertices);
  // Four vertices to a quad, in order around it.
  void DrawQuads(const Ref<Texture>& texture, std::span<const Vertex> vertices);

 private:
  void Draw(const Ref<Texture>& texture, std::span<const Vertex> vertices, bool quads);
  void Emit(const Ref<Texture>& texture, std::span<const Vertex> vertices, bool quads, Color tint);
  void DrawOutline(const Ref<Texture>& texture, const Rect& rect, float alpha);
  Ref<Texture> FitDetail(Ref<Texture> texture, std::span<const Vertex> vertices) const;

  DrawList& _list;
  Affine _worldToTarget;
  Affine _transform;
  Affine _toTarget;
  Look _look;
  std::vector<DrawList::Clip> _clips;
};

}  // namespace engine
