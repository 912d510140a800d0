/*
 * Registers one handler class for each task kind in a compile-time list. RegisterTaskHandlers
 * makes an index sequence as long as the list, and AddHandlers expands it into one AddAs call per
 * entry, which ties TaskKindHandler of that kind to BaseTaskHandler under a name built from the
 * kind. To support another kind here it is enough to add it to the list, as long as
 * TaskKindHandler can be instantiated for it.
 */
#include <utility>

#include "core/class_registry.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

// The kinds that the tasks keep in TaskKinds, which lead to no one feature.
constexpr TaskType kHandled[] = {TaskType::Planting,
                                 TaskType::GetItem,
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
                                 TaskType::FindBuilding,
                                 TaskType::CollectType,
                                 TaskType::FeedOrder,
                                 TaskType::SatisfactionLevel,
                                 TaskType::BuildingUpgrade,
                                 TaskType::LinkBuildingRuin,
                                 TaskType::ShipOrder,
                                 TaskType::AskForTask,
                                 TaskType::Achievement,
                                 TaskType::BeachItemTap,
                                 TaskType::CurrencyAdd,
                                 TaskType::CurrencyRemove,
                                 TaskType::ItemRemove,
                                 TaskType::Elves,
                                 TaskType::ChangedName,
                                 TaskType::CreateItem,
                                 TaskType::BuildLevelUpTo,
                                 TaskType::BuildingPackage,
                                 TaskType::BuildingCollectRope,
                                 TaskType::ClickBuilding,
                                 TaskType::VisitOther,
                                 TaskType::VisitLike,
                                 TaskType::VisitComment,
                                 TaskType::OpenFrame,
                                 TaskType::MarketWilling,
                                 TaskType::ScrapsCollectType,
                                 TaskType::BuildGiftType,
                                 TaskType::EnteryActivity,
                                 TaskType::HolidayPutBuilding,
                                 TaskType::OpenUIFinishTask,
                                 TaskType::ClickTaskIcon};

// The kind is a template argument and so must be a constant, which is why the list is constexpr
// and a pack of indices stands in for a run-time loop. The comma fold makes the calls in the
// list's order: index 0 is Planting and is registered as "PlantingHandler". The name comes from
// the enumerator, so renaming one also changes the name under which its handler is found.
template <size_t... I>
void AddHandlers(ClassRegistry& registry, std::index_sequence<I...>) {
  (registry.AddAs<BaseTaskHandler, TaskKindHandler<kHandled[I]>>(EnumName(kHandled[I]) + "Handler"),
   ...);
}

}  // namespace

// Each kind's handler is known by the kind's name followed by "Handler"; the features add their
// own kinds.
void RegisterTaskHandlers(ClassRegistry& registry) {
  // The length is taken from the list at compile time, so no count has to be kept in step with it.
  AddHandlers(registry, std::make_index_sequence<std::size(kHandled)>());
}

}  // namespace thornvale
