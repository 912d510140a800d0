// Whether the player could finish a running task now, with what they already hold. Read-only.
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/tips/red_tip_data.h"
#include "core/container.h"
#include "core/game.h"
#include "core/log.h"
#include "farm/crops/farm_event.h"
#include "farm/factory/factory_data_module.h"
#include "navigation/skip.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/expend_info.h"
#include "player/item_data_module.h"
#include "player/prop_info.h"
#include "player/row_costs.h"
#include "services/guide/guide_service.h"
#include "tables/Build.h"
#include "tables/Goods.h"
#include "tables/MainTask.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/handlers/task_kinds.h"
#include "world/world.h"

namespace thornvale::task_ready {
namespace {

constexpr int kEraBuilding = 800101;
constexpr int kCropPlot = 43050004;
constexpr int kRepairable = 2;

Ref<IBuildingDataModule> Buildings() { return GameApp::Resolve<IBuildingDataModule>(); }

// Reads the row column that the member pointer names as one number. A missing row or unreadable
// text gives none, which the callers turn into false, even those that use the number for nothing
// else.
std::optional<int> WholeNumber(const KindTaskHandler& handler,
                               std::string MainTask_Data::* column) {
  const Ref<MainTask_Data> row = handler.Row();
  return row ? TryParseInt((*row).*column) : std::nullopt;
}

// 0 stands for a task without targets; the callers then look up id 0 rather than stopping here.
int FirstTargetId(const KindTaskHandler& handler) {
  const auto first = handler.FirstTarget();
  return first ? first->first : 0;
}

// The first building that is in locked ground answers false, the first that `ready` passes true.
std::optional<bool> WalkBuildings(const KindTaskHandler& handler, const BuildingList& buildings,
                                  auto ready) {
  for (const Ref<BuildingData>& building : buildings) {
    // The fog test comes first, so a fogged building ends the walk even if a later one is ready.
    // No answer means that no building met either test, which lets UnlockBuild try a second list.
    if (handler.IscheckTaskBuildInFog(*building)) return false;
    if (ready(*building)) return true;
  }
  return std::nullopt;
}

}  // namespace

namespace {

// How many times the goods' costs are held; none when the goods cost nothing.
std::optional<int> TimesAffordable(const Goods_goods& goods) {
  std::optional<int> times;
  for (const PropInfo& cost : GetExpendInfoList(goods)) {
    // Costs below 1 are skipped, which also keeps the next line from dividing by zero. The
    // scarcest cost decides: 25 held at 10 each gives 2, 4 held at 3 each gives 1, so the goods
    // can be made once.
    if (cost.GetCount() < 1) continue;
    const int held = cost.GetCountHave() / cost.GetCount();
    times = times ? std::min(*times, held) : held;
  }
  return times;
}

bool MakesItem(const Goods_goods& goods, int item) {
  const std::optional<PropInfo> made = GetRewardInfo(goods);
  return made && made->GetPropId() == item;
}

// The buildings that give the item must all be unlocked, or it cannot be had.
bool SourcesUnlocked(int item) {
  for (const int cid : Skip::Helper()->GetSkipBuildingsCidByItemId(item)) {
    const Ref<BuildingData> building = Buildings()->GetBuildingByCid(cid, true);
    if (building && !building->GetUnlockExpend().GetLackAssets().empty()) return false;
  }
  return true;
}

// What can be made and what waits finished, counted from nothing: a factory that cannot make the
// item yet, its goods above the player's level, has none of it to give.
bool FactoryHasEnough(int item, int need) {
  Ref<Build_buliding> factory;
  if (!Skip::Helper()->GetIsBuildingByItemId(item, factory) || !factory) return false;
  int have = 0;
  for (const Ref<BuildingData>& building : Buildings()->GetBuildingsByCid(factory->bulidId)) {
    for (const Ref<Goods_goods>& goods : building->GetProduceGoods(true)) {
      if (!MakesItem(*goods, item)) continue;
      if (const std::optional<int> times = TimesAffordable(*goods)) have = *times;
    }
    if (have >= need) return true;
    for (const RedTipFactoryData& done :
         Injected<IFactoryDataModule>()->GetFullStateIdBySid(building->sid)) {
      // Each finished product adds one, and the search stops once the need is reached: in a single
      // factory with materials for 1 and a need of 3, the second finished one answers true.
      if (done.PropInfo_ && done.PropInfo_->GetPropId() == item && ++have >= need) return true;
    }
  }
  return false;
}

int RipeOnPlots(int item) {
  int ripe = 0;
  for (const Ref<BuildingData>& plot : Buildings()->GetBuildingsByCid(kCropPlot, false)) {
    // A plot without a farm event adds nothing. A ripe one adds its whole crop count, so two plots
    // with 2 and 3 of the item give 5.
    const Handle<FarmEvent> farm = FarmEvent::BySid(plot->sid);
    if (farm && farm->IsRipe() && farm->GetCropItemId() == item) ripe += farm->GetCropItemCount();
  }
  return ripe;
}

}  // namespace

bool GetItem(const KindTaskHandler& handler) {
  const std::optional<int> need = WholeNumber(handler, &MainTask_Data::TargetCount);
  if (!need) return false;
  const int item = FirstTargetId(handler);
  if (!SourcesUnlocked(item)) return false;
  // The two sources are weighed apart, not added: for a need of 5, 3 from the factories and 2 ripe
  // on the plots answer false. The plots are walked only when the factories fall short.
  return FactoryHasEnough(item, *need) || RipeOnPlots(item) >= *need;
}

bool CreateItem(const KindTaskHandler& handler) {
  // A running guide answers true before the row or the factories are looked at.
  if (Game::Guide()->HasGoingGuide()) return true;
  const std::optional<int> need = WholeNumber(handler, &MainTask_Data::TargetCount);
  if (!need) return false;
  const int item = FirstTargetId(handler);
  const int current = handler.GetCurrentCount(item);
  Ref<Build_buliding> factory;
  if (!Skip::Helper()->GetIsBuildingByItemId(item, factory) || !factory) return false;
  int made = 0;
  for (const Ref<BuildingData>& building : Buildings()->GetBuildingsByCid(factory->bulidId)) {
    for (const Ref<Goods_goods>& goods : building->GetProduceGoods(true)) {
      // Goods that need a higher level than this building has are left out, so the same goods may
      // count in one factory and not in another.
      if (!MakesItem(*goods, item) || goods->BuildILev > building->level) continue;
      if (const std::optional<int> times = TimesAffordable(*goods)) made = *times;
      // What is already counted goes towards the need: with 3 of 5 done, materials for 2 more are
      // enough.
      if (made + current >= *need) return true;
    }
  }
  return false;
}

bool BuildingUpgrade(const KindTaskHandler& handler) {
  const std::optional<int> cid = WholeNumber(handler, &MainTask_Data::TargetId);
  if (!cid) return false;
  // The era building has its own upgrade test and skips the walk with its fog check.
  if (*cid == kEraBuilding) return Injected<EraUpgradeImpl>()->EraUpgradable();
  return WalkBuildings(handler, Buildings()->GetBuildingsByCid(*cid, true),
                       [](const BuildingData& building) { return building.IsEnableToLevelUp(); })
      .value_or(false);
}

bool BuildLevelUpTo(const KindTaskHandler& handler) {
  if (!WholeNumber(handler, &MainTask_Data::TargetCount)) return false;
  for (const Ref<BuildingData>& building : Buildings()->GetBuildingsByCid(FirstTargetId(handler))) {
    // The first building able to level up decides alone, by whether it is in fog. Unlike in
    // WalkBuildings, a fogged building that cannot level up does not end the search.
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
  // The id is tried as a tag first. A definite answer, even a false from fog, is final; the same
  // number is looked up as a cid only when no tagged building decides.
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
  // The dearest building sets the energy for one collection: costs of 2 and 5 with a need of 3 ask
  // for 15.
  for (const auto& building : buildings) energy = std::max(energy, building->GetVitExpend());
  std::optional<AssetsEntry> asset;
  // The first non-empty unlock asset settles what is checked: an item is compared with the need by
  // number held, a currency or no asset falls through to the energy test, and other kinds answer
  // false.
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

// The building that guards the region can be unlocked with what is held.
bool UnlockTileMap(const KindTaskHandler& handler) {
  if (!WholeNumber(handler, &MainTask_Data::TargetCount)) return false;
  const int region = FirstTargetId(handler);
  const std::optional<Vec3i> cell = task_goto::RegionTagCell(region);
  const Handle<World> world = World::Current();
  // 0 covers a region without a cell, no current world and a cell for which the world gives 0; all
  // of them are logged and answer false.
  const int guard = cell && world ? world->GetBuildingId(*cell) : 0;
  if (guard == 0) {
    Log::Error("{0}.IsReadyToComplete() targetId:{1} buildingId:{2}", "UnlockTileMapHandler",
               region, guard);
    return false;
  }
  const auto enough = [](const Ref<BuildingData>& building) { return building->IsUnlockEnough(); };
  BuildingList guards = Buildings()->GetBuildingsByTagId(guard);
  // The id counts as a cid only when no building carries it as a tag. If both lists are empty,
  // any_of answers false.
  if (guards.empty()) guards = Buildings()->GetBuildingsByCid(guard);
  return std::ranges::any_of(guards, enough);
}

bool Order(const KindTaskHandler& handler) {
  std::optional<int> need = WholeNumber(handler, &MainTask_Data::TargetCount);
  if (!need) return false;
  // What is already counted is taken off: 5 asked and 3 done leave 2 orders that must be
  // completable now. Without a target the full count stands.
  if (const auto first = handler.FirstTarget()) *need -= handler.GetCurrentCount(first->first);
  const auto orders = GameApp::Resolve<OrderDataModule>();
  return orders && orders->GetCanCompletedOrderCount() >= *need;
}

}  // namespace thornvale::task_ready
