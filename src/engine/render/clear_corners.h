#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// How much of each corner of a picture is clear, so that a quad that shows it whole need cover
// only the octagon within: an island tile is a diamond, a disc a circle. Each cut is the line
// s + t = cut from its corner, s and t running from 0 to 1 across and down the picture towards the
// middle; clear pixels near an opaque one stay inside, for filtering reaches them.
struct ClearCorners {
  std::array<float, 4> cuts{};  // Top left, top right, bottom right, bottom left.

  static ClearCorners Of(const Bitmap& bitmap);
  bool IsEmpty() const { return cuts == std::array<float, 4>{}; }
};

// Where a picture is not clear, on a coarse grid over it: each cell holds whether any pixel within
// it, or within the pixel beyond it that filtering reaches, is not clear. A shape that shows the
// picture paints nothing where its covered cells do not fall.
struct Coverage {
  static constexpr int kMostCells = 16;

  static Coverage Of(const Bitmap& bitmap);
  bool IsEmpty() const { return columns == 0 || rows == 0; }
  bool Covers(int column, int row) const { return cells[CellAt(column, row)]; }
  size_t CellAt(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
  }

  int columns = 0;
  int rows = 0;
  std::vector<bool> cells;  // Row by row from the top.
};

}  // namespace engine
