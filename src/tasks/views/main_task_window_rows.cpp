// The task window's rows of materials: what a repair, unlock, upgrade or production costs, what
// the player holds, and where the rest is got.
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/home_buildings.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/views/repair_building_view.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/data_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/factory/factory_data_module.h"
#include "farm/store/skip_farm_store_data.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/BuildingLock.h"
#include "tables/FarmStore.h"
#include "tables/Goods.h"
#include "tables/GroundLock.h"
#include "tables/Item.h"
#include "tables/ItemSkip.h"
#include "tables/MainTask.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_window_view.h"
#include "ui/common/asset_icons.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kName[] = "MainTaskWindowView";
constexpr int kUnlockTileMap = 6;
constexpr int kRuin = 12;
constexpr int kBuildingUpgrade = 22;
constexpr int kBuildLevelUpTo = 44;
constexpr int kCreateItem = 43;
constexpr int kRepairLockType = 6;
// AddItem22 accepts an empty material list for this building without logging an error.
constexpr int kCottage = 800101;
// Values of a repair or upgrade record's state, read in ShowTicks: 2 ticks every row, 3 ticks only
// the materials already given.
constexpr int kRecordDone = 2;
constexpr int kRecordHandingIn = 3;
constexpr int kUncountedItemType = 20;
constexpr int kStoreSkip = 2;
constexpr float kMagnifierSpeed = 10;

// Assets other than currencies and items count as 0 owned, so a row asking for one of them shows
// as short whenever its need is above 0.
int Owned(const AssetsEntry& asset) {
  if (asset.type == AssetsType::Currency) return Game::DataCurrency()->GetCurrencyNum(asset.id);
  if (asset.type == AssetsType::Item) return Game::DataItem()->getItemNumById(asset.id);
  return 0;
}

// Text of nothing but spaces counts as an empty cost list.
bool IsBlank(const std::string& text) { return Trim(text).empty(); }

// A building at its top level has no step left to pay for, so its row lists no materials: a task
// to upgrade it is done, and its card shows no materials without it being a fault of the tables.
bool IsTopLevel(const BuildUpdate_data& step) { return step.NextId < 1; }

Ref<GroundLock_tile> GroundLockOf(int instanceId, const std::string& regionId) {
  // Parsed once before the loop. Text that is no number matches no row, so the result is null just
  // as for an unknown region.
  const std::optional<int> region = TryParseInt(regionId);
  for (const Ref<GroundLock_tile>& row : GroundLock_tile::All()) {
    if (row->InstanceId == instanceId && region && row->RegionId == *region) return row;
  }
  return nullptr;
}

// A task of no island stands on every island's strip, while its building stands at home.
bool BuildingStandsAtHome(const MainTask_Data& row) {
  return row.InstanceID < 1 && !Injected<IInstanceDataModule>()->ExistMajorCity();
}

// Away from home only the island's own buildings are loaded, so a home task's building is read as
// it was left at home: its card lists the same materials on every island. One never left there is
// missing without a fault.
Ref<BuildingData> TargetBuilding(int cid, const MainTask_Data& row) {
  // A loaded building comes first, and the home copy is used only for a task of no island while
  // away from home. Callers test BuildingStandsAtHome again on null, to tell an expected gap from
  // an error worth logging.
  if (const auto building = Injected<IBuildingDataModule>()->GetBuildingByCid(cid, true))
    return building;
  return BuildingStandsAtHome(row) ? HomeBuildingAsLeft(cid) : nullptr;
}

}  // namespace

void MainTaskWindowView::ResetItems() {
  // Hides the rows and their root together. SetItems shows the root again, but each row must be
  // shown by FillRow.
  for (const MaterialRow& row : _itemList2) SelfSetActive(row.root, false);
  SelfSetActive(_rightRoot2, false);
}

void MainTaskWindowView::SetItems() {
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  const std::optional<int> targetId = TryParseInt(row->TargetId);
  // A target id that is no number hides the rows before the task type is looked at.
  if (!targetId) return ResetItems();
  // Shown before the dispatch, because a setter that finds nothing to list calls ResetItems, which
  // must have the last word.
  SelfSetActive(_rightRoot2, true);
  // Unreadable text becomes 0. Of the setters called below, only AddItem43 uses the count; the
  // other two that receive it leave the parameter unnamed.
  const int targetCount = TryParseInt(row->TargetCount).value_or(0);
  switch (row->TaskType) {
    case kUnlockTileMap:
      // The region is passed as text, and GroundLockOf parses it itself.
      return SetItem6(row->InstanceID, row->TargetId);
    case kRuin:
      return SetItem12(*targetId, targetCount);
    case kBuildingUpgrade:
    case kBuildLevelUpTo:
      return AddItem22(*targetId, targetCount);
    case kCreateItem:
      return AddItem43(*targetId, targetCount);
    default:
      return ResetItems();
  }
}

// Goes from the region to its ground row, from there to a cell, to the building on that cell and
// to the building's lock row. A break at any step hides the rows and is logged.
void MainTaskWindowView::SetItem6(int instanceId, const std::string& regionId) {
  const Ref<GroundLock_tile> ground = GroundLockOf(instanceId, regionId);
  if (!ground || ground->LockParam.find('_') == std::string::npos) {
    ResetItems();
    return Log::Warning("MainTaskWindowView SetItem6 groundLockTile or LockParam error!");
  }
  // Only the first group counts, and its first two parts are the cell. For "12_7|13_7" the first
  // group is "12_7", which gives x 12 and y 7.
  const std::vector<std::string> cell = Split(Split(ground->LockParam, '|').front(), '_');
  const std::optional<int> x = cell.size() >= 2 ? TryParseInt(cell[0]) : std::nullopt;
  const std::optional<int> y = cell.size() >= 2 ? TryParseInt(cell[1]) : std::nullopt;
  if (!x || !y) {
    ResetItems();
    return Log::Warning("{0}.SetItem6() groundLockTile.LockParam error! taskId={1}, {2}", kName,
                        _mainTask->Id(), regionId);
  }
  const Ref<BuildingData> building = Injected<IBuildingDataModule>()->GetBuilding(Vec3i(*x, *y, 0));
  if (!building) {
    ResetItems();
    return Log::Warning("{0}.SetItem6() buildingData is null! taskId={1}, {2}", kName,
                        _mainTask->Id(), regionId);
  }
  const Ref<BuildingLock_tile> lock = BuildingLockCfg::Instance().GetById(building->cid);
  if (!lock) {
    ResetItems();
    return Log::Error("{0}.SetItem6() buildingData is null! cid= {1}", kName, building->cid);
  }
  const std::vector<AssetsEntry> costs = RepairCosts(*building, lock);
  // Both a lock of another type and an empty cost list end here, and the logged type tells them
  // apart.
  if (lock->type != kRepairLockType || costs.empty()) {
    ResetItems();
    return Log::Warning(
        "{0}.SetItem6() assetsList count is 0! taskId={1}, {2} buildingLockTile.type = {3}", kName,
        _mainTask->Id(), regionId, lock->type);
  }
  FillRepairRows("SetItem6", lock, building->sid, costs, building->level);
}

void MainTaskWindowView::SetItem12(int targetId, int) {
  const Ref<BuildingData> building = TargetBuilding(targetId, *_mainTask->MainTaskData());
  if (!building) {
    ResetItems();
    // Rows are already hidden by now; only the error is held back, since a home building may be
    // absent while the player is away.
    if (BuildingStandsAtHome(*_mainTask->MainTaskData())) return;
    return Log::Error("{0}.AddItem12() buildingData is null! taskId={1}, {2}", kName,
                      _mainTask->Id(), targetId);
  }
  const Ref<BuildingLock_tile> lock = BuildingLockCfg::Instance().GetById(targetId);
  // Without a cost of its own or a lock row the cost list is empty, and FillRows then hides every
  // row.
  FillRepairRows("SetItem12", lock, building->sid, RepairCosts(*building, lock), building->level);
}

// A building may carry a repair cost of its own, which the repair view asks for too.
std::vector<AssetsEntry> MainTaskWindowView::RepairCosts(const BuildingData& building,
                                                         const Ref<BuildingLock_tile>& lock) {
  // The building's own cost replaces the lock row's; the two are not added up. With neither, the
  // list is empty.
  if (!building.BuildingRepair.empty()) return CovertToMultAssets(building.BuildingRepair);
  return lock ? CovertToMultAssets(lock->OnSceneBuildingRepairExpend) : std::vector<AssetsEntry>{};
}

void MainTaskWindowView::FillRepairRows(const std::string& caller,
                                        const Ref<BuildingLock_tile>& lock, const std::string& sid,
                                        const std::vector<AssetsEntry>& costs, int level) {
  std::vector<Cost> rows;
  for (const AssetsEntry& asset : costs) {
    // The table's count is not shown as it stands: the lock row and the building's level may
    // change it. The adjusted number then serves for the display, the hand and the tap alike.
    const int need = Game::DataItem()->CaculateNeedNumByUnlockParams(asset.count, lock, level);
    rows.push_back({asset, need, Owned(asset), need, need});
  }
  FillRows(caller, rows, RowKind::Repair, true);
  // Must follow FillRows, because FillRow hides each tick and sets the count's visibility again.
  ShowTicks(caller, sid, true, rows);
}

void MainTaskWindowView::AddItem22(int targetId, int) {
  const Ref<BuildingData> building = TargetBuilding(targetId, *_mainTask->MainTaskData());
  if (!building) {
    ResetItems();
    if (BuildingStandsAtHome(*_mainTask->MainTaskData())) return;
    return Log::Error("{0}.AddItem22() buildingData is null! taskId={1}, {2}", kName,
                      _mainTask->Id(), targetId);
  }
  // The row id is the building id followed by its level: building 800101 at level 3 reads row
  // 8001013. This holds while the level is a single digit.
  const Ref<BuildUpdate_data> step = BuildUpdate_data::Get(targetId * 10 + building->level);
  if (!step) {
    ResetItems();
    return Log::Error("{0}.AddItem22() updateData is null! taskId={1}, {2}", kName, _mainTask->Id(),
                      targetId);
  }
  // An empty list still hides the rows, but it is an error only when the building is neither
  // kCottage nor at its top level.
  if (IsBlank(step->StuffList)) {
    ResetItems();
    if (targetId != kCottage && !IsTopLevel(*step))
      Log::Error("{0}.AddItem22() StuffList is null or empty! taskId={1}, {2}", kName,
                 _mainTask->Id(), targetId);
    return;
  }
  std::vector<Cost> rows;
  // Upgrade counts are used just as the table gives them, with no discount or level adjustment.
  for (const AssetsEntry& asset : CovertToMultAssets(step->StuffList))
    rows.push_back({asset, asset.count, Owned(asset), asset.count, asset.count});
  FillRows("AddItem22", rows, RowKind::Upgrade, false);
  ShowTicks("AddItem22", building->sid, false, rows);
}

void MainTaskWindowView::AddItem43(int targetId, int targetCount) {
  const auto [goods, batch] = Injected<IFactoryDataModule>()->GetGoodsByItemId(targetId, 1);
  if (!goods) {
    ResetItems();
    return Log::Error("{0}.AddItem43() goodData is null! taskId={1}, {2}", kName, _mainTask->Id(),
                      targetId);
  }
  if (IsBlank(goods->Needgoods)) {
    ResetItems();
    return Log::Error("{0}.AddItem43() Needgoods is null or empty! taskId={1}, {2}", kName,
                      _mainTask->Id(), targetId);
  }
  const auto& targets = _mainTask->TotalCount();
  // Progress is read from the task's first target alone, and a task with no targets counts as
  // nothing made.
  const int made = targets.empty() ? 0 : _mainTask->GetCurrentCount(targets.begin()->first);
  // Materials are listed for what is still to be made: with a target of 10 and 4 made, each count
  // is multiplied by 6.
  const int multiple = targetCount - made;
  const Ref<Item_items> output = Item_items::Get(goods->ItemID);
  const bool perBatch = batch > 1 && output && output->type != kUncountedItemType;
  std::vector<Cost> rows;
  // Taken by value because the count is changed below.
  for (AssetsEntry asset : CovertToMultAssets(goods->Needgoods)) {
    // The table's count is for a whole batch, so it is divided down to one piece. A recipe of 6
    // with a batch of 3 gives 2 each, and 6 pieces still to make then need 12. The division is in
    // whole numbers.
    if (perBatch) asset.count /= batch;
    const int full = asset.count * multiple;
    int need = full;
    if (asset.type == AssetsType::Currency && asset.id == static_cast<int>(CurrencyType::Di))
      need =
          Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, asset.count) * multiple;
    rows.push_back({asset, need, Owned(asset), need, full});
  }
  // No ticks follow for production, as materials handed in are looked up only for repairs and
  // upgrades. FillRow has already hidden any old tick.
  FillRows("AddItem43", rows, RowKind::Produce, false);
}

void MainTaskWindowView::FillRows(const std::string& caller, const std::vector<Cost>& costs,
                                  RowKind kind, bool bindGuide) {
  // Kept outside the loop so that the last loop can go on from where the filling stopped.
  size_t index = 0;
  for (; index < costs.size(); ++index) {
    // Costs beyond the available rows are dropped with a warning, and the rows already filled
    // stay.
    if (index >= _itemList2.size()) {
      // Both repair callers are logged under one name, while the others keep their own.
      const std::string name = caller == "SetItem12" || caller == "SetItem6" ? "AddItem12" : caller;
      Log::Warning("{0}.{1}() itemList is not enough! taskId={2} i={3}", kName, name,
                   _mainTask->Id(), index);
      break;
    }
    if (!_itemList2[index].root) {
      Log::Warning("{0}.AddItem12() _itemList2[i] == null! taskId={1} i={2}", kName,
                   _mainTask->Id(), index);
      // Only this cost is skipped. The index still moves on, so later costs keep the row of their
      // own position, which ShowTicks relies on.
      continue;
    }
    FillRow(_itemList2[index], costs[index], kind, static_cast<int>(index), bindGuide);
  }
  // Rows are reused between tasks, so the unused ones must be hidden: with 2 costs and 4 rows,
  // rows 2 and 3 go.
  for (; index < _itemList2.size(); ++index) SelfSetActive(_itemList2[index].root, false);
}

void MainTaskWindowView::FillRow(const MaterialRow& row, const Cost& cost, RowKind kind, int index,
                                 bool bindGuide) {
  SelfSetActive(row.root, true);
  // A completed task shows its materials without numbers.
  SetActive(row.count, _mainTask->Status() != MainTaskStatus::Completed);
  // Repair and production rows can always be tapped. An upgrade row needs a currency or an item,
  // and otherwise loses both its magnifier and its listener.
  const bool tappable = kind != RowKind::Upgrade || cost.asset.type == AssetsType::Currency ||
                        cost.asset.type == AssetsType::Item;
  SelfSetActive(row.magnifier ? row.magnifier->GetNode() : Handle<Node>{}, tappable);
  for (const Handle<Button>& button : {row.area, row.magnifier}) {
    if (!button) continue;
    // Cleared even when no listener follows. Otherwise a reused row would keep the tap of its
    // former material, or run several at once.
    button->onClick.Clear();
    button->interactable = !GuideRuns();
    // The cost is captured by value, since the list it comes from is local to the caller and gone
    // by the time of the tap.
    if (tappable) button->onClick.Add({this, [this, cost, kind] { OnRowTapped(cost, kind); }});
  }
  SelfSetActive(row.tick, false);
  LoadSprite(row.icon, cost.asset.type, cost.asset.id);
  // In a repair row the icon takes no taps itself.
  if (row.icon) row.icon->raycastTarget = kind != RowKind::Repair;
  const bool shown = !(kind == RowKind::Produce && cost.asset.type != AssetsType::Currency &&
                       cost.asset.type != AssetsType::Item);
  if (shown) SetColorText(row.count, cost.owned, cost.need);
  // Compared with handNeed rather than the displayed need. Owning 3 of 5 is short; owning exactly
  // 5 is not.
  const bool short_ = cost.owned < cost.handNeed;
  // The first short row keeps the hand, because a node already chosen is not replaced.
  if (!_handNode && short_ && row.magnifier) _handNode = row.magnifier->GetNode();
  if (const Handle<Skeleton> spine = row.spine ? row.spine->GetInChildren<Skeleton>() : nullptr) {
    spine->speed = kMagnifierSpeed;
    if (short_) {
      spine->SetAnimation(0, "animation", true);
    } else {
      // A reused row may still be looping from a material that was short, so the track has to be
      // cleared.
      spine->ClearTracks();
    }
  }
  if (bindGuide && row.magnifier)
    UIDataBinder::DynamicBindProxy(index + 2, gameobject, row.magnifier->GetNode());
}

// A material handed in already shows its tick; a repair or upgrade that is done refreshes the
// cell's glow and ticks every row.
void MainTaskWindowView::ShowTicks(const std::string& caller, const std::string& sid, bool repair,
                                   const std::vector<Cost>& costs) {
  // Without a record the state stays 0 and nothing is given, so every tick ends up hidden.
  int state = 0;
  std::vector<Ref<protos::Assets>> given;
  if (repair) {
    if (const auto record = Injected<IRepairBuildingDataModule>()->Get(sid)) {
      state = record->buildingState;
      given = record->assets;
    }
  } else if (const auto record = Injected<BuildingUpdataDataModuleImp>()->Get(sid)) {
    state = record->BuildState;
    given = record->Assets;
  }
  // Bounded by both lists, since there may be more costs than rows or more rows than costs.
  for (size_t index = 0; index < costs.size() && index < _itemList2.size(); ++index) {
    if (state == kRecordDone) ShowDoneOnTheCell(caller, index);
    const MaterialRow& row = _itemList2[index];
    const int id = costs[index].asset.id;
    // Matched by id alone, without comparing amounts. In state 3 with only asset 5 given, the row
    // of asset 5 is ticked and the others keep their count.
    const bool handedIn = state == kRecordHandingIn &&
                          std::ranges::any_of(given, [id](const Ref<protos::Assets>& asset) {
                            return asset->AssetsCid == id;
                          });
    const bool tick = state == kRecordDone || handedIn;
    SelfSetActive(row.tick, tick);
    // The tick takes the place of the number. An unticked row is left as FillRow set it, so a
    // completed task's hidden count is not brought back.
    if (tick) SetActive(row.count, false);
  }
}

void MainTaskWindowView::ShowDoneOnTheCell(const std::string& caller, size_t index) {
  // The grid may be absent; the refresh is then skipped with a warning, and the rows still get
  // their ticks.
  if (_mainTaskGrid) return _mainTaskGrid->UpdateReadyEffect();
  Log::Warning("{0}.{1}() _mainTaskGrid is null! taskId={2} i={3}", kName, caller, _mainTask->Id(),
               index);
}

void MainTaskWindowView::OnRowTapped(const Cost& cost, RowKind kind) {
  if (!TakesPress()) return;
  // The window is closed before the branches below, so whatever they open or jump to comes after
  // it.
  onClose2();
  CloseWindow();
  PlayNormalUIBtnSound();
  switch (kind) {
    case RowKind::Repair:
      return RepairTap(cost);
    case RowKind::Upgrade:
      return UpgradeTap(cost);
    case RowKind::Produce:
      return ProduceTap(cost);
  }
}

void MainTaskWindowView::RepairTap(const Cost& cost) {
  if (cost.asset.type == AssetsType::Currency)
    return Game::DataCurrency()->GoldSkipHandle(cost.asset.type);
  // True means the item was dealt with there, so the general jump must not run as well.
  if (RepairBuildingView::GoldItemLogicHandle(cost.asset.id)) return;
  // The jump is given the row's tapCount, not what is still lacking.
  Skip::Helper()->SkipInstanceItemABJump(MakeRef<ItemData>(cost.asset.id, cost.tapCount));
}

// Tries ever less direct ways to the material: a jump for the item itself, then one for something
// its factory can produce, and last the store that has such a product. Each successful jump ends
// the search.
void MainTaskWindowView::UpgradeTap(const Cost& cost) {
  if (cost.asset.type == AssetsType::Currency)
    return Game::DataCurrency()->GoldSkipHandle(cost.asset.type);
  if (Skip::Helper()->SkipWithItemId(cost.asset.id, true, true, false)) return;
  const Ref<Build_buliding> factory =
      Injected<IFactoryDataModule>()->GetBuildCidByItemid(cost.asset.id);
  if (!factory || IsBlank(factory->Producible)) return;
  std::vector<int> producible;
  for (const std::string& id : Split(factory->Producible, ',')) {
    // Entries that are no number are left out, and the rest keep the table's order, which is the
    // order they are tried in.
    if (const auto value = TryParseInt(id)) producible.push_back(*value);
  }
  for (const int id : producible) {
    if (Skip::Helper()->SkipWithItemId(id, true, true, false)) return;
  }
  // Reached only when no producible item offered a jump. Rows whose first skip is not a store, or
  // whose store id is blank, unreadable or unknown, are passed over.
  for (const int id : producible) {
    const Ref<ItemSkip_Data> skip = ItemSkip_Data::Get(id);
    if (!skip || skip->SkipFunc1 != kStoreSkip || skip->SkipParam1.empty()) continue;
    const std::optional<int> storeId = TryParseInt(skip->SkipParam1);
    const Ref<FarmStore_Level> store = storeId ? FarmStore_Level::Get(*storeId) : nullptr;
    if (store) OpenView("FarmStoreView", SkipFarmStoreData(store->tab, *storeId, store));
  }
}

// An asset that is neither item nor currency leads nowhere, though OnRowTapped has already closed
// the window.
void MainTaskWindowView::ProduceTap(const Cost& cost) {
  if (cost.asset.type == AssetsType::Item) {
    Skip::Helper()->SkipWithItemId(cost.asset.id, true, true, false);
  } else if (cost.asset.type == AssetsType::Currency) {
    Game::DataCurrency()->GoldSkipHandle(cost.asset.type);
  }
}

}  // namespace thornvale
