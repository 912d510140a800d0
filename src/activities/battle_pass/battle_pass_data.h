#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/battle_pass/pass_rewards.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;

// The player's battle pass of the running term, as the server keeps it. The views share it and
// change it only through its requests.
class BattlePassData : public PassClaims {
 public:
  int curScore = 0;
  int canGetRewardNum = 0;
  Ref<BattlePass_Config> configData;
  int icon = 0;  // The server's batch number of the term.

  void Init(const protos::TryGetBattlePassData_S& data);
  void Init(const ActivityInfo& activityInfo);
  void TryGetBattlePassData_S(const protos::TryGetBattlePassData_S& response);
  void TryGetBattlePassReward_C(BattlePassRewardType rewardType, int bpId);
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
};

}  // namespace thornvale
