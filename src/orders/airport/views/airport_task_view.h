#pragma once

#include <optional>
#include <vector>

#include "orders/airport/airport_task_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Image;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

struct Island_Data;
struct Island_TaskData;
class AirportTaskView_MBuildingScript;
class BuildingEvent;

// The main task of a task island: locked until every child task is done, then unlocked with a
// turn of its lock.
class AirportTaskView_MItemScript : public BaseItem {
 public:
  void Setdata(const Ref<Island_TaskData>& row, const Ref<AirportTaskData>& record);
  void OnCompleteHandler();
  bool IsComplete() const { return iscomplete; }

  // How long the lock turns before it opens.
  float lockRotationTime = 0.6f;

 protected:
  void OnDestroy() override;

 private:
  void BindOnce();
  void Click();
  void ShowUnlocked();

  Ref<Island_TaskData> taskdata;
  Ref<AirportTaskData> savedata;
  Handle<Button> BgButton;
  Handle<Image> taskIcon;
  Handle<Node> lockIcon;
  Handle<Node> completeIcon;
  Handle<Node> unlockEffect;
  Ref<engine::Tween> _lockTurn;
  bool iscomplete = false;
  bool _bound = false;
  int timerid = -1;
};

// A child task of a task island, counted up from what the player gains meanwhile.
class AirportTaskView_CItemScript : public BaseItem {
 public:
  void Setdata(const Ref<Island_TaskData>& row, const Ref<AirportTaskData>& record);
  bool IsComplete() const { return iscomplete; }

 protected:
  void OnDestroy() override;

 private:
  void BindOnce();
  void MakeTaskAction(const EventObject& event);
  void Complete();
  void ShowCount();
  void Click();

  Ref<Island_TaskData> taskdata;
  Ref<AirportTaskData> savedata;
  Handle<Button> BgButton;
  Handle<Image> taskIcon;
  Handle<Text> count;
  Handle<Node> completeIcon;
  bool iscomplete = false;
  bool _bound = false;
  int makeCount = 0;
};

// The tasks of the island the player has flown to: the main task and its children as icons, a
// panel that says what a tapped one asks and where it is done, and the warehouse's fill when it
// runs short of room.
class AirportTaskView : public BaseHudCurrency {
 public:
  static constexpr char OPEN_NAME[] = "UI_MainTaskWindow_OnOpen";
  static constexpr char CLOSE_NAME[] = "UI_MainTaskWindow_OnClose";

  // Whether a tap on a task's icon is taken; only once the island has been shown.
  bool canHandleTask = false;

  static bool TaskGuideUnlockBuilding(int cid);
  static bool TaskToBoss(int bossId);
  // The name of an item, or of a currency for a currency target; throws for an unknown currency.
  static std::string GetNameByTargetType(const Island_TaskData& row);

  // The back key takes the player home, as the home button does.
  void OnEscape() override { GoHome(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void SetTaskData();
  void FindSpecialBuilding(const std::vector<int>& childIds);
  void OnChildComplete();
  void ClickShowTaskRoot(const EventObject& event);
  void ShowTaskTitle(const Island_TaskData& row);
  void HideTaskRootLater();
  void UpdateWareHouseProgress();
  void OnItemChanged();
  void CameraMoveToSpecialBuilding();
  void ShowSpecialBuilding();
  void TakeOver();
  void GoHome();

  Ref<Island_Data> islanddata;
  std::vector<Handle<AirportTaskView_CItemScript>> citemList;
  Handle<Node> Content;
  Handle<Text> Title;
  Handle<Image> icon;
  Handle<Node> TaskRoot;
  Handle<AirportTaskView_MItemScript> mitemscript;
  Handle<BuildingEvent> mtaskBuilding;
  Handle<AirportTaskView_MBuildingScript> mbuildingscript;
  Ref<engine::Tween> closeTween;
  Ref<engine::Tween> closeAnimTween;
  std::optional<AirportRootData> currentrootdata;
  Ref<AirportTaskDataModule> airportdatamodule;
  Handle<Node> _wareHouseProgressRoot;
  Handle<engine::Slider> _wareHouseSlider;
  Handle<Text> _wareHouseTexMin;
  Handle<Text> _wareHouseTexMax;
  bool _goingHome = false;
};

}  // namespace thornvale
