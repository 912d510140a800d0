#include "tasks/handlers/task_kinds.h"

#include <algorithm>
#include <stdexcept>

namespace thornvale {
namespace {

using T = TaskType;
using G = MainTaskGuideParam;
namespace count = task_counting;
namespace go = task_goto;
namespace ready = task_ready;

}  // namespace

const std::vector<TaskKind>& TaskKinds() {
  static const std::vector<TaskKind> kinds = {
      {T::Planting, count::AddAmount, go::Planting, nullptr, G::Farm},
      {T::GetItem, count::AddAmount, go::GetItem, ready::GetItem},
      {T::ExploreStart, count::AddOne, go::HudArrow},
      {T::ExploreCompleted, count::AddOne, go::HudArrow},
      {T::BossCompleted, count::MarkDone, go::BossFight},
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
      {T::Population, count::NotCounted, go::PopulationHouse, nullptr, G::BuildingStore},
      {T::IslandFinished, count::AnyOrThis, go::IslandBoat},
      {T::FindBuilding, nullptr, go::FindBuilding},
      {T::CollectType, nullptr, go::CollectType, ready::CollectType},
      {T::FeedOrder, nullptr, go::PopulationHouse},
      {T::SatisfactionLevel, nullptr, go::Satisfaction},
      {T::BuildingUpgrade, nullptr, go::StandingBuilding, ready::BuildingUpgrade,
       G::BuildingUpgrade},
      {T::LinkBuildingRuin, nullptr, go::LinkBuildingRuin},
      {T::ShipOrder, nullptr, go::ShipOrder},
      {T::AskForTask, nullptr, go::ElvesAsking},
      {T::InstanceFinished, nullptr, go::InstanceFinished},
      {T::MergeGameTask, nullptr, go::MergeGame},
      {T::MineTask, nullptr, go::Mine},
      {T::BalloonFinished, count::AddOne, go::Balloon},
      {T::EnterInstance, nullptr, go::Islands},
      {T::Achievement, nullptr, go::EraBuilding, nullptr, G::Achievement},
      {T::BeachItemTap, nullptr, go::BeachItem},
      {T::CurrencyAdd, nullptr, go::CurrencyAdd, nullptr, G::None, nullptr, go::OffersCurrencyGoTo},
      {T::CurrencyRemove},
      {T::ItemRemove, nullptr, go::ItemRemove},
      {T::Elves, nullptr, go::Elves},
      {T::QuenloLibrary, nullptr, go::Library},
      {T::HeroUpgradeCount, nullptr, go::Heroes},
      {T::HeroUpgradeTarget, nullptr, go::Heroes},
      {T::HeroStarUpgradeCount, nullptr, go::Heroes},
      {T::HeroStarUpgradeTarget, nullptr, go::HeroStars},
      {T::ChangedName, nullptr, go::EraBuilding},
      {T::CreateItem, nullptr, go::CreateItem, ready::CreateItem},
      {T::BuildLevelUpTo, nullptr, go::LevelUpTo, ready::BuildLevelUpTo, G::BuildingUpgrade},
      {T::BuildingPackage, nullptr, go::FromStorage},
      {T::BuildingMonster, nullptr, go::BuildingMonster},
      {T::BuildingCollectRope, nullptr, go::BuildingCollectRope},
      {T::GetBuild, nullptr, go::DuplicateReward},
      {T::ClickBuilding, count::AddOne, go::ClickBuilding},
      {T::VisitOther, nullptr, go::Nowhere},
      {T::VisitLike, nullptr, go::Nowhere},
      {T::VisitComment, nullptr, go::Nowhere},
      {T::WatchAD, nullptr, go::WatchAd},
      {T::SignAD, nullptr, go::SignAd},
      {T::OpenFrame, count::ViewOpened, go::ViewKey},
      {T::SiKuLaTask, nullptr, go::Scura},
      {T::MarketWilling, nullptr, go::Market},
      {T::ScrapsCollectType, nullptr, go::CollectType, ready::CollectType},
      {T::BuildGiftType, nullptr, go::StandingBuilding},
      {T::EnteryActivity, nullptr, go::Nowhere},
      {T::ActivityTimeLimit, nullptr, go::EntryOfInstance},
      {T::ActivityFishType, nullptr, go::FishGroup},
      {T::ActivityFishCount, nullptr, go::FishGroup},
      {T::ActivityFishByOne, nullptr, go::FishGroup},
      {T::ActivityQuenLibraryScore, nullptr, go::LibraryScore},
      {T::ActivityQuenLibraryRanking, nullptr, go::LibraryScore},
      {T::HolidayPutBuilding, count::LengthOnly, go::FromStorage},
      {T::OpenRankUI, count::LengthOnly, go::RankingActivity},
      {T::OpenUIFinishTask, count::LengthOnly, go::ViewKey},
      {T::ClickTaskIcon, count::AddOne, go::TaskIcon},
  };
  return kinds;
}

KindTaskHandler::KindTaskHandler(TaskType type) {
  const auto& kinds = TaskKinds();
  const auto found = std::ranges::find(kinds, type, &TaskKind::type);
  if (found == kinds.end()) throw std::invalid_argument("no handler for " + EnumName(type));
  _kind = &*found;
  _hasCanGoto = _kind->goTo != nullptr;
}

bool KindTaskHandler::HasCanGoto() const {
  if (_kind->offersGoTo) return _kind->offersGoTo(*this);
  return _hasCanGoto;
}

bool KindTaskHandler::GotoTip(int id) { return _kind->goTo && _kind->goTo(*this, id); }

bool KindTaskHandler::IsReadyToComplete() const { return _kind->ready && _kind->ready(*this); }

std::pair<MainTaskGuideParam, int> KindTaskHandler::CacheGuideParam() const {
  return {_kind->hint, _kind->hintValue ? _kind->hintValue(*this) : 0};
}

void KindTaskHandler::DoTrigger(const std::vector<Payload>& params) {
  if (_kind->counting) _kind->counting(*this, params);
}

std::optional<std::pair<int, int>> KindTaskHandler::FirstTarget() const {
  const Ref<MainTask>& task = Task();
  if (!task || task->TotalCount().empty()) return std::nullopt;
  return *task->TotalCount().begin();
}

}  // namespace thornvale
