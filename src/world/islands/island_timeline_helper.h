#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BuildingModel;

// The balloon that rises from the airport, or comes down on it, while the airport itself is put
// out of sight.
class IslandTimelineHelper {
 public:
  static constexpr char kDeparture[] = "Base/prefab/Common/Balloon";
  static constexpr char kReturn[] = "Base/prefab/Common/Balloon2";

  // `InFlag` for the departure. `cb` always comes, also when there is nothing to play.
  static void DoTimeline(Handle<Node> oldGo, bool InFlag, Callback<> cb);
  // Draws the balloon in the order of the building's cells, its riders in front of the map.
  static void SortBalloon(Handle<Node> balloon, const BuildingModel& model);
  static void Preload();
};

}  // namespace thornvale
