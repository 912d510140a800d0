#include "engine/render/clear_corners.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Point = DrawList::Point;

constexpr float kSlack = 1e-3f;

bool SameColor(Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool Near(float a, float b) { return std::abs(a - b) < kSlack; }

bool SamePlace(const Point& a, const Point& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && SameColor(a.color, b.color);
}

const Point* CornerAt(const Point* const* corners, float u, float v) {
  for (int i = 0; i < 4; ++i) {
    if (Near(corners[i]->u, u) && Near(corners[i]->v, v)) return corners[i];
  }
  return nullptr;
}

}  // namespace

ClearCorners ClearCorners::Of(const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  const float across = 1.0f / bitmap.width, down = 1.0f / bitmap.height;
  std::array<float, 4> nearest{2, 2, 2, 2};
  for (int y = 0; y < bitmap.height; ++y) {
    const float t = (y + 0.5f) * down;
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      const float s = (x + 0.5f) * across;
      nearest = {std::min(nearest[0], s + t), std::min(nearest[1], 1 - s + t),
                 std::min(nearest[2], 2 - s - t), std::min(nearest[3], s + 1 - t)};
    }
  }
  const float reach = 2 * (across + down);
  ClearCorners corners;
  for (int i = 0; i < 4; ++i) corners.cuts[i] = std::clamp(nearest[i] - reach, 0.0f, 1.0f);
  // Two cuts that would meet on an edge leave no octagon.
  for (int i = 0; i < 4; ++i) {
    if (corners.cuts[i] + corners.cuts[(i + 1) % 4] > 1) return {};
  }
  return corners;
}

Coverage Coverage::Of(const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  Coverage coverage;
  coverage.columns = std::min(kMostCells, bitmap.width);
  coverage.rows = std::min(kMostCells, bitmap.height);
  coverage.cells.assign(static_cast<size_t>(coverage.columns) * static_cast<size_t>(coverage.rows),
                        false);
  const auto cell = [](int pixel, int pixels, int cells) {
    return std::clamp(pixel, 0, pixels - 1) * cells / pixels;
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      const int top = cell(y - 1, bitmap.height, coverage.rows);
      const int bottom = cell(y + 1, bitmap.height, coverage.rows);
      const int left = cell(x - 1, bitmap.width, coverage.columns);
      const int right = cell(x + 1, bitmap.width, coverage.columns);
      for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
          coverage.cells[coverage.CellAt(column, row)] = true;
        }
      }
    }
  }
  return coverage;
}

std::optional<std::array<Point, 18>> TrimmedQuad(const Point* quad, const ClearCorners& corners) {
  if (corners.IsEmpty() || !SamePlace(quad[3], quad[0]) || !SamePlace(quad[4], quad[2])) {
    return std::nullopt;
  }
  const Point* four[] = {&quad[0], &quad[1], &quad[2], &quad[5]};
  for (const Point* corner : four) {
    if (!SameColor(corner->color, quad[0].color)) return std::nullopt;
  }
  const Point* origin = CornerAt(four, 0, 0);
  const Point* right = CornerAt(four, 1, 0);
  const Point* below = CornerAt(four, 0, 1);
  const Point* last = CornerAt(four, 1, 1);
  if (!origin || !right || !below || !last) return std::nullopt;
  const float acrossX = right->x - origin->x, acrossY = right->y - origin->y;
  const float downX = below->x - origin->x, downY = below->y - origin->y;
  if (!Near(origin->x + acrossX + downX, last->x) || !Near(origin->y + acrossY + downY, last->y)) {
    return std::nullopt;
  }
  const auto at = [&](float s, float t) {
    return Point{origin->x + s * acrossX + t * downX, origin->y + s * acrossY + t * downY,
                 origin->color, s, t};
  };
  const auto [tl, tr, br, bl] = corners.cuts;
  const Point ring[8] = {at(tl, 0),     at(1 - tr, 0), at(1, tr),     at(1, 1 - br),
                         at(1 - br, 1), at(bl, 1),     at(0, 1 - bl), at(0, tl)};
  std::array<Point, 18> fan;
  for (int i = 0; i < 6; ++i) {
    fan[i * 3] = ring[0];
    fan[i * 3 + 1] = ring[i + 1];
    fan[i * 3 + 2] = ring[i + 2];
  }
  return fan;
}

}  // namespace engine
