#pragma once

#include <map>
#include <vector>

#include "core/synced_data_module.h"
#include "protos/player_records.h"

// Small pieces of the player's state that the server sends beside the profile.
namespace thornvale {

// The numbers by which the server sorts players, such as into tiers of offers.
class UserTagDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::UserTagBean> {
 public:
  // 1 for a type that was never sent. The warehouse offers' tag stays put while one is running.
  int GetUserTagBeanByType(int type);
  // Seconds left of that offer, or -1 when there never was one.
  int hasCountDownTime() const;

  void ClearAllData(bool) override { userTagBeanDic.clear(); }

 private:
  void UpdateData(const std::vector<Ref<protos::UserTagBean>>& tags, bool) override;

  std::map<int, int> userTagBeanDic;
  int tag1Value = 1;
};

// The likes and messages that visitors have left.
class UserVisitDataModuleImpl : public SyncNetSystemDataModule<protos::UserVisitBean> {
 public:
  void CleanUserLikeNum() { NewLikeCount = 0; }
  void CleanUserMsgNum() { NewMsgNum = 0; }
  void CleanMyLikeNum() { MyLikeNum = 0; }

  int NewLikeCount = 0;
  int NewMsgNum = 0;
  int MyLikeNum = 0;

 private:
  void UpdateData(const Ref<protos::UserVisitBean>& bean, bool) override;
};

}  // namespace thornvale
