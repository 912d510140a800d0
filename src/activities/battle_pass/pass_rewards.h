#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// The kinds of reward of a pass, as a claim names them.
enum class BattlePassRewardType : int {
  SmallRewardType = 0,  // before the first level, free
  PayRewardType = 1,
  FreeRewardType = 2,
  FinalRewardType = 3,  // after the last level, paid
};

// A level of a pass with what it gives, for the questions about its rewards.
struct PassLevelRewards {
  int id = 0;
  int allExperience = 0;  // Points needed to reach it.
  std::vector<AssetsEntry> free, paid;
};

// What the server keeps of a pass: which rewards are taken and whether the paid row is bought;
// and where each kind of claim was tapped, for its reward's flight.
class PassClaims : public RefCounted {
 public:
  std::vector<int> getPayRewardIds;
  std::vector<int> getRewardIds;
  bool isGetFreeReward = false;
  bool isGetFinalReward = false;
  bool isPay = false;
  std::map<BattlePassRewardType, Handle<Node>> dropItemPosGO;

  bool IsPaidTaken(int bpId) const;
  bool IsFreeTaken(int bpId) const;
  void SetDropItemPosGO(BattlePassRewardType rewardType, Handle<Node> go);
  // A claim goes out once while it waits for its answer: false for one asked already. A reply to
  // the claims, taken or refused, answers them all.
  bool BeginClaim(BattlePassRewardType rewardType, int bpId);
  void EndClaims() { _asked.clear(); }
  // Takes the claims of a server record, which replace those held.
  template <class Record>
  void TakeClaims(const Record& record) {
    dropItemPosGO.clear();
    getRewardIds = record.getRewardIds;
    getPayRewardIds = record.getPayRewardIds;
    isGetFreeReward = record.isGetFreeReward;
    isGetFinalReward = record.isGetFinalReward;
    isPay = record.isPay;
  }
  // Whether a reward that can be taken now holds diamonds. The final reward counts once the
  // pass's own last level is reached.
  bool HasDiamondReward(const std::vector<AssetsEntry>& small,
                        const std::vector<PassLevelRewards>& levels, int score,
                        const std::vector<AssetsEntry>& final) const;

 protected:
  std::set<std::pair<BattlePassRewardType, int>> _asked;
  // Flies the rewards of a claim from where it was tapped.
  void DropReward(BattlePassRewardType rewardType, const std::vector<AssetsEntry>& rewards) const;
};

// What the passes share when a reward is taken or the paid row bought.
namespace PassRewards {
// Flies the rewards up from the node that was tapped, or from the corner without one. The server
// grants them itself; the flight only shows them.
void Drop(const std::vector<AssetsEntry>& rewards, const Handle<Node>& origin);
// Whether the rewards hold diamonds.
bool HaveDiamonds(const std::vector<AssetsEntry>& rewards);
// Closes the pay view a moment after a purchase, whatever the game's time scale.
Task<> ClosePayViewLater(std::string viewKey);
}  // namespace PassRewards

}  // namespace thornvale
