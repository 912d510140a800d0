/*
 * Holds the achievements built from the tables and applies the server's records to them. Login or
 * the first update fills the list once; each later update changes the entries in place, sorts the
 * claimable ones to the front and, outside the login sync, broadcasts the changes and opens tips.
 * A claim only sends a request, and the level moves when the server's record arrives.
 */
#include "account/achievements/achievement_module.h"

#include <algorithm>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "player/user_data_module.h"
#include "protos/achievement.h"
#include "protos/player_records.h"
#include "tables/Achievement.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kTipView[] = "AchievementTipView";

// Rows keep the table's order, and callers use the level as an index, so the table has to list an
// achievement's levels in ascending order.
std::vector<Ref<Achievement_data>> LevelsOf(int id) {
  std::vector<Ref<Achievement_data>> levels;
  for (const auto& row : Achievement_data::All()) {
    if (row->Aid == id) levels.push_back(row);
  }
  return levels;
}

}  // namespace

// Configs reads Data->id, which works because Data is declared before it and so is initialised
// first; row itself has been moved from by then.
AchievementData::AchievementData(Ref<Achievement_event> row)
    : Data(std::move(row)), Configs(LevelsOf(Data->id)) {}

int AchievementData::Id() const { return Data->id; }

int AchievementData::CurNeedCompletedCount() const {
  // The index is that of the level to claim next. With three levels, a level of 1 reads the second
  // row, and a level of 3 steps back to the third. An achievement with no levels gives -1 at level
  // 0 and throws.
  const int index = _curLevel >= maxlevel() ? _curLevel - 1 : _curLevel;
  if (index < 0 || index >= maxlevel())
    throw std::out_of_range(
        Format("Achievement data count is error. id:{0} datacount:{1}", Id(), maxlevel()));
  return Configs.at(index)->TriggerNum;
}

std::vector<AssetsEntry> AchievementData::NextReward() const {
  if (_curLevel >= maxlevel()) return {};
  return CovertToMultAssets(Configs.at(_curLevel)->Reward);
}

std::map<int, int> AchievementData::RewardItem() const {
  std::map<int, int> items;
  for (const AssetsEntry& entry : NextReward()) {
    // The type is tested first, so only items enter the map; a second entry for the same item
    // throws instead of being dropped or summed.
    if (entry.type == AssetsType::Item && !items.emplace(entry.id, entry.count).second)
      throw std::invalid_argument(Format("achievement {0} names item {1} twice", Id(), entry.id));
  }
  return items;
}

std::map<CurrencyType, int> AchievementData::RewardCurrency() const {
  std::map<CurrencyType, int> currencies;
  for (const AssetsEntry& entry : NextReward()) {
    if (entry.type != AssetsType::Currency) continue;
    if (!currencies.emplace(static_cast<CurrencyType>(entry.id), entry.count).second)
      throw std::invalid_argument(
          Format("achievement {0} names currency {1} twice", Id(), entry.id));
  }
  return currencies;
}

void AchievementData::UpdateData(int curLevel, int curCompleted) {
  _curLevel = curLevel;
  _curCompletedCount = curCompleted;
}

void AchievementModule::Fill() {
  // Login and the first update both come here, in either order, and a second fill would replace
  // entries that already hold progress.
  if (isInit) return;
  AchievementList list;
  for (const auto& row : Achievement_event::All()) {
    if (row->id != 0) list.push_back(MakeRef<AchievementData>(row));
  }
  _achievementDates.SetAndNotify(std::move(list));
  isInit = true;
}

void AchievementModule::ClearAllData(bool) {
  // Progress goes back to zero in the same objects without notifying observers; the list and
  // isInit stay, so the next update reuses the entries.
  for (const auto& achievement : _achievementDates.Get()) achievement->Dispose();
}

void AchievementModule::ShutDown() {
  _achievementDates.SetAndNotify({});
  // Lets the next Fill build the list again after it was emptied.
  isInit = false;
}

Ref<IAchievementData> AchievementModule::GetAchievementData(int id) const {
  for (const auto& achievement : _achievementDates.Get()) {
    if (achievement->Id() == id) return achievement;
  }
  return nullptr;
}

int AchievementModule::CurCompletedStarNum() const {
  int stars = 0;
  for (const auto& achievement : _achievementDates.Get()) stars += achievement->CurLevel();
  return stars;
}

int AchievementModule::CurSumStarNum() const {
  int stars = 0;
  for (const auto& achievement : _achievementDates.Get()) stars += achievement->maxlevel();
  return stars;
}

int AchievementModule::cancompleteNum() const {
  return static_cast<int>(std::ranges::count_if(_achievementDates.Get(),
                                                [](const auto& a) { return a->IsCanLevelUp(); }));
}

Task<bool> AchievementModule::Upgrade(int id) {
  if (!GetAchievementData(id)) co_return false;
  protos::Upgrade_C request;
  request.uid = Injected<IUserDataModule>()->UiD;
  request.AchievementId = id;
  const auto reply = co_await NetManager::Ask(request);
  co_return reply && reply->successful;
}

void AchievementModule::Sort() {
  AchievementList sorted = _achievementDates.Get();
  // Stable, so within the claimable group and within the rest the earlier order holds. It works on
  // a copy, and observers hear of it once, when the sorted list is set.
  std::ranges::stable_partition(sorted, [](const auto& a) { return a->IsCanLevelUp(); });
  _achievementDates.SetAndNotify(std::move(sorted));
}

// A record for an achievement that the tables lack is passed over, so that the others still count.
void AchievementModule::UpdateData(const std::vector<Ref<protos::Achievement>>& records,
                                   bool hasLoginSyncAllData) {
  Fill();
  AchievementList changed;
  AchievementList announced;
  for (const auto& record : records) {
    const auto achievement = GetAchievementData(record->id);
    if (!achievement) {
      Log::Warning("Achievement Error. id :{0} local dont find this id.", record->id);
      continue;
    }
    // Read before the new values go in, as the tip depends on the change between the two states.
    const bool before = achievement->IsCanLevelUp();
    achievement->UpdateData(record->level, record->count);
    const bool after = achievement->IsCanLevelUp();
    changed.push_back(achievement);
    // With a need of 5, a count going from 4 to 5 is announced, while 5 to 6 is not, unless the
    // record sets isCompletedBehaviour.
    if (after && (record->isCompletedBehaviour || !before)) announced.push_back(achievement);
  }
  if (changed.empty()) return;
  RedManager::Instance().Refresh(RedConst::MAIN_ACHIEVEMENTBTN);
  Sort();
  // The login sync ends here, so achievements that were already claimable don't each open a tip.
  if (hasLoginSyncAllData) return;
  Broadcast(LocalMessageType::EVENT_UPDATE_ACHIEVEMENT, changed);
  for (const auto& achievement : announced) OpenView(kTipView, achievement);
}

}  // namespace thornvale
