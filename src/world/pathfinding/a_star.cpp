/*
 * Finds paths over a grid of cells with A*, where the caller's tests say which cells can be used.
 * The graphs list the neighbours of a cell, and the search keeps the cheapest known cost and the
 * previous cell for each one it meets. If the goal itself cannot be used, a breadth-first walk
 * outwards from it gathers open cells near it, which are tried as goals in order of their distance
 * from the start.
 */
#include "world/pathfinding/a_star.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace thornvale::AStar {
namespace {

constexpr size_t kMostWaiting = 100;

float Distance(Vec3i a, Vec3i b) { return glm::length(Vec3(a - b)); }

struct Waiting {
  Vec3i cell;
  float priority;
};

// The earliest of those with the least priority.
Vec3i Dequeue(std::vector<Waiting>& open) {
  // The list must not be empty. Erasing keeps the order of the rest, so equal priorities leave in
  // the order they came.
  const auto best = std::ranges::min_element(open, {}, &Waiting::priority);
  const Vec3i cell = best->cell;
  open.erase(best);
  return cell;
}

}  // namespace

float IGraph::Cost(Vec3i a, Vec3i b) const { return Distance(a, b); }

std::vector<Vec3i> IGraph::Usable(Vec3i from, std::span<const Vec3i> directions) const {
  std::vector<Vec3i> cells;
  for (const Vec3i step : directions) {
    if (_isCanUse(from + step)) cells.push_back(from + step);
  }
  return cells;
}

std::vector<Vec3i> MoveGraph::Neighbors(Vec3i v) const {
  std::vector<Vec3i> cells = Usable(v, FourDirections);
  // A diagonal step needs both cells beside it: from (0, 0) to (1, 1), both (1, 0) and (0, 1) must
  // be usable, so a path does not cut corners.
  for (const Vec3i next : Usable(v, DiagonalDirections)) {
    if (_isCanUse({next.x, v.y, v.z}) && _isCanUse({v.x, next.y, v.z})) cells.push_back(next);
  }
  return cells;
}

// The corner rule has its own test here, so a cell that cannot be walked on may still be passed
// diagonally.
std::vector<Vec3i> CornerTestGraph::Neighbors(Vec3i v) const {
  std::vector<Vec3i> cells = Usable(v, EightDirections);
  std::erase_if(cells, [&](Vec3i next) {
    const bool diagonal = next.x != v.x && next.y != v.y;
    return diagonal &&
           !(_mayCrossCorner({next.x, v.y, v.z}) && _mayCrossCorner({v.x, next.y, v.z}));
  });
  return cells;
}

Path FindPath(Vec3i start, Vec3i goal, const CellTest& isCanUse) {
  return FindPath(EightDirectionGraph(isCanUse), start, goal, Distance);
}

Path FindPath(Vec3i start, Vec3i goal, const CellTest& isCanUse, const CellTest& mayCrossCorner) {
  return FindPath(CornerTestGraph(isCanUse, mayCrossCorner), start, goal, Distance);
}

Path FindPath(const IGraph& graph, Vec3i start, Vec3i goal,
              const std::function<float(Vec3i, Vec3i)>& heuristic) {
  std::vector<Waiting> open{{start, 0}};
  // The start is its own predecessor, and the walk back ends there. If start and goal are the
  // same, the path is that one cell.
  std::unordered_map<Vec3i, Vec3i> cameFrom{{start, start}};
  std::unordered_map<Vec3i, float> costSoFar{{start, 0}};
  while (!open.empty()) {
    // Gives up with an empty path once more than 100 entries wait, which bounds the work, so an
    // empty result does not prove that there is no way.
    if (open.size() > kMostWaiting) return {};
    const Vec3i current = Dequeue(open);
    if (current == goal) break;
    for (const Vec3i next : graph.Neighbors(current)) {
      const float cost = costSoFar.at(current) + graph.Cost(current, next);
      const auto known = costSoFar.find(next);
      // A cheaper way to a known cell queues it again; its older entry stays in the list and finds
      // nothing to improve.
      if (known != costSoFar.end() && cost >= known->second) continue;
      costSoFar[next] = cost;
      cameFrom[next] = current;
      open.push_back({next, cost + heuristic(next, goal)});
    }
  }
  if (!cameFrom.contains(goal)) return {};

  Path path{goal};
  while (path.back() != start) path.push_back(cameFrom.at(path.back()));
  std::ranges::reverse(path);
  return path;
}

Path FindPathClosest(Vec3i start, Vec3i goal, const CellTest& isCanUse,
                     const CellTest& isInBounds) {
  if (goal != start && !isCanUse(goal)) {
    for (const Vec3i near : ClosestCell(OpenCells(start, goal, isCanUse, isInBounds), start)) {
      if (Path path = FindPath(start, near, isCanUse); !path.empty()) return path;
    }
  }
  return FindPath(start, goal, isCanUse);
}

std::vector<Vec3i> OpenCells(Vec3i start, Vec3i goal, const CellTest& isCanUse,
                             const CellTest& isInBounds) {
  std::vector<Vec3i> openCells;
  std::unordered_map<Vec3i, int> counts{{goal, 0}};
  float minDist = std::numeric_limits<float>::infinity();
  int minCount = std::numeric_limits<int>::max();
  // Cells first found farther away stay in the list when a nearer one follows: (2, 0) from the
  // goal, at distance 2, may stand before (1, 1), at 1.41. The walk goes no further from cells
  // with more steps than the last one accepted.
  BreadthFirstTraversal(goal, FourDirections, [&](Vec3i current, Vec3i next) {
    const int count = counts.try_emplace(next, counts.at(current) + 1).first->second;
    if ((isCanUse(next) || next == start) && Distance(goal, next) <= minDist) {
      minDist = Distance(goal, next);
      minCount = count;
      if (std::ranges::count(openCells, next) == 0) openCells.push_back(next);
    }
    return count <= minCount && isInBounds(next);
  });
  return openCells;
}

std::vector<Vec3i> ClosestCell(std::vector<Vec3i> openCells, Vec3i start) {
  // Stable, so cells equally far from the start keep the order in which they were found.
  std::ranges::stable_sort(openCells, {}, [&](Vec3i cell) { return Distance(start, cell); });
  return openCells;
}

std::vector<Vec3i> BreadthFirstTraversal(Vec3i position, std::span<const Vec3i> directions,
                                         const std::function<bool(Vec3i, Vec3i)>& isConnected) {
  // Marking a cell when it is queued, and not when it is reached, queues it only once.
  std::vector<Vec3i> queue{position};
  std::unordered_set<Vec3i> visited{position};
  for (size_t front = 0; front < queue.size(); ++front) {
    // A copy, since push_back below may move the queue's storage.
    const Vec3i current = queue[front];
    for (const Vec3i step : directions) {
      const Vec3i next = current + step;
      // isConnected is asked before the visited check, so it also sees cells already queued; a
      // callback that collects cells must expect repeats.
      if (isConnected(current, next) && visited.insert(next).second) queue.push_back(next);
    }
  }
  return queue;
}

void RemoveDuplicates(Path& path, Vec3i v) {
  if (path.size() < 2) return;
  // Drops the last point if v lies on in the same direction, by the sign on each axis: after (0,
  // 0), (1, 0), a v of (2, 0) removes (1, 0). Adding v is left to the caller.
  if (glm::sign(path.back() - path[path.size() - 2]) == glm::sign(v - path.back())) path.pop_back();
}

}  // namespace thornvale::AStar
