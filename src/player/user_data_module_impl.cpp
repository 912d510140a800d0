/*
 * Merges user records into one map of profiles, then reacts to what changed for the player's own
 * and queues the level-up celebrations. Server records enter through UpdateData and the guide's
 * through LocalUpdateData; both settle the uid, note the account level held, merge, and only then
 * act on the record's flags. The level has to be noted first because the merge may replace it.
 * Celebrations are inserted into the sequence in the order in which they should appear.
 */
#include "player/user_data_module_impl.h"

#include "core/game.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "player/level_rewards.h"
#include "player/utility.h"
#include "protos/player_records.h"
#include "protos/user.h"
#include "services/guide/guide_progress.h"
#include "services/guide/guide_service.h"
#include "services/tasks/era_progress.h"
#include "tables/AccountLevelUp.h"
#include "ui/drop_flights.h"
#include "ui/sequence/sequence_line_service.h"

namespace thornvale {
namespace {

// Away from the player's island, a celebration is held until the return.
SequenceLineChunkGroupType CelebrationGroup() {
  return Utility::IsSelfCityScene() ? SequenceLineChunkGroupType::Other
                                    : SequenceLineChunkGroupType::FarmState;
}

// The level-up dialog's collect has flown the currencies into the HUD, which counted them as they
// landed; this second flight of theirs only shows them, for the server granted them once.
void DropRewards(int fromLevel, int level) {
  for (const auto& [type, count] : LevelRewards::RewardsOfRise(fromLevel, level, true)) {
    DropSetting currency(static_cast<CurrencyType>(type), count);
    currency.IsOnlyShow = true;
    Injected<IDropFlights>()->Drop(currency);
  }
  for (const auto& [id, count] : LevelRewards::RewardsOfRise(fromLevel, level, false)) {
    Injected<IDropFlights>()->Drop(DropSetting(id, count));
  }
}

// The level names cross over: the record's level is the account level, ExpLevel, while its
// ageLevel is the era level, Level.
Ref<protos::User> ToRecord(int64_t uid, const UserData& user) {
  const auto record = MakeRef<protos::User>();
  record->uid = uid;
  record->name = user.Name;
  record->gender = user.Gender;
  record->icon = user.Icon;
  record->iconB = user.IconBg;
  record->isPay = user.isPay;
  record->level = user.ExpLevel;
  record->exp = user.Exp;
  record->ageLevel = user.Level;
  record->boss_battle_level = user.Boss_Battle_Level;
  record->explore_progress = user.Explore_Progress;
  record->hadComment = user.hadComment;
  record->satisfactionLevel = user.SatisfactionLevel;
  record->instanceId = user.InstanceId;
  record->accountType = user.AccountType;
  record->bindFacebookId = user.BindFacebookId;
  record->bindGoogleId = user.BindGoogleId;
  record->bindAppleId = user.BindAppleId;
  record->bindAppleGcId = user.BindAppleGameCenterId;
  record->prosperNum = user.ProsperNum;
  return record;
}

}  // namespace

// Gives the era level, which opens features, not the account level in ExpLevel.
int SelfLevel() {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->Level : 0;
}

void UserDataModuleImpl::UpdateData(const std::vector<Ref<protos::User>>& records,
                                    bool hasLoginSyncAllData) {
  if (!Injected<IGuideProgress>()->CheckLocalTaskInfo()) return;
  Log::Guard([&] {
    for (const auto& record : records) {
      // A negative uid stands for the player's own. It is written back so that the lookup, the
      // merge and the comparison below all use the real one.
      if (record->uid < 0) record->uid = UiD;
      const int levelBefore = LevelHeld(record->uid);
      Merge(*record, hasLoginSyncAllData);
      // The login's full sync and other players' records stop after the merge, so old level-ups
      // are not celebrated again at login.
      if (hasLoginSyncAllData || record->uid != UiD) continue;
      Broadcast(LocalMessageType::EVENT_UPDATE_ACCOUNT, GetSelfUser());
      if (record->isLevelUp) LevelUpProgress(*record, levelBefore);
      if (record->isAgeLevelUp) {
        Log::Debug("Reached era level {0}", record->ageLevel);
        Broadcast(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, record->ageLevel);
        Injected<IEraProgress>()->LevelUpProgress(record);
      }
      if (record->isSatisfactionLevlUp) SatisfactionUpProgress(*record);
    }
  });
}

// Unlike UpdateData, this does not ask CheckLocalTaskInfo and ignores era level-ups. With
// dispatchEvent false only the account event is held back; the level-up and satisfaction steps
// still run.
void UserDataModuleImpl::LocalUpdateData(const std::vector<Ref<protos::User>>& updateData,
                                         bool dispatchEvent) {
  for (const auto& record : updateData) {
    if (record->uid < 0) record->uid = UiD;
    // Must be tested before the merge, which files the uid and would make every profile look
    // known.
    if (!userDic.contains(record->uid)) record->isChangedExp = true;
    const int levelBefore = LevelHeld(record->uid);
    Merge(*record, false);
    if (record->uid != UiD) continue;
    if (dispatchEvent) Broadcast(LocalMessageType::EVENT_UPDATE_ACCOUNT, GetSelfUser());
    if (record->isLevelUp) LevelUpProgress(*record, levelBefore);
    if (record->isSatisfactionLevlUp) SatisfactionUpProgress(*record);
  }
  SaveUserData2Local();
}

// A new profile is filed only once it is whole, as merging raises events.
void UserDataModuleImpl::Merge(protos::User& record, bool full) {
  // For a known uid this is the filed object itself, so whoever holds its Ref sees the merged
  // fields. The fresh profile serves only an unknown uid.
  const Ref<UserData> user = userDic.GetOr(record.uid, MakeRef<UserData>());
  user->UpdateData(record, full);
  userDic.try_emplace(record.uid, user);
}

// The account level held before a record is merged; 0 when none is known.
int UserDataModuleImpl::LevelHeld(int64_t uid) const {
  const Ref<UserData> user = userDic.GetOr(uid);
  return user ? user->ExpLevel : 0;
}

// A rise past several levels at once celebrates the last and shows what every level granted.
void UserDataModuleImpl::LevelUpProgress(const protos::User& record, int levelBefore) {
  // Held level 3 and a record of level 6 give 3, so the rewards of the whole rise are shown. If no
  // level was known, or the one held is not lower, it falls back to one below the new level, here
  // 5.
  const int fromLevel =
      levelBefore > 0 && levelBefore < record.level ? levelBefore : record.level - 1;
  Broadcast(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, record.level);
  const auto row = AccountLevelUp_Data::Get(record.level);
  const auto group = CelebrationGroup();
  const auto line = Game::Sequence();
  const int vigor = record.addViValueWhenLevelUp;

  // The guide is saved before anything is queued but started after the last insert, in the same
  // group as the view, the dialog and the drops.
  if (row->Guide > 0) Game::Guide()->SaveGuide(row->Guide);
  Log::Debug("UserDataModuleImpl Insert AccountLevelUpView");
  line->Insert(ShowUIFormChunkSetting(group, "AccountLevelUpView",
                                      LevelUpArgs{record.level, vigor, fromLevel})
                   .Tagged("Open Level Up View"));
  if (row->Dialog > 0) line->Insert(DialogChunkSetting(group, row->Dialog));
  if (vigor > 0) {
    // The lambdas copy their numbers, as they may run long after the record reference has gone,
    // such as on the return to the island.
    line->Insert(RunSyncFuncChunkSetting(group, {kNoOwner, [vigor] {
                                                   Injected<IDropFlights>()->Drop(
                                                       DropSetting(CurrencyType::Vi, vigor));
                                                 }}));
  }
  line->Insert(RunSyncFuncChunkSetting(
      group, {kNoOwner, [fromLevel, level = record.level] { DropRewards(fromLevel, level); }}));
  if (row->Guide > 0) Game::Guide()->StartGuide(row->Guide, group);
}

// A guide below 1 means that this satisfaction level has none, and then nothing happens.
void UserDataModuleImpl::SatisfactionUpProgress(const protos::User& record) {
  const int guide = AccountLevelUp_Satisfaction::Get(record.satisfactionLevel)->Guide;
  if (guide < 1) return;
  Game::Guide()->SaveGuide(guide);
  Game::Guide()->StartGuide(guide, CelebrationGroup());
}

// Rebuilds a record for every profile in the map, not just the player's own, and hands over the
// full list each time.
void UserDataModuleImpl::SaveUserData2Local() const {
  std::vector<Ref<protos::User>> records;
  for (const auto& [uid, user] : userDic) records.push_back(ToRecord(uid, *user));
  Injected<IGuideProgress>()->SaveUserData2Local(records);
}

// No reply counts as a failure. The held Name is not touched here, so true only means that the
// server accepted the request.
Task<bool> UserDataModuleImpl::Rename(std::string name) {
  protos::Rename_C request;
  request.newName = std::move(name);
  const auto reply = co_await NetManager::Ask(request);
  co_return reply && reply->isSuccessful;
}

// Counts the rows that share the level's Type, in table order. If rows 4, 5 and 6 form a group,
// level 5 gives position 2 of 3; the loop goes on past the match to finish the count. Level 0
// reads the player's own profile, so it needs a login.
SatisfactionStar UserDataModuleImpl::GetSatisfactionStar(int satisfactionlevel) const {
  const int level = satisfactionlevel == 0 ? GetSelfUser()->SatisfactionLevel : satisfactionlevel;
  const int group = AccountLevelUp_Satisfaction::Get(level)->Type;
  SatisfactionStar star;
  for (const auto& row : AccountLevelUp_Satisfaction::All()) {
    if (row->Type != group) continue;
    ++star.count;
    if (row->id == level) star.position = star.count;
  }
  return star;
}

// UiD is left as it is; GetSelfUser gives null afterwards because the profiles are gone.
void UserDataModuleImpl::ShutDown() {
  userDic.clear();
  Token.clear();
}

}  // namespace thornvale
