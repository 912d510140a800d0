#pragma once

#include <string>
#include <vector>

#include "guide/nodes/work_node_action_function_base2.h"

namespace engine {
class Node;
}

namespace thornvale {

// Where a guide pointer goes for the building on a cell.
struct GuideBuildingPlace {
  Vec3 worldPos{};
  Vec3 screenPos{};
  Vec3 uiPos{};
  // Half the picture's size in interface units, and its size in pixels.
  float cutWidth = 0;
  float cutHeight = 0;
  float spriteWidth = 0;
  float spriteHeight = 0;
};

// The building that covers a cell: its origin, kind, whether it is turned, and its object.
struct GuideBuildingAt {
  Vec3i realPos{};
  int buildID = -1;
  bool isConvert = false;
  Handle<Node> gameObject;
};

// The base of the guide steps that point at the island's buildings; the row's MapMoveToBuilding
// names the kind of building.
class WorkNode_Action_WorldMap2 : public WorkNode_Action_FunctionBase2 {
 public:
  // The origin cell of a building of the row's kind, and of every one of them.
  Vec3i GetCellPosByBuildingId() const;
  std::vector<Vec3i> GetAllCellPosByBuildingId() const;

  static std::string GetBuildingSIDByCellPos(Vec3i cell);
  static GuideBuildingAt CalculateWorld(Vec3i cell);
  // Nothing when no building covers the cell.
  static std::optional<GuideBuildingPlace> CalculateBuildingInfoByCellPos(Vec3i cell);
};

}  // namespace thornvale
