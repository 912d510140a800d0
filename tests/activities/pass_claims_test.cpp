/*
 * Checks when a battle pass has a diamond reward to take, given its score, the paid state and what
 * was already taken. Each case fills a PassClaims and asks it about the same two levels.
 */
#include <gtest/gtest.h>

#include "activities/battle_pass/pass_rewards.h"

namespace thornvale {
namespace {

const std::vector<AssetsEntry> kDiamonds{{AssetsType::Currency, 2, 50}};
const std::vector<AssetsEntry> kCoins{{AssetsType::Currency, 1, 500}};

// The taken lists hold level ids; what names the case when a check fails.
struct Case {
  const char* what;
  bool isPay, smallTaken, finalTaken;
  std::vector<int> freeTaken, paidTaken;
  int score;
  bool expected;
};

// Two levels at 100 and 200 points: the first gives coins free and diamonds paid, the second
// diamonds free and coins paid; the small reward gives coins, the final one diamonds.
TEST(PassClaims, OnlyARewardThatCanBeTakenNowCountsAsDiamonds) {
  const std::vector<PassLevelRewards> levels{{1, 100, kCoins, kDiamonds},
                                             {2, 200, kDiamonds, kCoins}};
  // At 150 only level 1 is reached, so its paid diamonds need isPay; at 200 level 2's free
  // diamonds count without it. The final reward counts at 250 but not at 150, although it is
  // untaken in both.
  const Case cases[] = {
      {"nothing reached", true, true, true, {}, {}, 50, false},
      {"a reached paid reward counts only once paid", false, true, true, {1}, {}, 150, false},
      {"a reached paid reward, paid", true, true, true, {1}, {}, 150, true},
      {"a reached free reward counts unpaid", false, true, true, {1}, {}, 200, true},
      {"past the last level, its final reward", true, true, false, {1, 2}, {1, 2}, 250, true},
      {"the final reward, taken", true, true, true, {1, 2}, {1, 2}, 250, false},
      {"the final reward waits for the pass's own last level",
       true,
       true,
       false,
       {1},
       {1},
       150,
       false},
  };
  for (const Case& c : cases) {
    PassClaims claims;
    claims.isPay = c.isPay;
    claims.isGetFreeReward = c.smallTaken;
    claims.isGetFinalReward = c.finalTaken;
    claims.getRewardIds = c.freeTaken;
    claims.getPayRewardIds = c.paidTaken;
    EXPECT_EQ(claims.HasDiamondReward(kCoins, levels, c.score, kDiamonds), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace thornvale
