/*
 * Finds the role's walk by handing the grid search two tests, one for cells that can be stepped on
 * and one for cells that exist, and turns its result into mine points.
 */
#include "modes/mine/mine_path_helper.h"

#include "world/pathfinding/a_star.h"

namespace thornvale {

std::optional<MinePath> AStarMinePathHelper::GetRoleMovementPath(MinePoint targetPoint) const {
  return GetRoleMovementPath(_mine.GetRolePoint(), targetPoint);
}

std::optional<MinePath> AStarMinePathHelper::GetRoleMovementPath(MinePoint startPoint,
                                                                 MinePoint endPoint) const {
  // The search aims as close to the end point as it can get, so the last cell may not be the end
  // point itself.
  const AStar::Path cells = AStar::FindPathClosest(
      Vec3i(startPoint), Vec3i(endPoint), [this](Vec3i cell) { return IsUnlock(cell); },
      [this](Vec3i cell) { return IsInBounds(cell); });
  if (cells.empty()) return std::nullopt;
  MinePath path;
  for (const Vec3i cell : cells) path.emplace_back(cell);
  return path;
}

bool AStarMinePathHelper::IsUnlock(Vec3i cell) const {
  const Ref<MineGridData> grid = _mine.GetMineGridData(MinePoint(cell));
  return grid && grid->IsUnlock() && grid->GridTypeInternal != MineGridType::NpcGrid;
}

// A gap inside the grid counts as out of bounds, because its lookup gives null too.
bool AStarMinePathHelper::IsInBounds(Vec3i cell) const {
  return static_cast<bool>(_mine.GetMineGridData(MinePoint(cell)));
}

}  // namespace thornvale
