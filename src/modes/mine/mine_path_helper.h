#pragma once

#include <optional>

#include "modes/mine/mine_data_module.h"

namespace thornvale {

// The role's walks over the open floor of the layer. A character's cell blocks the way.
class AStarMinePathHelper {
 public:
  explicit AStarMinePathHelper(const IMineDataModule& mine) : _mine(mine) {}

  // From the role's cell; none when nothing near the target can be reached.
  std::optional<MinePath> GetRoleMovementPath(MinePoint targetPoint) const;
  std::optional<MinePath> GetRoleMovementPath(MinePoint startPoint, MinePoint endPoint) const;
  bool IsUnlock(Vec3i cell) const;
  bool IsInBounds(Vec3i cell) const;

 private:
  // Only for the length of a call, by the module that owns this helper.
  const IMineDataModule& _mine;
};

}  // namespace thornvale
