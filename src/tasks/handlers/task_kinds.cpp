/*
 * Keeps a table of task kinds, one row per task type, and a handler that acts by following its
 * row. A row holds function pointers for counting, go-to, readiness and hints, so the handler's
 * overrides mostly test a pointer and call through it. The constructor fills in the shared rows,
 * and features add theirs through AddTaskKind. A row has to be in the table before a handler of
 * its type is constructed, because the handler looks it up once and keeps the pointer.
 */
#include "tasks/handlers/task_kinds.h"

#include <initializer_list>
#include <stdexcept>

namespace thornvale {
namespace {

using T = TaskType;
using G = MainTaskGuideParam;
namespace count = task_counting;
namespace go = task_goto;
namespace ready = task_ready;

}  // namespace

TaskKinds::TaskKinds() {
  // Fields are matched by position: type, counting, goTo, ready, hint, hintValue, offersGoTo,
  // name. Trailing fields left out keep their defaults, but one in the middle needs a placeholder:
  // CurrencyAdd writes nullptr, G::None and nullptr for ready, hint and hintValue to reach
  // offersGoTo.
  for (const TaskKind& kind : std::initializer_list<TaskKind>{
           {T::Planting, count::AddAmount, go::Planting, nullptr, G::Farm},
           // A harvest's go-to leaves its crop for the seeds of the plot that it leads to, once its
           // arrow has gone: the seeds' hand went to the crop of another task.
           {T::GetItem, count::AddAmount, go::GetItem, ready::GetItem, G::Farm},
           {T::UnlockTileMap, count::MarkDone, go::UnlockTileMap, ready::UnlockTileMap},
           {T::ElvesUpgrade, count::AddOne, go::Elfs},
           {T::ProcessedGoods, count::AddOne, go::ProcessedGoods, nullptr, G::Plant},
           {T::Feed, count::AddOne, go::Feed},
           {T::BuildBuilding, count::AddOne, go::BuildBuilding, nullptr, G::BuildingStore},
           {T::Order, count::OrderDelivered, go::Order, ready::Order},
           {T::Ruin, count::FirstTargetZero, go::StandingBuilding, ready::Ruin, G::BuildingStore},
           {T::PutoutFire, count::FirstTargetZero, go::FireBuilding},
           {T::BuildRoad, count::AddAmount, go::BuildRoad},
           {T::UnlockBuild, count::AddOne, go::UnlockBuild, ready::UnlockBuild},
           {T::Population, count::NotCounted, go::PopulationHouse, nullptr, G::BuildingStore,
            go::HouseToBuild},
           {T::FindBuilding, nullptr, go::FindBuilding},
           {T::CollectType, nullptr, go::CollectType, ready::CollectType},
           {T::FeedOrder, nullptr, go::HousingRuin},
           {T::SatisfactionLevel, nullptr, go::Satisfaction},
           {T::BuildingUpgrade, nullptr, go::StandingBuilding, ready::BuildingUpgrade,
            G::BuildingUpgrade},
           {T::LinkBuildingRuin, nullptr, go::LinkBuildingRuin},
           {T::ShipOrder, nullptr, go::ShipOrder},
           {T::AskForTask, nullptr, go::ElvesAsking},
           {T::Achievement, nullptr, go::EraBuilding, nullptr, G::Achievement},
           {T::BeachItemTap, nullptr, go::BeachItem},
           {T::CurrencyAdd, nullptr, go::CurrencyAdd, nullptr, G::None, nullptr,
            go::OffersCurrencyGoTo},
           {T::CurrencyRemove},
           {T::ItemRemove, nullptr, go::ItemRemove},
           {T::Elves, nullptr, go::Elves},
           {T::ChangedName, nullptr, go::EraBuilding},
           {T::CreateItem, nullptr, go::CreateItem, ready::CreateItem},
           {T::BuildLevelUpTo, nullptr, go::LevelUpTo, ready::BuildLevelUpTo, G::BuildingUpgrade},
           {T::BuildingPackage, nullptr, go::FromStorage},
           {T::BuildingCollectRope, nullptr, go::BuildingCollectRope},
           {T::ClickBuilding, count::AddOne, go::ClickBuilding},
           {T::VisitOther, nullptr, go::Nowhere},
           {T::VisitLike, nullptr, go::Nowhere},
           {T::VisitComment, nullptr, go::Nowhere},
           {T::OpenFrame, count::ViewOpened, go::ViewKey},
           {T::MarketWilling, nullptr, go::Market},
           {T::ScrapsCollectType, nullptr, go::CollectType, ready::CollectType},
           {T::BuildGiftType, nullptr, go::StandingBuilding},
           {T::EnteryActivity, nullptr, go::Nowhere},
           {T::HolidayPutBuilding, count::LengthOnly, go::FromStorage},
           {T::OpenUIFinishTask, count::LengthOnly, go::ViewKey},
           {T::ClickTaskIcon, count::AddOne, go::TaskIcon},
       })
    Add(kind);
}

void TaskKinds::Add(const TaskKind& kind) {
  if (kind.type == TaskType::None) throw std::invalid_argument("a task kind needs its type");
  // emplace leaves an existing row untouched, so the first kind added stays in force. The name in
  // the message therefore comes from that first row, not from the rejected one.
  if (!_kinds.emplace(kind.type, kind).second)
    throw std::invalid_argument("a second task kind " + HandlerName(kind.type));
}

const TaskKind* TaskKinds::Find(TaskType type) const {
  const auto found = _kinds.find(type);
  // The pointer is to the map's own row. Map nodes do not move when others are inserted, so
  // handlers can hold it while features go on adding kinds.
  return found == _kinds.end() ? nullptr : &found->second;
}

std::string TaskKinds::HandlerName(TaskType type) const {
  const TaskKind* kind = Find(type);
  // A type without a row, or whose row has no name, falls back to the enum's name: Planting gives
  // EnumName(T::Planting) followed by "Handler".
  return (kind && kind->name ? std::string(kind->name) : EnumName(type)) + "Handler";
}

KindTaskHandler::KindTaskHandler(TaskType type) {
  _kind = TaskKinds::Instance().Find(type);
  if (!_kind) throw std::invalid_argument("no handler for " + EnumName(type));
  _hasCanGoto = _kind->goTo != nullptr;
}

bool KindTaskHandler::HasCanGoto() const {
  // The row's own test overrides the mere presence of a go-to, so the answer for CurrencyAdd can
  // differ from task to task.
  if (_kind->offersGoTo) return _kind->offersGoTo(*this);
  return _hasCanGoto;
}

bool KindTaskHandler::GotoTip(int id) {
  // Leaves before the glide is stopped, so a kind without a go-to, such as CurrencyRemove, does
  // not disturb the camera.
  if (!_kind->goTo) return false;
  task_goto::StopTheSwipesGlide();
  return _kind->goTo(*this, id);
}

bool KindTaskHandler::IsReadyToComplete() const { return _kind->ready && _kind->ready(*this); }

std::pair<MainTaskGuideParam, int> KindTaskHandler::CacheGuideParam() const {
  // Planting yields Farm with 0, while Population yields BuildingStore with whatever HouseToBuild
  // returns for this handler.
  return {_kind->hint, _kind->hintValue ? _kind->hintValue(*this) : 0};
}

void KindTaskHandler::DoTrigger(const std::vector<Payload>& params) {
  // Events for a row without a counting rule, such as FindBuilding, change nothing here.
  if (_kind->counting) _kind->counting(*this, params);
}

std::optional<std::pair<int, int>> KindTaskHandler::FirstTarget() const {
  const Ref<MainTask>& task = Task();
  // Both checks must come before the dereference of begin(), which is invalid on an empty
  // collection. Callers have to handle nullopt.
  if (!task || task->TotalCount().empty()) return std::nullopt;
  return *task->TotalCount().begin();
}

}  // namespace thornvale
