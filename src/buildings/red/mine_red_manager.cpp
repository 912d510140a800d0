/*
 * Works out, from the player's level, goods, tasks and repairs, what the bubble over a building
 * shows. Each public function takes a sid and returns a count, a yes or no as 1 or 0, or one of
 * the states kMarked, kLacking and kCovered. The two material checks share OutstandingMaterials,
 * and the repair check goes through the state of the repair, its lock and its tasks before it
 * compares costs. The answers are computed afresh on each call; FactoryHasUPLev also changes the
 * scene.
 */
#include "buildings/red/mine_red_manager.h"

#include <algorithm>

#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/factory/factory_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "instances/instance_data_module.h"
#include "orders/feed_order.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tables/GroundLock.h"
#include "tables/Item.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/main_task_module.h"
#include "ui/effects/spine_tools.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"
#include "world/regions/unlock_util.h"

// The buildings that produce, trade, or wait for an upgrade or a repair.
namespace thornvale::MineRedManager {
namespace {

using UnlockConst::UnlockID;

constexpr int kUnrepairedCottageCid = 800001;
// Of a repair record whose materials are still being handed in.
constexpr int kHandingIn = 3;

Ref<BuildingData> BuildingOf(const std::string& sid) {
  return BuildingDataModule()->GetBuildingBySid(sid);
}
Ref<UserData> Player() { return Injected<IUserDataModule>()->GetSelfUser(); }

// Asset types other than currency and item count as 0 held, so a cost of such a type with a
// positive count is never met.
int Held(const AssetsEntry& entry) {
  if (entry.type == AssetsType::Currency) return Game::DataCurrency()->GetCurrencyNum(entry.id);
  return entry.type == AssetsType::Item ? Game::DataItem()->getItemNumById(entry.id) : 0;
}

// What the building's next level still asks for; absent while the player cannot start on it.
std::optional<std::vector<AssetsEntry>> OutstandingMaterials(const std::string& sid) {
  // Absent and empty mean different things to the callers: absent says that no upgrade can be
  // started, empty that nothing is left to hand in. Outside the major city scene it is absent for
  // each building.
  const auto building = Utility::IsMajorCityScene() ? BuildingOf(sid) : nullptr;
  if (!building) return std::nullopt;
  const auto row = BuildUpdate_data::Get(building->UpgradeRowId());
  // A NextId below 1 marks the last level.
  if (!row || row->NextId < 1 || Player()->Level < row->NeedPeoLev) return std::nullopt;
  // While its upgrade is being built, the next level is on its way and asks for nothing more.
  const auto upgrades = Injected<BuildingUpdataDataModuleImp>();
  if (upgrades->IsInUpgrade(sid)) return std::nullopt;
  std::vector<AssetsEntry> materials = CoverToMultassetsT(row->StuffList);
  if (const auto upgrade = upgrades->Get(sid)) {
    // What has been handed in is dropped from the list by its id, whatever the amount.
    std::erase_if(materials,
                  [&](const AssetsEntry& entry) { return upgrade->ContainAssets(entry.id); });
  }
  return materials;
}

bool IsNewGoodsOf(const Goods_goods& goods, int factoryCid, int expLevel) {
  // The level must match exactly, so goods from earlier levels are no longer new. A taskId below 1
  // means that no task is needed.
  if (goods.PeoLev != expLevel) return false;
  if (goods.taskId >= 1 && !Injected<IMainTaskModule>()->IsCompleteTask(goods.taskId)) return false;
  const std::optional<PropInfo> reward = GetRewardInfo(goods);
  if (!reward || reward->GetAssetType() != AssetsType::Item) return false;
  const auto maker = Injected<IFactoryDataModule>()->GetBuildCidByItemid(reward->GetPropId());
  return maker && maker->bulidId == factoryCid;
}

// True unless a lock point of the current instance lies at the building's position with a task
// still open. In a list such as "12|x|15" the piece that is no number is passed over, and 12 and
// 15 must be complete.
bool LockPointTasksAreDone(const BuildingData& building) {
  const auto point = Injected<BuildingDataModuleImpl>()->GetSpecialPoint(building.x, building.y);
  if (!point || point->InstanceId != Injected<IInstanceDataModule>()->InstanceId()) return true;
  return std::ranges::all_of(Split(point->Task, '|'), [](const std::string& text) {
    const std::optional<int> task = TryParseInt(text);
    return !task || Injected<IMainTaskModule>()->IsCompleteTask(*task);
  });
}

// Submitted assets count only while the repair is in the handing-in state.
bool hasSubmit(const std::string& sid, int itemId) {
  const auto repair = Injected<IRepairBuildingDataModule>()->Get(sid);
  return repair && repair->buildingState == kHandingIn &&
         std::ranges::any_of(repair->assets,
                             [itemId](const auto& asset) { return asset->AssetsCid == itemId; });
}

// Currency is compared as it stands, while an item's count is first recalculated from the lock row
// and the level if there is a lock row.
bool CoversRepairCost(const AssetsEntry& cost, const Ref<BuildingLock_tile>& lock, int level) {
  if (cost.type == AssetsType::Currency) return Held(cost) >= cost.count;
  const auto items = Game::DataItem();
  return items->IsEnough(
      cost.id, lock ? items->CaculateNeedNumByUnlockParams(cost.count, lock, level) : cost.count);
}

}  // namespace

int HasRed(const std::string&) { return 0; }
int TransmitSceneRed(const std::string&) { return 1; }

int EraUpgradeRedNum(const std::string& sid) {
  Log::Debug("era upgrade red num:{0}", sid);
  const auto building = BuildingOf(sid);
  if (!building) return 0;
  if (building->cid == kUnrepairedCottageCid) return FactoryHasUPLev(sid);
  // Takes no sid, so the answer does not depend on which building asked.
  return Injected<EraUpgradeImpl>()->EraUpgradable();
}

// Not a plain query: it also shows or hides the marker and starts its looping clip. Calling it
// again is what brings the marker up to date after a change.
int FactoryHasUPLev(const std::string& sid) {
  const auto building = BuildingUtils::GetBuildingEventBySid(sid);
  if (!building) return 0;
  const bool upgradable = CanUpgradeNow(building->GetModel());
  const Handle<Node> marker = building->Find("Buildspot");
  SelfSetActive(marker, upgradable);
  if (marker && upgradable) SpineTools::Play(marker, "animation", true);
  return upgradable;
}

bool CanUpgradeNow(const Ref<BuildingModel>& model) {
  const auto row = model ? BuildUpdate_data::Get(model->UpgradeRowId()) : nullptr;
  return row && BuildingUpdateUtils::GetBuildingUpdateState(row).state ==
                    BuildingUpdateUtils::BuildingUpdateState::Updata;
}

int FactoryHasRedItem(const std::string& sid) {
  const Injected<IFactoryDataModule> factories;
  // The mark takes precedence over the number, so full slots are not counted while it is set.
  return factories->isMarkTip(sid) ? kMarked : std::ssize(factories->GetFullStateIdBySid(sid));
}

int CowHasRedItem(const std::string& sid) {
  const Injected<IFeedCowDataModule> pastures;
  return pastures->isMarkTip(sid) ? kMarked : std::ssize(pastures->GetFullStateIdBySid(sid));
}

int FactoryHasTip(const std::string& sid) {
  const auto factory = BuildingOf(sid);
  if (!factory) return 0;
  const int level = Player()->ExpLevel;
  // Once the key is stored, the tip stays away for this factory until the player's level changes
  // and with it the key.
  if (Game::Storage()->UserHas(NewGoodsTipKey(sid, level))) return 0;
  return std::ranges::any_of(Goods_goods::All(), [&](const auto& goods) {
    return IsNewGoodsOf(*goods, factory->cid, level);
  });
}

// For sid "7" and level 12 the key is "7+Main.Farm.TipLock+12". Changing any part of the format
// would make tips already seen appear again.
std::string NewGoodsTipKey(const std::string& sid, int expLevel) {
  return Format("{0}+{1}+{2}", sid, RedConst::farm_Tip_Lock, expLevel);
}

int WarehouseHasRedItem(const std::string& sid) {
  const auto materials = OutstandingMaterials(sid);
  const auto isHeld = [](const AssetsEntry& entry) { return Held(entry) >= entry.count; };
  // all_of is true for an empty list, so a building whose materials have all been handed in is
  // covered.
  return materials && std::ranges::all_of(*materials, isHeld) ? kCovered : 0;
}

// Asks for one material that could be handed in now and takes up warehouse room. Unlike the check
// above, an empty list gives 0, since any_of finds nothing.
int ArchitectureUpLv_SingleMa(const std::string& sid) {
  const auto materials = OutstandingMaterials(sid);
  const auto freesRoom = [](const AssetsEntry& entry) {
    if (entry.type != AssetsType::Item || Held(entry) < entry.count) return false;
    const auto item = Item_items::Get(entry.id);
    return item && item->isWareHouseCount >= 1;
  };
  return materials && std::ranges::any_of(*materials, freesRoom) ? kCovered : 0;
}

int PeopleHouseHasRedItem(const std::string& sid) {
  // This is a state, not a count, so renumbering the enum would change what the bubble receives.
  return static_cast<int>(Injected<IFeedOrderImp>()->GetFeedOrderState(sid));
}

int BaseBuildingHasRedItem(const std::string& sid) {
  const auto repair = Injected<IRepairBuildingDataModule>()->Get(sid);
  // No repair record means that nothing has been handed in yet, so the check goes on; a record in
  // another state has nothing to ask for.
  if (repair && repair->buildingState != kHandingIn) return 0;
  const auto building = BuildingOf(sid);
  const BuildingLockCfg& locks = BuildingLockCfg::Instance();
  if (!building || !locks.IsCanRepairOrClearBuilding(building->cid, sid, false)) return 0;
  if (!LockPointTasksAreDone(*building)) return 0;

  const auto lock = locks.GetById(building->cid);
  // The building's own costs win over those of the lock row, which are read only when the former
  // are empty.
  std::string costs = building->BuildingRepair;
  if (costs.empty()) {
    if (!lock || lock->type == static_cast<int>(BuildingLockType::Currency)) return 0;
    costs = lock->OnSceneBuildingRepairExpend;
  }
  for (const AssetsEntry& cost : CoverToMultassetsT(costs)) {
    // One cost that is neither submitted nor covered settles the answer, so the rest are not
    // looked at.
    if (!hasSubmit(sid, cost.id) && !CoversRepairCost(cost, lock, building->level)) return kLacking;
  }
  return kCovered;
}

}  // namespace thornvale::MineRedManager
