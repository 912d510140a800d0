#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/prelude.h"

// Neighbourhoods on the map grid. A footprint is given by its bottom-left cell, and reaches `row`
// cells along x and `col` cells along y.
namespace thornvale {

inline Vec3i Left(Vec3i cell) { return cell + Vec3i(-1, 0, 0); }
inline Vec3i Right(Vec3i cell) { return cell + Vec3i(1, 0, 0); }
inline Vec3i Up(Vec3i cell) { return cell + Vec3i(0, 1, 0); }
inline Vec3i Down(Vec3i cell) { return cell + Vec3i(0, -1, 0); }

// The cells that share an edge with a cell or a footprint, clockwise from the left side's lowest.
std::vector<Vec3i> GetSurrounded(Vec3i cell);
std::vector<Vec3i> GetSurrounded(Vec3i corner, int row, int col);
// Whole rings, corners included, from the inside out. Throws unless `redis` is at least 1.
std::vector<Vec3i> GetSurrounded(Vec3i center, int redis);
std::vector<Vec3i> GetSurrounded(Vec3i corner, int row, int col, int redis);
std::vector<Vec3i> GetSurroundedWithCircle(Vec3i center, int redis);
// The band beside one side of a footprint: `dir` 1 is left, 2 up, 3 right and 4 down.
std::vector<Vec3i> GetDirSurrounded(Vec3i corner, int row, int col, int dir, int length);
std::vector<Vec3i> Get2X2ByLeftDown(Vec3i cell);

bool IsSurrounded(Vec3i self, Vec3i other);
// Whether the target lies in the square of side `radius` around `self`.
bool IsInRange(Vec3i self, Vec3i target, int radius);

// The highest and the lowest cell of each column; with `reverse`, the two ends of each row.
std::vector<Vec3i> SonGetSurround(std::span<const Vec3i> cells, bool reverse);

// The positions of an n by n grid in a spiral: from the centre out, and from (0, 0) in.
std::vector<Vec2i> GenerateMatrix(int n);
std::vector<Vec2i> GenerateMatrixQueue(int n);

// "x_y", or the zero cell when those are no numbers; and a list of those joined by "|".
Vec3i Str2V3Int(std::string_view text);
std::vector<Vec3i> Str2V3IntList(std::string_view text);

}  // namespace thornvale
