/*
 * Finds which parts of a target must be painted again by matching the triangles of two draw lists.
 * The constructor does the work in order: it compares shapes, marks grid squares under those that
 * differ, marks the strips a move uncovered, then gathers the marked squares into rectangles.
 * Squares are the state the marking steps share, and marking too many costs time while marking too
 * few leaves stale pixels, so doubtful cases mark more. The free functions beside it work on whole
 * lists: they find how far cameras moved, cut a list down to its first cameras and round points to
 * pixels.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/render/clear_corners.h"

namespace engine {
namespace {

using Point = DrawList::Point;
using Batch = DrawList::Batch;

using Clip = DrawList::Clip;

Clip Joined(const Clip& a, const Clip& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Widened before the product, so large rectangles do not overflow an int.
int64_t AreaOf(const Clip& clip) {
  return int64_t(clip.right - clip.left) * (clip.bottom - clip.top);
}

// Right and bottom are exclusive, so rectangles that merely touch do not overlap.
bool Overlap(const Clip& a, const Clip& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Any empty result becomes all zeros. Empty clips thus compare equal, and `MarkBox` can tell one
// by its left and right alone, even when it was the height that vanished.
Clip Intersection(const Clip& a, const Clip& b) {
  const Clip both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
  return both.left < both.right && both.top < both.bottom ? both : Clip{0, 0, 0, 0};
}

Clip Shifted(const Clip& clip, Vec2i by) {
  return {clip.left + by.x, clip.top + by.y, clip.right + by.x, clip.bottom + by.y};
}

std::vector<Point> ShiftedPoints(const std::vector<Point>& points, Vec2i by) {
  std::vector<Point> shifted = points;
  for (Point& point : shifted)
    point.x += static_cast<float>(by.x), point.y += static_cast<float>(by.y);
  return shifted;
}

float DoubledArea(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace

// A triangle of a list, with what it is drawn with and the part of the target where it may paint.
// Its points count as the same when their bytes are, for the equality and the hash alike.
struct Damage::Shape {
  const Point* points;
  const Batch* batch;
  Clip clip;

  std::string_view PointBytes() const {
    return {reinterpret_cast<const char*>(points), 3 * sizeof(Point)};
  }
  bool operator==(const Shape& other) const {
    return batch->texture.get() == other.batch->texture.get() && clip == other.clip &&
           batch->additive == other.batch->additive && PointBytes() == other.PointBytes();
  }
  // Clip and blending are left out, which only puts more shapes under one hash; the equality still
  // tells them apart.
  size_t Hash() const {
    return std::hash<std::string_view>()(PointBytes()) ^
           std::hash<const void*>()(batch->texture.get());
  }
};

// The list's triangles at `points`, which may be its own or a moved copy, each clipped to `within`.
std::vector<Damage::Shape> Damage::ShapesOf(const DrawList& list, const std::vector<Point>& points,
                                            Vec2i moved, const Clip& within) {
  // The shapes point into `points` and the list's batches, so both must outlive them and stay
  // unchanged.
  std::vector<Shape> shapes;
  shapes.reserve(points.size() / 3);
  for (const Batch& batch : list.batches) {
    const Clip clip = Intersection(Shifted(batch.clip, moved), within);
    for (size_t i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
      shapes.push_back({&points[i], &batch, clip});
    }
  }
  return shapes;
}

// Nothing is returned when no camera moved, as well as when the moves cannot be shared. Origins
// moved by (3, 0) and (0, 0) give (3, 0); moves of (3, 0) and (2, 0), or one of (0.5, 0), give
// nothing.
std::optional<Vec2i> MovedBetween(const DrawList& before, const DrawList& after) {
  if (before.placements.size() != after.placements.size()) return std::nullopt;
  std::optional<Vec2i> moved;
  for (size_t i = 0; i < after.placements.size(); ++i) {
    const Affine &was = before.placements[i], &is = after.placements[i];
    if (was.xAxis != is.xAxis || was.yAxis != is.yAxis) return std::nullopt;
    const Vec2 by = is.origin - was.origin;
    if (by == Vec2(0, 0)) continue;
    if (glm::round(by) != by || (moved && *moved != Vec2i(by))) return std::nullopt;
    moved = Vec2i(by);
  }
  return moved;
}

size_t MovingCameras(const DrawList& before, const DrawList& after) {
  const size_t cameras = std::min(before.placements.size(), after.placements.size());
  // Searched from the back, as the last camera that moved decides the count: if only the second of
  // three moved, the result is 2. Only origins are compared, not axes.
  for (size_t camera = cameras; camera > 0; --camera) {
    if (before.placements[camera - 1].origin != after.placements[camera - 1].origin) return camera;
  }
  return 0;
}

// The part ends where the next camera begins. With `placedFrom` {0, 300} and 450 points, one
// camera ends at 300 and two end at 450.
size_t PaintedBy(const DrawList& list, size_t cameras) {
  return std::min(cameras < list.placedFrom.size() ? list.placedFrom[cameras] : list.points.size(),
                  list.points.size());
}

DrawList Leading(const DrawList& list, size_t cameras) {
  const size_t points = PaintedBy(list, cameras);
  DrawList leading{.width = list.width, .height = list.height, .background = list.background};
  leading.points.assign(list.points.begin(), list.points.begin() + static_cast<ptrdiff_t>(points));
  for (const Batch& batch : list.batches) {
    // Relies on batches being in the order of their points. It also keeps the unsigned subtraction
    // below from wrapping.
    if (batch.first >= points) break;
    leading.batches.push_back(batch);
    leading.batches.back().count = std::min(batch.count, points - batch.first);
  }
  cameras = std::min({cameras, list.placedFrom.size(), list.placements.size()});
  leading.placements.assign(list.placements.begin(),
                            list.placements.begin() + static_cast<ptrdiff_t>(cameras));
  leading.placedFrom.assign(list.placedFrom.begin(),
                            list.placedFrom.begin() + static_cast<ptrdiff_t>(cameras));
  return leading;
}

void SnapToPixels(DrawList& list) {
  for (size_t i = 0; i + 3 <= list.points.size(); i += 3) {
    Point* triangle = &list.points[i];
    Point snapped[3];
    for (int k = 0; k < 3; ++k) {
      snapped[k] = triangle[k];
      snapped[k].x = std::round(triangle[k].x);
      snapped[k].y = std::round(triangle[k].y);
    }
    // A sliver between x = 10.1 and 10.4 would round to x = 10 on both sides and vanish, so it
    // keeps its points. One that was flat already is rounded like the rest.
    if (DoubledArea(snapped[0], snapped[1], snapped[2]) == 0 &&
        DoubledArea(triangle[0], triangle[1], triangle[2]) != 0) {
      continue;
    }
    std::copy(std::begin(snapped), std::end(snapped), triangle);
  }
}

// The grid is rounded up, so a width of 100 gives four columns, the last one four pixels wide. The
// squares are sized from the columns and rows, which must therefore be declared before them.
Damage::Damage(const DrawList& before, const DrawList& after,
               const std::function<bool(const Texture&)>& unchanged, CoverageOf coverage,
               Vec2i moved)
    : _width(after.width),
      _height(after.height),
      _columns((after.width + kSquare - 1) / kSquare),
      _rows((after.height + kSquare - 1) / kSquare),
      _squares(static_cast<size_t>(std::max(_columns * _rows, 0))),
      _coverage(std::move(coverage)) {
  // Another size or background can alter pixels that no triangle touches, so comparing shapes
  // would not find them.
  const bool sameTarget = before.width == after.width && before.height == after.height &&
                          std::memcmp(&before.background, &after.background, sizeof(Pixel)) == 0;
  if (!sameTarget) {
    MarkAll();
    CollectRects();
    return;
  }
  // What still shows the pixels that `before` painted.
  const Clip kept = Intersection({0, 0, _width, _height}, Shifted({0, 0, _width, _height}, moved));
  const bool still = moved == Vec2i(0, 0);
  // Held here by name because the old shapes point into it until `Compare` returns.
  const std::vector<Point> shifted =
      still ? std::vector<Point>() : ShiftedPoints(before.points, moved);
  // Both lists are clipped to the same kept area; otherwise a moved batch clip would differ from
  // the fresh one at the target's edge and its shapes would never match.
  Compare(ShapesOf(before, still ? before.points : shifted, moved, kept),
          ShapesOf(after, after.points, {0, 0}, kept), unchanged);
  MarkUncovered(moved);
  CollectRects();
}

// A shape that is drawn as before, where it was, and after the same shapes as before, paints the
// same pixels; the others paint again where they are and where they were.
void Damage::Compare(const std::vector<Shape>& old, const std::vector<Shape>& fresh,
                     const std::function<bool(const Texture&)>& unchanged) {
  std::unordered_multimap<size_t, size_t> oldByHash;
  oldByHash.reserve(old.size());
  for (size_t i = 0; i < old.size(); ++i) oldByHash.emplace(old[i].Hash(), i);
  std::vector<bool> matched(old.size());
  // Kept shapes must follow each other in the old order, since overlapping ones blend by order.
  // From A B C to A C B, A and C are kept, but B's twin lies before C's, so B is painted again.
  size_t lastKept = 0;
  bool keptAny = false;
  for (const Shape& shape : fresh) {
    // A shape whose texture changed looks for no twin, and its old self then stays unmatched and
    // is marked too.
    const bool same = !shape.batch->texture || unchanged(*shape.batch->texture);
    std::optional<size_t> twin;
    if (same) {
      const auto [first, last] = oldByHash.equal_range(shape.Hash());
      for (auto it = first; it != last; ++it) {
        if (matched[it->second] || !(old[it->second] == shape)) continue;
        // Among equal shapes the earliest is taken, which leaves later ones for their copies. Of
        // twins 0 and 1, taking 1 first would force the second copy to be painted again.
        if (!twin || it->second < *twin) twin = it->second;
      }
    }
    // Matched even when out of order: marking the fresh shape covers the same place, so the old
    // one need not be marked as well.
    if (twin) matched[*twin] = true;
    if (twin && (!keptAny || *twin > lastKept)) {
      lastKept = *twin;
      keptAny = true;
      continue;
    }
    Mark(shape);
  }
  for (size_t i = 0; i < old.size(); ++i) {
    if (!matched[i]) Mark(old[i]);
  }
}

// The strips along the edges that a move brought into view.
void Damage::MarkUncovered(Vec2i moved) {
  const DrawList::Clip all{0, 0, _width, _height};
  // `MarkBox` counts the right and bottom of its box as inside, hence the one taken off: a strip
  // from 0 to 32 stays in the first square.
  const auto strip = [&](int left, int top, int right, int bottom) {
    if (left < right && top < bottom) {
      MarkBox({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - 1),
               static_cast<float>(bottom - 1)},
              all);
    }
  };
  // For each axis at most one strip has any size. A move of -8 on a width of 100 skips the left
  // one and marks 92 to 100 on the right.
  strip(0, 0, std::min(moved.x, _width), _height);
  strip(std::max(_width + moved.x, 0), 0, _width, _height);
  strip(0, 0, _width, std::min(moved.y, _height));
  strip(0, std::max(_height + moved.y, 0), _width, _height);
}

// Filtering reaches half a texel beyond a shape's edge, so its box grows by a pixel.
void Damage::Mark(const Shape& shape) {
  const Point* p = shape.points;
  const DrawList::Batch& batch = *shape.batch;
  const Box box{std::min({p[0].x, p[1].x, p[2].x}) - 1, std::min({p[0].y, p[1].y, p[2].y}) - 1,
                std::max({p[0].x, p[1].x, p[2].x}) + 1, std::max({p[0].y, p[1].y, p[2].y}) + 1};
  // An edge that is infinite or not a number cannot be placed on the grid, so the whole target is
  // painted.
  if (!std::isfinite(box.left + box.right + box.top + box.bottom)) return MarkAll();
  // Of a shape within a few squares, what is clear seldom leaves a square out.
  constexpr float kWorthLooking = 2 * kSquare;
  const bool large = box.right - box.left >= kWorthLooking && box.bottom - box.top >= kWorthLooking;
  const Coverage* coverage =
      large && batch.texture && _coverage ? _coverage(*batch.texture) : nullptr;
  // When the cells cannot be used, `MarkCovered` returns false before marking anything, and the
  // whole box is marked instead.
  if (coverage && !coverage->IsEmpty() && MarkCovered(p, box, shape.clip, *coverage)) return;
  MarkBox(box, shape.clip);
}

// Each covered cell of the picture that the triangle shows is placed on the target by the map from
// its corners' texture points to their places; what lies outside the triangle's box is left out.
bool Damage::MarkCovered(const Point* p, const Box& box, const DrawList::Clip& clip,
                         const Coverage& coverage) {
  const float du1 = p[1].u - p[0].u, dv1 = p[1].v - p[0].v;
  const float du2 = p[2].u - p[0].u, dv2 = p[2].v - p[0].v;
  const float determinant = du1 * dv2 - du2 * dv1;
  // Texture points on one line have no inverse map. Written as a negation so that a determinant
  // that is not a number fails too.
  if (!(std::abs(determinant) > 1e-9f)) return false;
  const float lowU = std::min({p[0].u, p[1].u, p[2].u}), highU = std::max({p[0].u, p[1].u, p[2].u});
  const float lowV = std::min({p[0].v, p[1].v, p[2].v}), highV = std::max({p[0].v, p[1].v, p[2].v});
  // Beyond its edges a picture repeats its last pixels, which the cells do not describe.
  constexpr float kSlack = 1e-4f;
  if (lowU < -kSlack || lowV < -kSlack || highU > 1 + kSlack || highV > 1 + kSlack) return false;
  // Solves for the weights a and b of the triangle's two sides from its first corner, then applies
  // them to the places. With corners (0, 0), (100, 0), (0, 100) showing (0, 0), (1, 0), (0, 1),
  // the texture point (0.25, 0.5) lands on (25, 50).
  const auto place = [&](float u, float v) {
    const float a = ((u - p[0].u) * dv2 - (v - p[0].v) * du2) / determinant;
    const float b = ((v - p[0].v) * du1 - (u - p[0].u) * dv1) / determinant;
    return Vec2(p[0].x + a * (p[1].x - p[0].x) + b * (p[2].x - p[0].x),
                p[0].y + a * (p[1].y - p[0].y) + b * (p[2].y - p[0].y));
  };
  const auto cellOf = [](float at, int cells) {
    return std::clamp(static_cast<int>(at * cells), 0, cells - 1);
  };
  // Covered cells side by side in a row are placed as one run.
  const int firstColumn = cellOf(lowU, coverage.columns),
            lastColumn = cellOf(highU, coverage.columns);
  for (int row = cellOf(lowV, coverage.rows); row <= cellOf(highV, coverage.rows); ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (!coverage.Covers(column, row)) continue;
      const int start = column;
      while (column < lastColumn && coverage.Covers(column + 1, row)) ++column;
      const float u0 = static_cast<float>(start) / coverage.columns;
      const float u1 = static_cast<float>(column + 1) / coverage.columns;
      const float v0 = static_cast<float>(row) / coverage.rows;
      const float v1 = static_cast<float>(row + 1) / coverage.rows;
      // The map may turn or mirror the picture, so all four corners are needed to bound the run.
      const Vec2 corners[] = {place(u0, v0), place(u1, v0), place(u1, v1), place(u0, v1)};
      Box run{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
      for (const Vec2 corner : corners) {
        run = {std::min(run.left, corner.x), std::min(run.top, corner.y),
               std::max(run.right, corner.x), std::max(run.bottom, corner.y)};
      }
      // A run wholly outside the triangle's box comes out inverted here, and `MarkBox` drops it.
      MarkBox({std::max(run.left - 1, box.left), std::max(run.top - 1, box.top),
               std::min(run.right + 1, box.right), std::min(run.bottom + 1, box.bottom)},
              clip);
    }
  }
  // True even if no cell was covered: the triangle then shows only clear pixels and marks nothing.
  return true;
}

void Damage::MarkBox(const Box& box, const DrawList::Clip& clip) {
  if (box.right < box.left || box.bottom < box.top || clip.left >= clip.right) return;
  if (box.right < clip.left || box.left > clip.right || box.bottom < clip.top ||
      box.top > clip.bottom) {
    return;
  }
  // Clamped while still a float, since converting a float beyond the range of int is undefined.
  const auto square = [](float at, int high) {
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(high))) / kSquare;
  };
  const int x0 = square(std::max(box.left, static_cast<float>(clip.left)), _width - 1);
  const int x1 = square(std::min(box.right, static_cast<float>(clip.right)), _width - 1);
  const int y0 = square(std::max(box.top, static_cast<float>(clip.top)), _height - 1);
  const int y1 = square(std::min(box.bottom, static_cast<float>(clip.bottom)), _height - 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) _squares[SquareAt(x, y)] = true;
  }
}

void Damage::MarkAll() { _squares.assign(_squares.size(), true); }

// Runs of marked squares along each row, joined with the same run of the row above.
void Damage::CollectRects() {
  for (int y = 0; y < _rows; ++y) {
    std::vector<DrawList::Clip> row;
    for (int x = 0; x < _columns; ++x) {
      if (!_squares[SquareAt(x, y)]) continue;
      const int start = x;
      while (x + 1 < _columns && _squares[SquareAt(x + 1, y)]) ++x;
      row.push_back({start * kSquare, y * kSquare, std::min((x + 1) * kSquare, _width),
                     std::min((y + 1) * kSquare, _height)});
    }
    // Only a rectangle with the same left and right that ends where this run starts is extended. A
    // wider row below starts a new one, and as no square is used twice, the results do not
    // overlap.
    for (DrawList::Clip& run : row) {
      const auto same = std::ranges::find_if(_rects, [&](const DrawList::Clip& rect) {
        return rect.left == run.left && rect.right == run.right && rect.bottom == run.top;
      });
      if (same != _rects.end()) {
        same->bottom = run.bottom;
      } else {
        _rects.push_back(run);
      }
    }
  }
}

void Damage::Coarsen(size_t most) {
  // Joining needs two rectangles, so a `most` of 0 acts as 1.
  while (_rects.size() > std::max<size_t>(most, 1)) {
    size_t first = 0, second = 1;
    int64_t leastAdded = INT64_MAX;
    for (size_t i = 0; i < _rects.size(); ++i) {
      for (size_t j = i + 1; j < _rects.size(); ++j) {
        // Two 32-pixel squares side by side add 0; with one square's gap between them the box is
        // 96 by 32 and adds 1024.
        const int64_t added =
            AreaOf(Joined(_rects[i], _rects[j])) - AreaOf(_rects[i]) - AreaOf(_rects[j]);
        if (added < leastAdded) leastAdded = added, first = i, second = j;
      }
    }
    Clip joined = Joined(_rects[first], _rects[second]);
    // The later index goes first, so that the earlier one still points at its rectangle.
    _rects.erase(_rects.begin() + static_cast<ptrdiff_t>(second));
    _rects.erase(_rects.begin() + static_cast<ptrdiff_t>(first));
    // A box can reach over others, which it then takes in, and so on.
    for (bool grew = true; grew;) {
      // Starts over after any growth, because the larger box may now reach rectangles already
      // passed by.
      grew = false;
      for (auto it = _rects.begin(); it != _rects.end();) {
        if (!Overlap(*it, joined)) {
          ++it;
          continue;
        }
        joined = Joined(joined, *it);
        it = _rects.erase(it);
        grew = true;
      }
    }
    // At least two were taken out for this one, so the loop comes to an end.
    _rects.push_back(joined);
  }
}

float Damage::Share() const {
  if (_width <= 0 || _height <= 0) return 0;
  // A plain sum is enough, since rectangles that do not overlap count no pixel twice.
  double area = 0;
  for (const DrawList::Clip& rect : _rects) {
    area += double(rect.right - rect.left) * (rect.bottom - rect.top);
  }
  return static_cast<float>(area / (double(_width) * _height));
}

}  // namespace engine
