#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The building in the player's hand, while it is being placed.
class CursorBuilding : public Component {
 public:
  static Handle<CursorBuilding> CreateOne(int cid, const std::string& sid, Vec3 worldPos,
                                          Vec3i defaultPos, bool removeOnCancel, bool isTurn);
  // Whether a building is being made from the cursor just now.
  static bool IsCursorBuildingGeneral();
  // Whether every cell under it takes the building.
  bool CanBuilding() const;
};

}  // namespace thornvale
