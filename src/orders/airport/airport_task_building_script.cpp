/*
 * Runs the locks, the reward button and the final grant on a task island's special building.
 * `Init` binds the events, builds the tip and pairs child tasks with lock markers; task events
 * then hide the locks one by one. Once `OnComplete` has marked the main task done, a tap on the
 * button or on the building leads to `completeButtonHandler`. That draws the rewards and starts
 * `Grant`, which awaits the server, shows the rewards and removes the building. `_drawn` and
 * `_granting` carry the state between taps.
 */
#include "orders/airport/airport_task_building_script.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/item.h"
#include "tables/Island.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kTip[] = "Prefab/UI/Airport/AirportTaskView_BuildingTip";
constexpr int kCommonDraws = 2;
// A special draw gives one more common item, besides the special one itself.
constexpr int kCommonDrawsWhenSpecial = 3;
constexpr int kPercent = 100;

// The marker parents for three, four and five child tasks.
const char* LockParentPath(size_t children) {
  switch (children) {
    case 3:
      return "BuildF/ThreeParent";
    case 4:
      return "BuildF/FourParent";
    case 5:
      return "BuildF/FiveParent";
    default:
      // For any other number of children there is no parent, and callers then leave the locks
      // alone.
      return nullptr;
  }
}

// The index of a draw by weight: the first whose running sum exceeds a number below the total.
size_t PickByWeight(const std::vector<int>& weights) {
  // With weights {10, 30, 60} the total is 100; a roll of 35 passes the sum 10 and stops at 40,
  // giving index 1. A single entry wins without a roll.
  if (weights.size() == 1) return 0;
  int total = 0;
  // A negative weight counts as 0 here and in the loop below; the two must agree, or the roll
  // could exceed the final sum.
  for (const int weight : weights) total += std::max(weight, 0);
  // When no entry has a positive weight, the first is taken.
  if (total <= 0) return 0;
  const int roll = Random::Range(0, total);
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += std::max(weights[i], 0);
    if (sum > roll) return i;
  }
  return weights.size() - 1;
}

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

}  // namespace

void AirportTaskView_MBuildingScript::Init(Handle<BuildingEvent> building,
                                           Ref<Island_TaskData> mainRow,
                                           const std::vector<int>& childIds,
                                           const Ref<AirportTaskData>& mainRecord) {
  MainTaskIsComplete = false;
  // Drops the bindings of an earlier `Init`, which would otherwise handle each event twice.
  UnAllBindEvent();
  // Once the main task is done, a tap on the building does the same as the button; before that it
  // does nothing here.
  BindEvent(LocalMessageType::CC_ARIPORT_BUILDING_CLICK, {this, [this] {
                                                            if (MainTaskIsComplete)
                                                              completeButtonHandler();
                                                          }});
  BindEvent(LocalMessageType::CC_AIRPORTTASK_COMPLETE,
            {this, &AirportTaskView_MBuildingScript::HideLock});
  maintaskdata = std::move(mainRow);
  mtaskBuildingEvent = building;
  spriteHeight = BuildingUtils::GetBuildingHeight(building->GetNode());
  MakeTip();
  MapLocks(childIds);
  // The record may already be finished when the building is set up, so the completed state is
  // restored at once. This must follow `MakeTip`, which creates the button hidden, and `MapLocks`,
  // which shows the lock parent.
  if (mainRecord->taskState == 1) {
    OnComplete();
    if (const char* path = LockParentPath(childIds.size())) SelfSetActive(Find(path), false);
  }
}

void AirportTaskView_MBuildingScript::MakeTip() {
  // A repeated `Init` replaces the tip instead of leaving the old one on the canvas.
  if (locksTip) locksTip->Destroy();
  locksTip = UIUtil::InstantiateByPath(kTip, Game::UI()->PendNode());
  if (!locksTip) return;
  const Handle<Node> button = ViewTools::FindByPath(locksTip, "completeButton");
  completeButton = button ? button->Get<Button>() : Handle<Button>();
  if (completeButton) {
    completeButton->onClick.Add({this, &AirportTaskView_MBuildingScript::completeButtonHandler});
    // Hidden until `OnComplete` shows it.
    SelfSetActive(completeButton->GetNode(), false);
  }
  locksTip->SetLocalPosition(Vec3(0));
  locksTip->SetLocalScale(1);
}

void AirportTaskView_MBuildingScript::MapLocks(const std::vector<int>& childIds) {
  task_lock.clear();
  const char* path = LockParentPath(childIds.size());
  const Handle<Node> parent = path ? Find(path) : Handle<Node>();
  if (!parent) return;
  parent->SetActive(true);
  const std::vector<Handle<Node>> locks = parent->Children();
  // Children and markers are paired by position: the first id gets the first marker. The loop ends
  // with the shorter list, so surplus ids have no lock and surplus markers stay as they are.
  for (size_t i = 0; i < childIds.size() && i < locks.size(); ++i)
    task_lock[childIds[i]] = locks[i];
}

void AirportTaskView_MBuildingScript::HideLock(const EventObject& event) {
  if (!event.m_eventData.Is<Ref<Island_TaskData>>()) return;
  const auto row = event.Data<Ref<Island_TaskData>>();
  const auto found = task_lock.find(row->ID);
  // The event also reaches this building for tasks without a lock here; those are passed over.
  if (found != task_lock.end()) SelfSetActive(found->second, false);
}

Handle<Camera> AirportTaskView_MBuildingScript::MainCamera() {
  // Looked up again whenever the cached handle is empty, since the camera controller may not exist
  // yet in the first frames.
  if (!_mainCamera) {
    if (const auto controller = CameraController::Instance())
      _mainCamera = controller->MainCamera();
  }
  return _mainCamera;
}

// The tip stays above the drawn building however far the camera zooms.
void AirportTaskView_MBuildingScript::LateUpdate() {
  const Handle<Camera> camera = MainCamera();
  const auto canvas = Game::UI() ? Game::UI()->GetCanvas() : nullptr;
  // The size is a divisor below, so zero or less is turned away along with missing objects.
  if (!locksTip || !camera || !canvas || camera->orthographicSize <= 0) return;
  const float size = camera->orthographicSize;
  const Vec3 onCanvas = UIUtil::WorldPos2CanvasPos(GetNode()->Position(), canvas);
  // Offsets shrink as the camera's view grows: a height of 3 lifts the tip by 3 * 4 / 6 = 2 at
  // size 6, but by 1 at size 12.
  locksTip->SetLocalPosition(onCanvas + Vec3(0, spriteHeight * 4 / size, 0) + posOffset / size);
}

void AirportTaskView_MBuildingScript::OnComplete() {
  MainTaskIsComplete = true;
  if (completeButton) SelfSetActive(completeButton->GetNode(), true);
}

void AirportTaskView_MBuildingScript::completeButtonHandler() {
  // Taps made while a grant is awaited are dropped, so one draw can't be requested twice at the
  // same time.
  if (_granting || !maintaskdata) return;
  if (!_drawn) _drawn = GetRewarddata(*maintaskdata, PlayerLevel());
  // The coroutine gets its own copy, which stays valid after `_drawn` is reset.
  _routines.Start(Grant(*_drawn));
}

// The building goes, and the rewards show, only once the server has granted them; a failure
// leaves the button to try again.
Task<> AirportTaskView_MBuildingScript::Grant(AirportIslandRewards rewards) {
  _granting = true;
  ItemList items;
  // One slot is enough, because `GetRewarddata` adds at most one currency entry; the items go out
  // together in a single request.
  std::optional<PopupRewardData> currency;
  for (const PopupRewardData& reward : rewards.list) {
    if (reward.dataType == RewardDataType::Item) {
      auto item = MakeRef<protos::Item>();
      item->sid = reward.dataid;
      item->cid = reward.dataid;
      item->num = reward.rewardNum;
      items.push_back(std::move(item));
    } else {
      currency = reward;
    }
  }
  const bool itemsGranted = co_await Game::DataItem()->AddItems(items);
  // A draw without currency counts as granted and sends no request.
  const bool currencyGranted =
      !currency || co_await Game::DataCurrency()->AddCurrency(
                       static_cast<CurrencyType>(currency->dataid), currency->rewardNum);
  _granting = false;
  if (!itemsGranted || !currencyGranted) co_return;
  // Cleared only after both grants succeeded, as the next draw must be a new one.
  _drawn.reset();
  OpenView("PopupRewardView", PopupRewardViewData{rewards.list, rewards.isSpecial, {}});
  if (currency)
    DropHelper::Drop(DropSetting(static_cast<CurrencyType>(currency->dataid), currency->rewardNum),
                     {});
  RemoveBuilding();
  Dispose();
}

void AirportTaskView_MBuildingScript::RemoveBuilding() {
  if (!mtaskBuildingEvent) return;
  // The model and the cell are read first, so the steps below don't need the building event once
  // its data has been removed.
  const auto model = mtaskBuildingEvent->model;
  const Vec3i cell = mtaskBuildingEvent->cellPos;
  Injected<IBuildingDataModule>()->RemoveData({model->sid});
  if (const Handle<World> world = World::Current()) {
    world->OnRecoveryBuilding(cell, false);
    world->HideBuilding(cell);
  }
}

// Runs after a grant and again from `OnDestroy`; the emptied handles leave the second run nothing
// to destroy.
void AirportTaskView_MBuildingScript::Dispose() {
  task_lock.clear();
  completeButton = {};
  UnAllBindEvent();
  if (locksTip) locksTip->Destroy();
  locksTip = {};
}

void AirportTaskView_MBuildingScript::OnDestroy() {
  // The tip hangs under the UI's node, not under this object, so it has to be destroyed
  // explicitly.
  Dispose();
  baseObject::OnDestroy();
}

AirportIslandRewards AirportTaskView_MBuildingScript::GetRewarddata(const Island_TaskData& row,
                                                                    int level) {
  AirportIslandRewards rewards;
  // A weight of p in a hundred wins p draws of a hundred.
  rewards.isSpecial = Random::Range(0, kPercent) < row.SpecialRandomWeight;
  // The text is "id_amount": "2_500" gives currency 2 and amount 500. Fewer than two parts add no
  // currency, and a part that isn't a number becomes 0.
  const std::vector<std::string> currency = Split(row.CurrencyReward, '_');
  if (currency.size() >= 2) {
    rewards.list.emplace_back(RewardDataType::Currency, TryParseInt(currency[0]).value_or(0),
                              TryParseInt(currency[1]).value_or(0), false);
  }
  // An ordinary draw asks for two common items and no special one, a special draw for three and
  // one. Short tables can yield fewer.
  for (PopupRewardData& common :
       RandomItem(false, row.ItemReward_common,
                  rewards.isSpecial ? kCommonDrawsWhenSpecial : kCommonDraws, level))
    rewards.list.push_back(std::move(common));
  for (PopupRewardData& special :
       RandomItem(true, row.ItemReward_special, rewards.isSpecial ? 1 : 0, level)) {
    // Never after the last entry.
    const int at = Random::Range(0, static_cast<int>(rewards.list.size()));
    rewards.list.insert(rewards.list.begin() + at, std::move(special));
  }
  return rewards;
}

// Filters the table into two parallel lists, then draws without replacement. From
// "10_101_1|30_102_5" with n = 1, item 102 with count 5 comes out three times in four.
std::vector<PopupRewardData> AirportTaskView_MBuildingScript::RandomItem(bool isSpecial,
                                                                         const std::string& text,
                                                                         int n, int level) {
  std::vector<PopupRewardData> drawn;
  if (n < 1) return drawn;
  std::vector<PopupRewardData> candidates;
  std::vector<int> weights;
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> parts = Split(entry, '_');
    // An entry with fewer than three parts is skipped.
    if (parts.size() < 3) continue;
    const int id = TryParseInt(parts[1]).value_or(0);
    const auto item = Item_items::Get(id);
    // An item whose level equals the player's stays in; the limit applies just to ids found in the
    // item table.
    if (item && item->peoplev > level) continue;
    weights.push_back(TryParseInt(parts[0]).value_or(0));
    candidates.emplace_back(RewardDataType::Item, id, TryParseInt(parts[2]).value_or(0), isSpecial);
  }
  // Ends early when the candidates run out, so the result may hold fewer than n.
  for (int i = 0; i < n && !candidates.empty(); ++i) {
    const size_t picked = PickByWeight(weights);
    drawn.push_back(std::move(candidates[picked]));
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(picked));
    // Erased at the same index as the candidate, to keep each weight beside its item; the next
    // draw uses the reduced total.
    weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(picked));
  }
  return drawn;
}

}  // namespace thornvale
