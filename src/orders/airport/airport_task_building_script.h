#pragma once

#include <map>
#include <optional>
#include <vector>

#include "orders/airport/airport_task_data_module.h"
#include "ui/base_item.h"
#include "ui/common/rewards/reward_module.h"

namespace engine {
class Camera;
}  // namespace engine

namespace thornvale {

class BuildingEvent;
struct Island_TaskData;

// The island's rewards as drawn: the currency first, then the items.
struct AirportIslandRewards {
  std::vector<PopupRewardData> list;
  bool isSpecial = false;
};

// On the special building of a task island: a lock for each child task still open, and above it
// the button that, once the main task is done, takes the island's rewards and the building away.
class AirportTaskView_MBuildingScript : public baseObject {
 public:
  void Init(Handle<BuildingEvent> building, Ref<Island_TaskData> mainRow,
            const std::vector<int>& childIds, const Ref<AirportTaskData>& mainRecord);
  void OnComplete();
  void completeButtonHandler();
  bool MainTaskIsComplete = false;

  // Draws the rewards of the main task's row for a player of that level.
  static AirportIslandRewards GetRewarddata(const Island_TaskData& row, int level);
  // n of the weighted entries "weight_item_count|...", each at most once, those above the level
  // left out.
  static std::vector<PopupRewardData> RandomItem(bool isSpecial, const std::string& text, int n,
                                                 int level);

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void MakeTip();
  void MapLocks(const std::vector<int>& childIds);
  void HideLock(const EventObject& event);
  void Dispose();
  Task<> Grant(AirportIslandRewards rewards);
  void RemoveBuilding();

  Handle<Camera> MainCamera();

  Handle<Camera> _mainCamera;
  float spriteHeight = 0;
  Handle<BuildingEvent> mtaskBuildingEvent;
  Handle<Node> locksTip;
  Handle<Button> completeButton;
  Ref<Island_TaskData> maintaskdata;
  Vec3 posOffset{0};
  std::map<int, Handle<Node>> task_lock;
  // A draw whose grant failed is kept, so that the next tap grants the same rewards.
  std::optional<AirportIslandRewards> _drawn;
  bool _granting = false;
  Routines _routines;
};

}  // namespace thornvale
