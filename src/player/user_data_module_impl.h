/*
 * Declares the store behind IUserDataModule, which the synced-data base feeds through the private
 * UpdateData and the guide through LocalUpdateData.
 */
#pragma once

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "player/user_data_module.h"

namespace thornvale {

class UserDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::User>,
                           public IUserDataModule {
 public:
  // The player's own profile is simply the entry under UiD, so it is null until a record for that
  // uid has been merged.
  Ref<UserData> GetSelfUser() const override { return GetOtherUser(UiD); }
  Ref<UserData> GetOtherUser(int64_t visitUid) const override { return userDic.GetOr(visitUid); }
  Task<bool> Rename(std::string name) override;
  SatisfactionStar GetSatisfactionStar(int satisfactionlevel) const override;
  void LocalUpdateData(const std::vector<Ref<protos::User>>& updateData,
                       bool dispatchEvent) override;

  void ClearAllData(bool) override { ShutDown(); }
  void ShutDown() override;

 private:
  void UpdateData(const std::vector<Ref<protos::User>>& records, bool hasLoginSyncAllData) override;
  void Merge(protos::User& record, bool full);
  int LevelHeld(int64_t uid) const;
  void LevelUpProgress(const protos::User& record, int levelBefore);
  static void SatisfactionUpProgress(const protos::User& record);
  void SaveUserData2Local() const;

  // Keyed by uid, the player's own included. Entries are added by Merge and leave only when
  // ShutDown clears them all.
  OrderedMap<int64_t, Ref<UserData>> userDic;
};

}  // namespace thornvale
