/*
 * Takes the player to a building, or to the store when none can be pointed at. By cid,
 * SkipToBuilding tries the building, then the lock buildings of its repair chain, then the store,
 * which opens only if the caller allows it and FeaturesView is open. By sid it glides to that one
 * building. SkipToFarmStore looks for an offer under the id itself, then under the start of its
 * repair chain.
 */
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "engine/base/run_local.h"
#include "farm/store/skip_farm_store_data.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/BuildingLock.h"
#include "tables/FarmStore.h"
#include "ui/ui_service.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr char kBuildingShop[] = "FeaturesView";
constexpr char kFarmStoreView[] = "FarmStoreView";
constexpr int kBuildButton = -5;

// The building cids visited by one walk back along a repair chain.
std::vector<int>& VisitedIds() {
  // Shared by all steps of the recursion. A new walk must start with it empty, or an id left from
  // the last one would end it early.
  static constinit engine::RunLocal<std::vector<int>> ids;
  return *ids;
}

bool ArrowTo(int cid) {
  return ArrowHelper::Handle_To_Ground_Only(cid, ArrowSetting::BuildingSetting(0), true, false);
}

bool IsBuildingShopOpen() { return Game::UI()->IsOpened(kBuildingShop); }

}  // namespace

bool SkipHelper::SkipToBuildingShop(int cid, bool isNeedToBuildingShop) {
  if (!isNeedToBuildingShop || !IsBuildingShopOpen()) return false;
  SkipToFarmStore(cid);
  return true;
}

bool SkipHelper::SkipToBuilding(int cid, bool isNeedToBuildingShop) {
  const auto buildings = Injected<IBuildingDataModule>();
  if (buildings->IsHaveBuilding(cid, true)) return ArrowTo(cid);
  // A cid with its own lock row is used as it is; otherwise the lock building repaired into it is
  // looked up, and a result below 1 counts as none.
  const int base =
      BuildingLock_tile::Get(cid) ? cid : BuildingLockCfg::Instance().GetCidByRepairedCid(cid);
  if (base < 1) return SkipToBuildingShop(cid, isNeedToBuildingShop);
  const RepairChain link = buildings->IsLinkBuilding(base);
  if (link.linked) {
    // ArrowTo acts as well as answers, so any_of must stop at the first success.
    if (std::ranges::any_of(link.chain, ArrowTo)) return true;
    if (!isNeedToBuildingShop || !IsBuildingShopOpen()) return false;
    Game::UI()->DisplayHud(true);
    SkipToFarmStore(cid);
    return true;
  }
  if (ArrowTo(base)) return true;
  // A building that no lock building stands for is offered in the store all the same.
  const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(base);
  if (lock && lock->repairBuild > 0 && ArrowTo(lock->repairBuild)) return true;
  return SkipToBuildingShop(cid, isNeedToBuildingShop);
}

bool SkipHelper::SkipToBuilding(int cid, bool isNeedToBuildingShop, int) {
  return SkipToBuilding(cid, isNeedToBuildingShop);
}

bool SkipHelper::SkipToBuilding(const std::string& buildingSid, bool isTapPos) {
  const Ref<BuildingData> building = Injected<IBuildingDataModule>()->GetBuilding(buildingSid);
  // Cell 0,0 counts as not placed.
  if (!building || (building->x == 0 && building->y == 0)) return false;
  const Vec3 centre = BuildingUtils::GetBuildingCenterWorldPos(building->Cell(), building->cid);
  skip_moves::GlideTo(centre, {kNoOwner, [centre, isTapPos] {
                                 if (!isTapPos) return;
                                 if (const auto controller = WorldController::Instance())
                                   controller->OnTap(centre);
                               }});
  return true;
}

void SkipHelper::SkipToFarmStore(int id) {
  Ref<FarmStore_Level> offer = FarmStore_Level::Get(id);
  if (!offer) {
    VisitedIds().clear();
    const int original = GetOriginalBuildingId(id);
    // If the walk ends on the same id, a second lookup would only miss again.
    if (original != id) offer = FarmStore_Level::Get(original);
    if (!offer) {
      ArrowHelper::Handle_To_UI_Only(kBuildingShop, kBuildButton,
                                     ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
      return;
    }
  }
  OpenView(kFarmStoreView, SkipFarmStoreData(offer->tab, offer->ID, offer));
}

Task<> SkipHelper::ArrowGuide(std::string uikey, int index) {
  // `uikey` is a by-value parameter so that the coroutine still owns the text after this wait.
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only(uikey, index,
                                 ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
}

int SkipHelper::GetOriginalBuildingId(int id) {
  std::vector<int>& ids = VisitedIds();
  // A repeated id means the table loops; returning it ends the recursion.
  if (std::ranges::find(ids, id) != ids.end()) return id;
  ids.push_back(id);
  for (const auto& row : BuildingLock_tile::All()) {
    // If 10 is repaired into 20 and 20 into 30, id 30 leads to 20 and then to 10, which is
    // returned because no row is repaired into it.
    if (row->repairBuild == id) return GetOriginalBuildingId(row->ID);
  }
  return id;
}

}  // namespace thornvale
