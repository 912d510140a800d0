#pragma once

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "core/prelude.h"

// Paths over a grid of cells. It knows no map: the caller says which cells may be entered.
namespace thornvale::AStar {

// From the start to the goal, both included; empty when there is none.
using Path = std::vector<Vec3i>;
using CellTest = std::function<bool(Vec3i)>;

inline constexpr std::array<Vec3i, 4> FourDirections = {
    {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}}};
inline constexpr std::array<Vec3i, 4> DiagonalDirections = {
    {{1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}};
inline constexpr std::array<Vec3i, 8> EightDirections = {
    {{1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}}};

class IGraph {
 public:
  explicit IGraph(CellTest isCanUse) : _isCanUse(std::move(isCanUse)) {}
  virtual ~IGraph() = default;

  virtual std::vector<Vec3i> Neighbors(Vec3i v) const = 0;
  virtual float Cost(Vec3i a, Vec3i b) const;

 protected:
  std::vector<Vec3i> Usable(Vec3i from, std::span<const Vec3i> directions) const;

  CellTest _isCanUse;
};

// May slip diagonally between two blocked cells.
class EightDirectionGraph : public IGraph {
 public:
  using IGraph::IGraph;
  std::vector<Vec3i> Neighbors(Vec3i v) const override { return Usable(v, EightDirections); }
};

class FourDirectionGraph : public IGraph {
 public:
  using IGraph::IGraph;
  std::vector<Vec3i> Neighbors(Vec3i v) const override { return Usable(v, FourDirections); }
};

// Eight directions, without cutting corners.
class MoveGraph : public IGraph {
 public:
  using IGraph::IGraph;
  std::vector<Vec3i> Neighbors(Vec3i v) const override;
};

// Eight directions, a diagonal step also asking that both cells beside it may have a corner
// crossed: the step goes over a corner of each.
class CornerTestGraph : public IGraph {
 public:
  CornerTestGraph(CellTest isCanUse, CellTest mayCrossCorner)
      : IGraph(std::move(isCanUse)), _mayCrossCorner(std::move(mayCrossCorner)) {}
  std::vector<Vec3i> Neighbors(Vec3i v) const override;

 private:
  CellTest _mayCrossCorner;
};

// A search gives up when more than 100 cells wait to be tried. The start is never tested.
Path FindPath(Vec3i start, Vec3i goal, const CellTest& isCanUse);
// The same over the corner test graph.
Path FindPath(Vec3i start, Vec3i goal, const CellTest& isCanUse, const CellTest& mayCrossCorner);
Path FindPath(const IGraph& graph, Vec3i start, Vec3i goal,
              const std::function<float(Vec3i, Vec3i)>& heuristic);
// To the goal or, if that cannot be entered, to a cell near it.
Path FindPathClosest(Vec3i start, Vec3i goal, const CellTest& isCanUse, const CellTest& isInBounds);

// The cells nearest to the goal that can be entered.
std::vector<Vec3i> OpenCells(Vec3i start, Vec3i goal, const CellTest& isCanUse,
                             const CellTest& isInBounds);
// Nearest to the start first.
std::vector<Vec3i> ClosestCell(std::vector<Vec3i> openCells, Vec3i start);
std::vector<Vec3i> BreadthFirstTraversal(Vec3i position, std::span<const Vec3i> directions,
                                         const std::function<bool(Vec3i, Vec3i)>& isConnected);
// Drops the path's last cell if `v` goes on in the same direction.
void RemoveDuplicates(Path& path, Vec3i v);

}  // namespace thornvale::AStar
