#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct Coverage;

// Where on its target one list paints otherwise than the list before it, as upright rectangles
// that do not overlap, on a grid of squares of `kSquare` pixels. Empty where nothing changes.
// Moves each point of the list to the nearest whole pixel, so that a sprite drifting slower than a
// pixel a frame paints the same pixels until it crosses one. A triangle that this would flatten
// keeps its points, so a hairline still shows.
void SnapToPixels(DrawList& list);

// How far the world has moved on the target between two lists, when the flat cameras that painted
// both keep their scales and those that move do so alike, by whole pixels: the pixels that
// `before` painted may then be shifted by as much and mostly kept.
std::optional<Vec2i> MovedBetween(const DrawList& before, const DrawList& after);

// Of two lists that both have the same flat cameras, how many of the first ones paint all that
// moved between them: up to the last camera that moved. What the rest paint stays in place over it.
size_t MovingCameras(const DrawList& before, const DrawList& after);

// Where in the list's points the part that its first so many flat cameras painted ends.
size_t PaintedBy(const DrawList& list, size_t cameras);

// What the first so many flat cameras painted of the list: its points up to `PaintedBy`, its
// batches cut there, and those cameras' placements.
DrawList Leading(const DrawList& list, size_t cameras);

class Damage {
 public:
  static constexpr int kSquare = 32;

  // `unchanged` tells whether a texture still holds the pixels that it held for `before`, and
  // `coverage`, where known, where its pixels are not clear: a large shape that changes paints
  // again only there.
  //
  // Given `moved`, the target's pixels have been shifted by so many since `before` was painted, the
  // strip that this uncovered left unpainted: what `before` drew counts as moved alike.
  using CoverageOf = std::function<const Coverage*(const Texture&)>;
  Damage(const DrawList& before, const DrawList& after,
         const std::function<bool(const Texture&)>& unchanged, CoverageOf coverage = nullptr,
         Vec2i moved = {0, 0});

  const std::vector<DrawList::Clip>& Rects() const { return _rects; }
  // Joins rects into their bounding boxes, those that add the least area first, until no more than
  // `most` are left; they still do not overlap. Each rect costs a pass over the list, so a few
  // larger ones paint faster than many small ones.
  void Coarsen(size_t most);
  bool IsEmpty() const { return _rects.empty(); }
  // The share of the target to paint again, from 0 to 1.
  float Share() const;

 private:
  struct Box {
    float left, top, right, bottom;
  };

  struct Shape;

  static std::vector<Shape> ShapesOf(const DrawList& list,
                                     const std::vector<DrawList::Point>& points, Vec2i moved,
                                     const DrawList::Clip& within);
  void Compare(const std::vector<Shape>& old, const std::vector<Shape>& fresh,
               const std::function<bool(const Texture&)>& unchanged);
  void Mark(const Shape& shape);
  void MarkUncovered(Vec2i moved);
  bool MarkCovered(const DrawList::Point* triangle, const Box& box, const DrawList::Clip& clip,
                   const Coverage& coverage);
  void MarkBox(const Box& box, const DrawList::Clip& clip);
  void MarkAll();
  void CollectRects();
  size_t SquareAt(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(_columns) + static_cast<size_t>(x);
  }

  int _width, _height;
  int _columns, _rows;
  std::vector<bool> _squares;
  std::vector<DrawList::Clip> _rects;
  CoverageOf _coverage;
};

}  // namespace engine
