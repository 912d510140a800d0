#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;

// The kinds of reward of a pass, as a claim names them.
enum class BattlePassRewardType : int {
  SmallRewardType = 0,  // before the first level, free
  PayRewardType = 1,
  FreeRewardType = 2,
  FinalRewardType = 3,  // after the last level, paid
};

// The player's battle pass of the running term, as the server keeps it. The views share it and
// change it only through its requests.
class BattlePassData : public RefCounted {
 public:
  int curScore = 0;
  int canGetRewardNum = 0;
  std::vector<int> getPayRewardIds;
  std::vector<int> getRewardIds;
  bool isGetFreeReward = false;
  bool isGetFinalReward = false;
  bool isPay = false;
  Ref<BattlePass_Config> configData;
  int icon = 0;  // The server's batch number of the term.
  // Where the last claim of each kind was tapped: the origin of its reward's flight.
  std::map<BattlePassRewardType, Handle<Node>> dropItemPosGO;

  void Init(const protos::TryGetBattlePassData_S& data);
  void Init(const ActivityInfo& activityInfo);
  void TryGetBattlePassData_S(const protos::TryGetBattlePassData_S& response);
  void TryGetBattlePassReward_C(BattlePassRewardType rewardType, int bpId) const;
  void SetDropItemPosGO(BattlePassRewardType rewardType, Handle<Node> go);
  void TryGetBattlePassReward_S(const protos::TryGetBattlePassReward_S& response);
  void Purchase();
  void TryGetBattlePassUpLev_C() const;

  bool IsHaveDiamondReward() const;
  static bool HaveDiamondReward(const std::string& rewards);

  std::string GetBPNameKey() const;
  std::string GetBPIconKey() const;
  std::string GetBPTipsIcon2Key() const;
  std::string GetBPScoreIconKey() const;
  // The pass's levels, in table order.
  std::vector<Ref<BattlePass_Data>> Levels() const;
  bool IsPaidTaken(int bpId) const;
  bool IsFreeTaken(int bpId) const;

 private:
  void Drop(BattlePassRewardType rewardType, const std::vector<AssetsEntry>& rewards) const;
};

}  // namespace thornvale
