/*
 * Scans a bitmap for pixels whose alpha is not zero and sums up where they lie, as four diagonal
 * cuts at its corners or as a coarse grid of covered cells. Both scans keep a margin around what
 * they find and share no state. A bitmap without size gives the empty value of either type.
 */
#include "engine/render/clear_corners.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
  // Two pixels of margin each way. At 64 by 64 that is 0.0625, so a diamond with nearest sums of
  // 0.5 gets cuts of 0.4375; neighbours add up to 0.875 and stand.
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
  // With 64 pixels in 16 cells, opaque pixel 4 looks at pixels 3 and 5, and so marks cells 0 and
  // 1.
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

}  // namespace engine
