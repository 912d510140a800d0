#pragma once

#include "core/prelude.h"

namespace engine {
class Node;
}

namespace thornvale {

// Where buildings and their parts are in the world.
class BuildingUtils {
 public:
  // Where the building's tags hang; zero when it has no such node.
  static Vec3 GetBuildingMountPoint(const Handle<Node>& building);
  static Vec3 GetBuildingCenterWorldPos(Vec3i cell, int buildingId);
};

}  // namespace thornvale
