// Whether the player could finish a running task now, with what they already hold. Read-only.
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/red/mine_red_manager.h"
#include "core/container.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/expend_info.h"
#include "player/item_data_module.h"
#include "tables/MainTask.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale::task_ready {
namespace {

constexpr int kEraBuilding = 800101;
constexpr int kRepairable = 2;

Ref<IBuildingDataModule> Buildings() { return GameApp::Resolve<IBuildingDataModule>(); }

std::optional<int> WholeNumber(const KindTaskHandler& handler,
                               std::string MainTask_Data::* column) {
  const Ref<MainTask_Data> row = handler.Row();
  return row ? TryParseInt((*row).*column) : std::nullopt;
}

int FirstTargetId(const KindTaskHandler& handler) {
  const auto first = handler.FirstTarget();
  return first ? first->first : 0;
}

// The first building that is in locked ground answers false, the first that `ready` passes true.
std::optional<bool> WalkBuildings(const KindTaskHandler& handler, const BuildingList& buildings,
                                  auto ready) {
  for (const Ref<BuildingData>& building : buildings) {
    if (handler.IscheckTaskBuildInFog(*building)) return false;
    if (ready(*building)) return true;
  }
  return std::nullopt;
}

}  // namespace

bool BuildingUpgrade(const KindTaskHandler& handler) {
  const std::optional<int> cid = WholeNumber(handler, &MainTask_Data::TargetId);
  if (!cid) return false;
  if (*cid == kEraBuilding) return Injected<EraUpgradeImpl>()->EraUpgradable();
  return WalkBuildings(handler, Buildings()->GetBuildingsByCid(*cid, true),
                       [](const BuildingData& building) { return building.IsEnableToLevelUp(); })
      .value_or(false);
}

bool BuildLevelUpTo(const KindTaskHandler& handler) {
  if (!WholeNumber(handler, &MainTask_Data::TargetCount)) return false;
  for (const Ref<BuildingData>& building : Buildings()->GetBuildingsByCid(FirstTargetId(handler))) {
    if (building->IsEnableToLevelUp()) return !handler.IscheckTaskBuildInFog(*building);
  }
  return false;
}

bool UnlockBuild(const KindTaskHandler& handler) {
  if (!WholeNumber(handler, &MainTask_Data::TargetCount)) return false;
  const int tag = FirstTargetId(handler);
  const auto affordable = [](const BuildingData& building) {
    return building.GetUnlockExpend().IsEnough();
  };
  const auto buildings = Buildings();
  if (const auto byTag = WalkBuildings(handler, buildings->GetBuildingsByTagId(tag), affordable)) {
    return *byTag;
  }
  return WalkBuildings(handler, buildings->GetBuildingsByCid(tag), affordable).value_or(false);
}

bool Ruin(const KindTaskHandler& handler) {
  const Ref<BuildingModel> model = BuildingUtils::GetModelPosByCid(FirstTargetId(handler));
  return model && MineRedManager::BaseBuildingHasRedItem(model->sid) == kRepairable;
}

// The whole of what is asked, not what is left of it.
bool CollectType(const KindTaskHandler& handler) {
  const std::optional<int> need = WholeNumber(handler, &MainTask_Data::TargetCount);
  if (!need) return false;
  const BuildingList buildings = Buildings()->GetBuildingsByTagId(FirstTargetId(handler));
  int energy = 0;
  for (const auto& building : buildings) energy = std::max(energy, building->GetVitExpend());
  std::optional<AssetsEntry> asset;
  for (const auto& building : buildings) {
    const AssetsEntry unlock = building->GetUnlockAsset();
    if (unlock == AssetsEntry{}) continue;
    asset = unlock;
    break;
  }
  if (asset && asset->type == AssetsType::Item) {
    return Injected<IItemDataModule>()->getItemNumById(asset->id) >= *need;
  }
  if (asset && asset->type != AssetsType::Currency) return false;
  return Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Vi) >= energy * *need;
}

bool Order(const KindTaskHandler& handler) {
  std::optional<int> need = WholeNumber(handler, &MainTask_Data::TargetCount);
  if (!need) return false;
  if (const auto first = handler.FirstTarget()) *need -= handler.GetCurrentCount(first->first);
  const auto orders = GameApp::Resolve<OrderDataModule>();
  return orders && orders->GetCanCompletedOrderCount() >= *need;
}

}  // namespace thornvale::task_ready
