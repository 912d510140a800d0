/*
 * Holds the checks that grid lotteries share: tickets held, unlock level, running state and the
 * link to an island's duplicate. They keep no state and ask the injected modules at each call.
 */
#include "activities/lottery/grid_lottery_groups.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {
namespace {

// Stands in for a missing table row and keeps the lottery shut: a player of level 50 fails 50 >=
// 999.
constexpr int kNoRowLevel = 999;

}  // namespace

void HandBackToLoginPopups() {
  // Does nothing unless the login queue is showing popups, so a view opened by hand closes without
  // raising one.
  if (const auto queue = Injected<IEnterGamePopupImpl>(); queue && queue->IsPopped())
    queue->PopupNext();
}

int TicketsHeld(const AssetsEntry& price) {
  return Injected<IItemDataModule>()->getItemNumById(price.id);
}

int GridLotteryUnlockLevel(ActivityType type) {
  const auto row = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0);
  return row ? row->UnLockLv : kNoRowLevel;
}

bool LevelReaches(int level) {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user && user->Level >= level;
}

bool LotteryRuns(ActivityType type, int instanceId, bool openAndLevelEnough) {
  if (!openAndLevelEnough) return false;
  const auto info = Injected<ILimitTimeActivityImp>()->GetActivityInfo(type, instanceId);
  return info && info->GetActivityState() == ActivityState::Starting;
}

bool InstanceDropsFor(int instanceId, ActivityType type) {
  const auto duplicate =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, instanceId);
  // A missing duplicate gives a null record and so false.
  const auto record = duplicate ? duplicate->ActivityData().severinfo : nullptr;
  return record && record->extDrop == static_cast<int>(type);
}

}  // namespace thornvale
