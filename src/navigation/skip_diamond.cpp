/*
 * Leads the player to places that spend diamonds or pay them out. Spending goes through a
 * registered handler, production buildings, or, for SkipToConsumeDi, a locked slot or a ruin task,
 * depending on whether the current instance has the major city. Earning tries the Scura stage
 * rewards, then the registered prize pages, then something to collect on the map. Registered
 * functions are kept in run-local state and must be added before the jump that should use them.
 */
#include <algorithm>
#include <vector>

#include "activities/scura/time_limit_activity_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "farm/factory/factory_data_module.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/MainTask.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kGoldKey = 43013026;
constexpr int kGoldKeysOffered = 5;
constexpr int kDiamondItem = 2;

// Takes the list's own first entry, without ranking by distance. An empty list gives false, so
// callers can chain lists with ||.
bool ToFirstFactory(const std::vector<std::string>& sids) {
  return !sids.empty() && Skip::Helper()->SkipToBuilding(sids.front(), true);
}

// An exception here is logged and counts as no reward, so SkipToActivityNeedDi still reaches its
// other sources.
bool ScuraPaysDiamonds() {
  try {
    const auto scura = Injected<TimeLimitActivityModule>();
    return scura->IsOpen() && scura->HasStageReward(CurrencyType::Di);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

// The buildings with a production slot still locked, without those the map no longer has.
std::vector<Ref<BuildingData>> LockedSlotBuildings() {
  const auto buildings = Injected<IBuildingDataModule>();
  std::vector<Ref<BuildingData>> found;
  for (const std::string& sid : Injected<IFactoryDataModule>()->GetLockGridBuilding()) {
    if (Ref<BuildingData> building = buildings->GetBuildingBySid(sid, false)) {
      found.push_back(std::move(building));
    } else {
      Log::Error("Skip.SkipToConsumeDi() buildingSid={0}", sid);
    }
  }
  return found;
}

// Unlike ToFirstFactory, this ranks the buildings from the camera and goes to the first. Reading
// front() after the sort is sound because SortBuilding finds each sid again in the very list it
// was given, so a non-empty list stays non-empty.
bool ToLockedSlot() {
  std::vector<Ref<BuildingData>> buildings = LockedSlotBuildings();
  if (buildings.empty()) return false;
  const auto skip = Skip::Helper();
  buildings = skip->SortBuilding(std::move(buildings));
  if (!skip->SkipToBuilding(buildings.front()->sid, true)) return false;
  // Set after the jump has succeeded, so a failed one leaves no hint behind.
  Skip::hintUnlockCardSlot() = true;
  return true;
}

// Away from the home island, diamonds go into clearing a ruin of the island on show.
bool ToRuinTask() {
  const int instance = Injected<IInstanceDataModule>()->InstanceId();
  for (const Ref<IMainTask>& task :
       Injected<IMainTaskModule>()->GetMainTaskByType(TaskType::Ruin)) {
    // Tasks that are ready to complete need no more spending, and those of another instance can't
    // be reached from this island. The first task left is used.
    if (task->IsReadyToComplete() || task->MainTaskData()->InstanceID != instance) continue;
    task->GotoTip(0);
    return true;
  }
  skip_moves::TipKey("sikila_quzhucheng_1");
  return false;
}

// constinit rules out dynamic initialisation, so both exist before any other file's static
// initialisers run.
constinit RunLocal<bool (*)()> s_diamondSpend;
constinit RunLocal<std::vector<bool (*)()>> s_diamondPrizes;

bool OpenDiamondPrize() {
  return std::ranges::any_of(*s_diamondPrizes, [](const auto open) { return open(); });
}

}  // namespace

// Replaces the earlier handler, as there is one at a time; null removes it, and SkipWithConsumeDi
// tests for that.
void SkipHelper::SetDiamondSpend(bool (*spend)()) { *s_diamondSpend = spend; }

void SkipHelper::AddDiamondPrize(bool (*open)()) { s_diamondPrizes->push_back(open); }

// The registered handler comes first and ends the search if it returns true. Next come buildings
// from CreatingProduceBuilding, then those with a locked slot.
bool SkipHelper::SkipWithConsumeDi() {
  if (*s_diamondSpend && (*s_diamondSpend)()) return true;
  const auto factories = Injected<IFactoryDataModule>();
  return ToFirstFactory(factories->CreatingProduceBuilding()) ||
         ToFirstFactory(factories->GetLockGridBuilding());
}

// Shows the not-enough tip and moves nowhere, yet returns true, so the caller takes the request as
// handled.
bool SkipHelper::SkipWithConsumeGoldKey() {
  Tip::ItemNotEnough(kGoldKey, kGoldKeysOffered);
  return true;
}

// The Skip event is sent for the collect jump alone; the two page-opening branches return before
// it.
bool SkipHelper::SkipToActivityNeedDi() {
  if (ScuraPaysDiamonds()) {
    OpenView("ScuraActivityView");
    return true;
  }
  if (OpenDiamondPrize()) return true;
  if (!SkipCollectWithItemId(kDiamondItem)) return false;
  Game::Event().Dispatch(LocalMessageType::Skip);
  return true;
}

bool Skip::SkipToConsumeDi() {
  return Injected<IInstanceDataModule>()->ExistMajorCity() ? ToLockedSlot() : ToRuinTask();
}

}  // namespace thornvale
