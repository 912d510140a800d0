#include <utility>

#include "core/class_registry.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

// The kinds that the tasks keep in TaskKinds, which lead to no one feature.
constexpr TaskType kHandled[] = {TaskType::Planting,
                                 TaskType::GetItem,
                                 TaskType::BossCompleted,
                                 TaskType::UnlockTileMap,
                                 TaskType::ElvesUpgrade,
                                 TaskType::ProcessedGoods,
                                 TaskType::Feed,
                                 TaskType::BuildBuilding,
                                 TaskType::Order,
                                 TaskType::Ruin,
                                 TaskType::PutoutFire,
                                 TaskType::BuildRoad,
                                 TaskType::UnlockBuild,
                                 TaskType::Population,
                                 TaskType::IslandFinished,
                                 TaskType::FindBuilding,
                                 TaskType::CollectType,
                                 TaskType::FeedOrder,
                                 TaskType::SatisfactionLevel,
                                 TaskType::BuildingUpgrade,
                                 TaskType::LinkBuildingRuin,
                                 TaskType::ShipOrder,
                                 TaskType::AskForTask,
                                 TaskType::InstanceFinished,
                                 TaskType::EnterInstance,
                                 TaskType::Achievement,
                                 TaskType::BeachItemTap,
                                 TaskType::CurrencyAdd,
                                 TaskType::CurrencyRemove,
                                 TaskType::ItemRemove,
                                 TaskType::Elves,
                                 TaskType::QuenloLibrary,
                                 TaskType::HeroUpgradeCount,
                                 TaskType::HeroUpgradeTarget,
                                 TaskType::HeroStarUpgradeCount,
                                 TaskType::HeroStarUpgradeTarget,
                                 TaskType::ChangedName,
                                 TaskType::CreateItem,
                                 TaskType::BuildLevelUpTo,
                                 TaskType::BuildingPackage,
                                 TaskType::BuildingMonster,
                                 TaskType::BuildingCollectRope,
                                 TaskType::GetBuild,
                                 TaskType::ClickBuilding,
                                 TaskType::VisitOther,
                                 TaskType::VisitLike,
                                 TaskType::VisitComment,
                                 TaskType::WatchAD,
                                 TaskType::SignAD,
                                 TaskType::OpenFrame,
                                 TaskType::MarketWilling,
                                 TaskType::ScrapsCollectType,
                                 TaskType::BuildGiftType,
                                 TaskType::EnteryActivity,
                                 TaskType::ActivityTimeLimit,
                                 TaskType::ActivityQuenLibraryScore,
                                 TaskType::ActivityQuenLibraryRanking,
                                 TaskType::HolidayPutBuilding,
                                 TaskType::OpenUIFinishTask,
                                 TaskType::ClickTaskIcon};

template <size_t... I>
void AddHandlers(ClassRegistry& registry, std::index_sequence<I...>) {
  (registry.AddAs<BaseTaskHandler, TaskKindHandler<kHandled[I]>>(EnumName(kHandled[I]) + "Handler"),
   ...);
}

}  // namespace

// Each kind's handler is known by the kind's name followed by "Handler"; the features add their
// own kinds.
void RegisterTaskHandlers(ClassRegistry& registry) {
  AddHandlers(registry, std::make_index_sequence<std::size(kHandled)>());
}

}  // namespace thornvale
