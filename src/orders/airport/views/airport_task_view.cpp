/*
 * Runs the task screen of an island: it builds one main icon and its child icons from the island's
 * task string, tracks progress and guides the player to each target. Gains arrive as
 * CC_AIRPORTTASK_MAKE events; a child that reaches its target broadcasts CC_AIRPORTTASK_COMPLETE,
 * and once all children are done the view unlocks the main icon and its building. A tap on an icon
 * travels as CC_AIRPORTTASK_CLICK to the view, which opens the panel. Taps and the way home stay
 * blocked until the camera's tour of the main building ends in TakeOver.
 */
#include "orders/airport/views/airport_task_view.h"

#include <stdexcept>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/red/red_manager.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/slider.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "orders/airport/airport_event.h"
#include "orders/airport/airport_task_building_script.h"
#include "player/item_data_module.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Boss.h"
#include "tables/BuildingLock.h"
#include "tables/Currency.h"
#include "tables/Island.h"
#include "tables/Item.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"
#include "world/islands/island_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kParentItem[] = "Prefab/UI/Airport/AirportTaskView_ParentItem";
constexpr char kChildItem[] = "Prefab/UI/Airport/AirportTaskView_ChildItem";
constexpr float kArrowSeconds = 4;
constexpr float kPanelSeconds = 1.5f;
constexpr float kUnlockEffectSeconds = 1.2f;
constexpr float kLockTurnDegrees = 360;
// Share of the capacity above which the warehouse bar appears.
constexpr float kWareHouseWarning = 0.9f;
constexpr float kSpecialGlideSeconds = 2.5f;
constexpr float kSpecialZoomSeconds = 0.8f;
constexpr float kSpecialZoom = 6;
// Added to the main building's cell, so the camera stops next to it and not on its origin cell.
const Vec3i kBesideTheSpecialBuilding{3, 3, 0};

using Trigger = AirportTaskTriggerType;
using Target = AirportTaskTargetType;

Trigger TriggerOf(const Island_TaskData& row) { return static_cast<Trigger>(row.TriggerType); }
Target TargetOf(const Island_TaskData& row) { return static_cast<Target>(row.TargetType); }

void Broadcast(LocalMessageType id, const Payload& data = {}) {
  EventSystem::Instance().Dispatch(id, data);
}

std::string Raw(const std::string& key) { return Game::LocalizationService()->GetRawString(key); }

// A task's icons take taps only once the island has been shown to the player.
bool TaskViewTakesTaps() {
  const auto view = FindOpenView<AirportTaskView>();
  return view && view->canHandleTask;
}

// Hands the view the icon's position, which sets the panel's height, along with the row and its
// progress.
void RaiseClick(Handle<Button> button, const Ref<Island_TaskData>& row, int completenum) {
  if (!row || !button) return;
  Broadcast(LocalMessageType::CC_AIRPORTTASK_CLICK,
            AirportRootData{button->GetNode()->Position(), row, completenum});
}

struct TaskIds {
  int main = 0;
  std::vector<int> children;
};

// "main_child,child,...".
TaskIds ParseTaskIds(const std::string& text) {
  TaskIds ids;
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.empty()) return ids;
  ids.main = TryParseInt(parts[0]).value_or(0);
  if (parts.size() < 2) return ids;
  for (const std::string& child : Split(parts[1], ',')) {
    if (const auto id = TryParseInt(child)) ids.children.push_back(*id);
  }
  return ids;
}

}  // namespace

// The main task.

void AirportTaskView_MItemScript::Setdata(const Ref<Island_TaskData>& row,
                                          const Ref<AirportTaskData>& record) {
  // Setdata may run again on the same item; the guard in BindOnce keeps the button and events from
  // being bound twice.
  BindOnce();
  taskdata = row;
  savedata = record;
  lockIcon = Find("lockIcon");
  completeIcon = Find("completeIcon");
  unlockEffect = Find("unlockEffect");
  taskIcon = Find<Image>("taskIcon");
  // A turn still running from earlier data would go on rotating the icon that is reset below.
  if (_lockTurn) _lockTurn->Kill();
  iscomplete = record->taskState == 1;
  SelfSetActive(lockIcon, !iscomplete);
  if (lockIcon) lockIcon->SetLocalAngles(Vec3(0));
  SelfSetActive(completeIcon, iscomplete);
  SelfSetActive(unlockEffect, false);
  LoadSprite(taskIcon, row->TaskIcon);
}

void AirportTaskView_MItemScript::BindOnce() {
  if (_bound) return;
  _bound = true;
  BgButton = OnClick("BgButton", {this, &AirportTaskView_MItemScript::Click});
  BindEvent(LocalMessageType::CC_ARIPORT_BUILDING_LOCKCLICK,
            {this, [this](const EventObject& e) {
               // The event carries a task ID, so of all the icons listening just the one with that
               // ID reacts.
               if (taskdata && e.m_eventData.GetOr<int>() == taskdata->ID) Click();
             }});
  // This event is not checked for an ID: a tap on the building counts as a tap on the main task.
  BindEvent(LocalMessageType::CC_ARIPORT_BUILDING_CLICK,
            {this, &AirportTaskView_MItemScript::Click});
}

void AirportTaskView_MItemScript::Click() {
  if (!TaskViewTakesTaps() || iscomplete) return;
  // The main task has no count of its own, so its progress is passed as 0.
  RaiseClick(BgButton, taskdata, 0);
}

void AirportTaskView_MItemScript::OnCompleteHandler() {
  if (iscomplete) return;
  // Set before the animation starts, so a repeated call returns early and taps during the
  // animation are ignored.
  iscomplete = true;
  // Stored at once and not after the animation, so closing the view midway still leaves the task
  // done in its record.
  savedata->taskState = 1;
  if (lockIcon) {
    lockIcon->SetLocalAngles(Vec3(0));
    _lockTurn = TweenRotate(lockIcon, Vec3(0, 0, kLockTurnDegrees), lockRotationTime);
    _lockTurn->SetTarget(lockIcon);
  }
  DelayedCall(lockRotationTime, {this, [this] {
                                   SelfSetActive(unlockEffect, true);
                                   SelfSetActive(lockIcon, false);
                                 }});
  timerid = Timer::OpenOneTimerWithSecond(lockRotationTime + kUnlockEffectSeconds,
                                          {this, [this](const Payload&) { ShowUnlocked(); }});
}

void AirportTaskView_MItemScript::ShowUnlocked() {
  SelfSetActive(unlockEffect, false);
  SelfSetActive(completeIcon, true);
  // The timer has fired, so OnDestroy has nothing left to close.
  timerid = -1;
}

void AirportTaskView_MItemScript::OnDestroy() {
  // A pending timer must be closed here, or ShowUnlocked could still be called for an item that is
  // going away. The value -1 means that none is pending.
  if (timerid != -1) Timer::CloseOneTimer(timerid);
  timerid = -1;
  BaseItem::OnDestroy();
}

// A child task.

void AirportTaskView_CItemScript::Setdata(const Ref<Island_TaskData>& row,
                                          const Ref<AirportTaskData>& record) {
  BindOnce();
  taskdata = row;
  savedata = record;
  count = Find<Text>("count");
  completeIcon = Find("completeIcon");
  taskIcon = Find<Image>("taskIcon");
  // Progress is rebuilt from the record. A child found complete here is marked without a
  // broadcast, so opening the view again does not replay the main task's unlocking.
  iscomplete = false;
  makeCount = record->completeNum;
  SelfSetActive(completeIcon, false);
  LoadSprite(taskIcon, row->TaskIcon);
  if (TriggerOf(*row) == Trigger::BossType) {
    // A boss is either beaten or not, so no count is shown.
    SetActive(count, false);
    // A beaten boss is stored as 1, and stays beaten when the view opens again.
    if (makeCount >= 1) Complete();
    return;
  }
  ShowCount();
  if (makeCount >= row->TargetNum) Complete();
}

void AirportTaskView_CItemScript::BindOnce() {
  if (_bound) return;
  _bound = true;
  BgButton = OnClick("BgButton", {this, &AirportTaskView_CItemScript::Click});
  BindEvent(LocalMessageType::CC_AIRPORTTASK_MAKE,
            {this, &AirportTaskView_CItemScript::MakeTaskAction});
  BindEvent(LocalMessageType::CC_ARIPORT_BUILDING_LOCKCLICK,
            {this, [this](const EventObject& e) {
               // As with the main icon, the event's task ID picks the one child that reacts.
               if (taskdata && e.m_eventData.GetOr<int>() == taskdata->ID) Click();
             }});
}

void AirportTaskView_CItemScript::Complete() {
  iscomplete = true;
  SelfSetActive(completeIcon, true);
  SetActive(count, false);
}

void AirportTaskView_CItemScript::ShowCount() {
  SetActive(count, true);
  SetIfThere(count, Format("{0}/{1}", makeCount, taskdata->TargetNum));
}

// Adds a gain to this child if it matches the row. With TargetNum 5 and makeCount 3, a gain of 2
// gives 5 and completes the task; a gain of 4 gives 7, which is stored as it is and not cut to 5.
void AirportTaskView_CItemScript::MakeTaskAction(const EventObject& event) {
  if (!taskdata || !event.m_eventData.Is<AirportTaskMakeData>()) return;
  const auto made = event.Data<AirportTaskMakeData>();
  const Island_TaskData& row = *taskdata;
  if (made.triggertype != TriggerOf(row)) return;
  const bool counts =
      made.triggertype == Trigger::CollectType || made.triggertype == Trigger::GetType;
  // Type and ID must both match, since the same number can stand for an item and for a currency. A
  // finished task takes no more gains.
  if (counts && made.targettype == TargetOf(row) && made.targetid == row.TargetID && !iscomplete) {
    makeCount += made.targetnum;
    // Written on every gain, so the next Setdata resumes from this number.
    savedata->completeNum = makeCount;
    if (makeCount >= row.TargetNum) {
      // Complete has to come before the broadcast, because OnChildComplete asks each child whether
      // it is done.
      Complete();
      Broadcast(LocalMessageType::CC_AIRPORTTASK_COMPLETE, taskdata);
    }
    ShowCount();
  } else if (made.triggertype == Trigger::BossType && made.targetid == row.TargetID &&
             !iscomplete) {
    savedata->completeNum = 1;
    Complete();
    Broadcast(LocalMessageType::CC_AIRPORTTASK_COMPLETE, taskdata);
  }
  // ShowCount above switches the count on again even when this gain finished the task, so it is
  // hidden once more here.
  if (iscomplete) SetActive(count, false);
}

void AirportTaskView_CItemScript::Click() {
  if (!TaskViewTakesTaps() || iscomplete) return;
  RaiseClick(BgButton, taskdata, makeCount);
}

void AirportTaskView_CItemScript::OnDestroy() { BaseItem::OnDestroy(); }

// The view.

void AirportTaskView::InitUI() {
  Content = Find("Content");
  Title = Find<Text>("Title");
  icon = Find<Image>("Icon");
  TaskRoot = Find("TaskRoot");
  if (!_wareHouseProgressRoot) _wareHouseProgressRoot = Find("WareHouseProgress");
  if (!_wareHouseSlider) _wareHouseSlider = Find<engine::Slider>("WareHouseProgressSlider");
  if (!_wareHouseTexMin) _wareHouseTexMin = Find<Text>("WareHouseProgressTexMin");
  if (!_wareHouseTexMax) _wareHouseTexMax = Find<Text>("WareHouseProgressTexMax");
  OnClick("WareHouseBtn", {this, [] { OpenView("WareHouseView"); }});
  OnClick("HomeBtn", {this, &AirportTaskView::GoHome});
  airportdatamodule = AirportTaskDataModule::Get();
}

void AirportTaskView::onOpen(const Payload& arg) {
  BindEvent(LocalMessageType::CC_AIRPORTTASK_COMPLETE, {this, &AirportTaskView::OnChildComplete});
  BindEvent(LocalMessageType::CC_AIRPORTTASK_CLICK, {this, &AirportTaskView::ClickShowTaskRoot});
  BindEvent(LocalMessageType::CC_ARIPORT_CAMERAMOVETOSPECIAL,
            {this, &AirportTaskView::CameraMoveToSpecialBuilding});
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, &AirportTaskView::OnItemChanged});
  // Each opening starts locked; TakeOver lifts this when the camera tour is over or cannot run.
  canHandleTask = false;
  _goingHome = false;
  // The view may have closed while the panel was still up. A task left here would make
  // ClickShowTaskRoot ignore the first tap on that same task.
  currentrootdata.reset();
  // A payload of another type gives no island, and SetTaskData then leaves the list empty.
  islanddata = arg.Is<Ref<Island_Data>>() ? arg.Get<Ref<Island_Data>>() : nullptr;
  SelfSetActive(TaskRoot, false);
  SetTaskData();
  UpdateWareHouseProgress();
}

// Rebuilds the icons from the island's task string. The old ones are cleared before the early
// returns, so an island without usable data shows none of the previous island's tasks.
void AirportTaskView::SetTaskData() {
  ClearItem();
  citemList.clear();
  mitemscript = {};
  if (!islanddata || !airportdatamodule) return;
  const TaskIds ids = ParseTaskIds(islanddata->taskdata);
  const Ref<Island_TaskData> mainRow = Island_TaskData::Get(ids.main);
  // Without a main row the children are not shown either.
  if (!mainRow) return;
  mitemscript = AddItem<AirportTaskView_MItemScript>(kParentItem, Content);
  mitemscript->Setdata(mainRow, airportdatamodule->GetTaskData(ids.main));
  for (const int id : ids.children) {
    const Ref<Island_TaskData> row = Island_TaskData::Get(id);
    // A child ID without a row gets no icon and does not enter citemList, so it cannot hold back
    // the main task.
    if (!row) continue;
    const auto child = AddItem<AirportTaskView_CItemScript>(kChildItem, Content, false);
    child->Setdata(row, airportdatamodule->GetTaskData(id));
    citemList.push_back(child);
  }
  FindSpecialBuilding(ids.children);
}

// Finds the building that stands for the main task and attaches the script that follows its state.
// It uses the main row without a null check, so it may be called only after SetTaskData has found
// that row.
void AirportTaskView::FindSpecialBuilding(const std::vector<int>& childIds) {
  mtaskBuilding = {};
  const Ref<Island_TaskData> mainRow =
      Island_TaskData::Get(ParseTaskIds(islanddata->taskdata).main);
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsByCid(mainRow->TargetID, true);
  const Handle<World> world = World::Current();
  if (buildings.empty() || !world) return;
  // If several buildings share the ID, the first one is taken.
  mtaskBuilding = world->GetBuildingEvent(buildings.front()->Cell());
  if (!mtaskBuilding) return;
  mbuildingscript = mtaskBuilding->GetNode()->GetOrAdd<AirportTaskView_MBuildingScript>();
  mbuildingscript->Init(mtaskBuilding, mainRow, childIds,
                        airportdatamodule->GetTaskData(mainRow->ID));
}

// Runs each time a child completes, but acts when the last one is done: with three children, the
// first two calls return early. An empty handle in the list counts as not done.
void AirportTaskView::OnChildComplete() {
  const auto done =
      std::ranges::count_if(citemList, [](const auto& item) { return item && item->IsComplete(); });
  if (done != static_cast<int>(citemList.size())) return;
  if (mitemscript) mitemscript->OnCompleteHandler();
  if (mbuildingscript) mbuildingscript->OnComplete();
}

void AirportTaskView::ClickShowTaskRoot(const EventObject& event) {
  if (!event.m_eventData.Is<AirportRootData>()) return;
  const auto rootdata = event.Data<AirportRootData>();
  // A second tap on the task already shown neither restarts the panel's animation nor repeats the
  // guidance. A tap on another task replaces the panel's content.
  if (currentrootdata && currentrootdata->taskdata->ID == rootdata.taskdata->ID) return;
  currentrootdata = rootdata;
  Vec3 at = TaskRoot->Position();
  // The panel moves to the height of the tapped icon and keeps its own x and z.
  at.y = rootdata.taskPos.y;
  TaskRoot->SetPosition(at);
  SelfSetActive(TaskRoot, true);
  if (const auto animator = TaskRoot->Get<Animator>()) animator->Play(OPEN_NAME, 0);
  LoadSprite(icon, rootdata.taskdata->TaskIcon);
  HideTaskRootLater();
  ShowTaskTitle(*rootdata.taskdata);
}

// Schedules the closing in two stages: after kPanelSeconds the close animation starts, and a
// second delayed call then hides the panel.
void AirportTaskView::HideTaskRootLater() {
  // Both stages of an earlier panel must be stopped, or they would close the one that has just
  // been opened.
  if (closeTween) closeTween->Kill();
  if (closeAnimTween) closeAnimTween->Kill();
  closeTween = DelayedCall(kPanelSeconds, {this, [this] {
                                             const auto animator = TaskRoot->Get<Animator>();
                                             float length = 0;
                                             if (animator) {
                                               animator->Play(CLOSE_NAME, 0);
                                               length = animator->ClipLength(CLOSE_NAME);
                                             }
                                             closeAnimTween =
                                                 DelayedCall(std::floor(length),
                                                             {this, [this] {
                                                                SelfSetActive(TaskRoot, false);
                                                                // Forgetting the task lets the player tap the same
                                                                // icon again.
                                                                currentrootdata.reset();
                                                              }});
                                           }});
}

// Fills in the panel's text and also leads the player to the target: an arrow to a building for
// collect, unlock and boss tasks, or the skip helper for things to be obtained. A trigger type
// without a case keeps the old title.
void AirportTaskView::ShowTaskTitle(const Island_TaskData& row) {
  switch (TriggerOf(row)) {
    case Trigger::CollectType:
      TaskGuideUnlockBuilding(row.TargetID);
      return SetIfThere(Title,
                        Game::Localize(row.Describe, GetNameByTargetType(row), row.TargetNum));
    case Trigger::GetType:
      if (TargetOf(row) == Target::CurrencyType) {
        Skip::Helper()->SkipWithCurrency(static_cast<CurrencyType>(row.TargetID));
      } else {
        Skip::Helper()->SkipWithItemId(row.TargetID, true, true, false);
      }
      return SetIfThere(Title,
                        Game::Localize(row.Describe, GetNameByTargetType(row), row.TargetNum));
    case Trigger::BossType:
      TaskToBoss(row.TargetID);
      if (const auto boss = Boss_Boss::Get(row.TargetID))
        SetIfThere(Title, Game::Localize(row.Describe, Raw(boss->BossName)));
      return;
    case Trigger::UnlockType:
      TaskGuideUnlockBuilding(row.TargetID);
      return SetIfThere(Title, Game::Localize(row.Describe));
    default:
      return;
  }
}

// The two kinds of target fail differently: a missing currency row throws, a missing item row
// gives an empty name.
std::string AirportTaskView::GetNameByTargetType(const Island_TaskData& row) {
  if (TargetOf(row) == Target::CurrencyType) {
    const auto currency = Currency_currency::Get(row.TargetID);
    if (!currency) throw std::runtime_error(Format("currency Data is null:{0}", row.TargetID));
    return Raw(currency->DisplayName);
  }
  const auto item = Item_items::Get(row.TargetID);
  return item ? Raw(item->name) : std::string();
}

bool AirportTaskView::TaskGuideUnlockBuilding(int cid) {
  const auto building = Injected<IBuildingDataModule>()->GetBuildingByCid(cid, true);
  // Cell (0, 0, 0) is taken to mean that the building is not placed in the scene, so there is
  // nothing to point at.
  if (!building || building->Cell() == Vec3i(0)) {
    Tip::T(Game::Localize("tip_farm_collectitem_notinscene"));
    return false;
  }
  ArrowHelper::Handle_To_Ground_Only(cid, ArrowSetting::DelayedTimeSetting(kArrowSeconds), true);
  return true;
}

// Looks for the lock whose typeParam lists the boss and points the arrow at that lock's building.
// A typeParam of "12_15" matches boss 12 as well as boss 15; a part that is no number matches
// none.
bool AirportTaskView::TaskToBoss(int bossId) {
  for (const auto& lock : BuildingLock_tile::All()) {
    bool guards = false;
    for (const std::string& part : Split(lock->typeParam, '_'))
      guards = guards || TryParseInt(part) == bossId;
    if (!guards) continue;
    const auto building = Injected<IBuildingDataModule>()->GetBuildingByCid(lock->ID, true);
    // The first lock that lists the boss decides. If its building is not placed, the search ends
    // without trying later rows, and no tip is shown.
    if (!building || building->Cell() == Vec3i(0)) return false;
    ArrowHelper::Handle_To_Ground_Only(lock->ID, ArrowSetting::DelayedTimeSetting(kArrowSeconds),
                                       true);
    return true;
  }
  return false;
}

void AirportTaskView::OnItemChanged() {
  RedManager::Instance().Refresh("Main.Hud_main.Leveup", "");
  RedManager::Instance().Refresh("Main.Common.Leveup", "");
  UpdateWareHouseProgress();
}

void AirportTaskView::UpdateWareHouseProgress() {
  const int load = Game::DataItem()->CurWareHouseCapacity();
  const int capacity = WareHouseSpace::GetWareHouseSumCapacity();
  // The cast comes before the division, which would otherwise be done in integers and drop the
  // fraction. A capacity of 0 counts as empty.
  const float fill = capacity > 0 ? static_cast<float>(load) / capacity : 0;
  // The bar needs more than the threshold: 90 of 100 keeps it hidden, 91 of 100 shows it.
  const bool warn = fill > kWareHouseWarning;
  SelfSetActive(_wareHouseProgressRoot, warn);
  if (!warn) return;
  if (_wareHouseSlider) _wareHouseSlider->SetValue(fill);
  SetIfThere(_wareHouseTexMin, std::to_string(load));
  SetIfThere(_wareHouseTexMax, std::to_string(capacity));
}

// Starts the camera tour, in which each step is the callback of the one before: glide to the
// building, open it and zoom, then TakeOver.
void AirportTaskView::CameraMoveToSpecialBuilding() {
  const auto camera = CameraController::Instance();
  // With no building or camera there is no tour, but TakeOver must still run, or icons and home
  // button would stay dead and the trip lock would remain held.
  if (!mtaskBuilding || !camera) return TakeOver();
  const Vec3i cell = mtaskBuilding->cellPos + kBesideTheSpecialBuilding;
  camera->SmoothMove(cell, kSpecialGlideSeconds, {this, &AirportTaskView::ShowSpecialBuilding});
}

void AirportTaskView::ShowSpecialBuilding() {
  if (mtaskBuilding) mtaskBuilding->OnClick();
  // The camera is fetched again because the glide took time; if it is gone, control is handed over
  // without the zoom.
  if (const auto camera = CameraController::Instance()) {
    camera->SmoothScale(kSpecialZoom, kSpecialZoomSeconds, {this, &AirportTaskView::TakeOver});
  } else {
    TakeOver();
  }
}

// The island is the player's from here on: the icons take taps and the trip's lock ends.
void AirportTaskView::TakeOver() {
  canHandleTask = true;
  IslandController::Instance().ReleaseTripLock();
}

// Only once the island is the player's: while the camera still glides to it, the trip is not
// over. A second tap while the way home loads would report the island a second time.
void AirportTaskView::GoHome() {
  if (!canHandleTask || _goingHome) return;
  // Cleared again in onOpen, so one opening of the view starts at most one way home.
  _goingHome = true;
  PlayNormalUIBtnSound();
  IslandController::Instance().GotoFarm();
}

void AirportTaskView::onClose() {
  BaseHudCurrency::onClose();
  citemList.clear();
  // Both calls work on the panel, so neither may fire after the view has closed.
  if (closeTween) closeTween->Kill();
  if (closeAnimTween) closeAnimTween->Kill();
  // Matches the bindings made in onOpen, which are made anew each time the view opens.
  UnBindEvent(LocalMessageType::CC_AIRPORTTASK_COMPLETE);
  UnBindEvent(LocalMessageType::CC_AIRPORTTASK_CLICK);
  UnBindEvent(LocalMessageType::CC_ARIPORT_CAMERAMOVETOSPECIAL);
  UnBindEvent(LocalMessageType::ITEM_CHANGED);
}

}  // namespace thornvale
