/*
 * Drives the reward bubble through a simulated player and checks what it lists, how it closes and
 * how it reacts to a second opening. The fixture enters the island first, because the tests anchor
 * their bubbles to HUD nodes. Each test then opens a bubble with its content and a time in
 * seconds, lets time pass with waits, and looks up nodes under the bubble's view. The waits are
 * part of the checks: their sums are chosen to fall before or after a countdown ends.
 */
#include "ui/common/tips/reward_tips.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kHost[] = "RankingActivityRewardTips";

class RewardTipsJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  // Gives the path of a node inside the bubble's view; checks on the whole view use kHost alone.
  std::string Path(const std::string& node) { return std::string(kHost) + "/" + node; }
};

TEST_F(RewardTipsJourney, ABubbleListsThePrizeAndATappedEntryTellsWhatItIsUntilItCloses) {
  RewardTips::Open<RewardTipsParams>(player.Find("hud_main/DiText"), TipDirection::Down, Vec3(0),
                                     std::string("0_1_100|0_2_5|1_1001_3"), 5);
  player.Wait(0.5);
  player.Shot("a prize's bubble");
  EXPECT_EQ(player.Count(Path("ItemRoot/*")), 3);
  // The index counts from zero, so [1] is the second entry, "0_2_5", whose last field is the count
  // shown.
  EXPECT_EQ(player.Reads(Path("ItemRoot/*[1]/Count")), "5");

  player.Tap(Path("ItemRoot/*[2]"));
  player.Wait(0.5);
  player.Shot("what an entry is");
  EXPECT_TRUE(player.Sees(Path("DescRoot2")));
  // About 4 s of the bubble's 5 have now passed: the entry's description must be gone while the
  // bubble itself still shows.
  player.Wait(3);
  EXPECT_FALSE(player.Sees(Path("Tips2")));
  EXPECT_TRUE(player.Sees(Path("TipsRoot")));
  player.WaitUntilGone(kHost, 3);
}

TEST_F(RewardTipsJourney, ACloseOrASingleCardPackPutsTheBubbleAway) {
  RewardTips::Open<RewardTipsParams>(player.Find("hud_main/DiText"), TipDirection::Down, Vec3(0),
                                     std::string("0_1_100"), 0);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(kHost));
  // The bubble from the first call has no time limit (0 seconds), so only this opening with a lone
  // card pack can have removed it.
  RewardTips::Open<RewardTipsParams>(player.Find("hud_main/DiText"), TipDirection::Down, Vec3(0),
                                     std::vector<AssetsEntry>{{AssetsType::JouneryPhotos, 1, 1}},
                                     0);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kHost));
  // This parameter type takes a text key instead of a prize list, and the description shows
  // without a tap on an entry.
  RewardTips::Open<RewardTips2Params>(player.Find("hud_main/DiText"), TipDirection::Down, Vec3(0),
                                      std::string("item_wheat_desc"), 0);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(Path("DescRoot2")));
  RewardTips::Close();
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kHost));
}

// A tooltip opened while one shows takes its place: the same bubble, refilled, moved to the new
// anchor and counting down afresh.
TEST_F(RewardTipsJourney, AFurtherTooltipRefillsAndMovesTheBubbleAndCountsAgain) {
  RewardTips::Open<RewardTipsParams>(player.Find("hud_main/DiText"), TipDirection::Down, Vec3(0),
                                     std::string("0_1_100|0_2_5|1_1001_3"), 2);
  player.Wait(1.5);
  // Read before the second opening, which moves this same node.
  const Vec3 before = player.Find(Path("TipsRoot"))->Position();
  RewardTips::Open<RewardTipsParams>(player.Find("hud_main/yuan"), TipDirection::Down, Vec3(0),
                                     std::string("0_2_7"), 2);
  player.Wait(0.3);
  player.Shot("the bubble moved and refilled");
  EXPECT_EQ(player.Count(Path("ItemRoot/*")), 1);
  EXPECT_EQ(player.Reads(Path("ItemRoot/*[0]/Count")), "7");
  EXPECT_NE(player.Find(Path("TipsRoot"))->Position(), before);
  player.Wait(1.2);  // Past the first tooltip's two seconds.
  EXPECT_TRUE(player.Sees(Path("TipsRoot")));
  // About 1.5 s of the second countdown are used up, so the remaining 0.5 s fits within this
  // limit.
  player.WaitUntilGone(kHost, 1);
}

// The bubble hangs over a live screen on a clear background: a quick click on a button beside it
// closes the bubble and presses that button, whether the bubble would close by itself or stay.
TEST_F(RewardTipsJourney, AQuickClickBesideTheBubbleClosesItAndPressesWhatItWasAimedAt) {
  // 5 closes by itself after that time, 0 stays open; the click has to work for both.
  for (const float seconds : {5.0f, 0.0f}) {
    RewardTips::Open<RewardTipsParams>(player.Find("hud_main/DiText"), TipDirection::Down, Vec3(0),
                                       std::string("0_1_100|0_2_5"), seconds);
    player.WaitFor(Path("ItemRoot"));
    const Vec2 avatar = *player.OnScreen("hud_main/yuan");
    player.Click(ScreenPoint{avatar.x, avatar.y});
    player.WaitFor("SettingToggleView/SettingToggle", 2);
    EXPECT_FALSE(player.Sees(kHost)) << seconds;
    // Leaves the settings so that the next pass starts from the bare HUD again.
    player.Back();
    player.WaitUntilGone("SettingToggleView");
  }
}

}  // namespace
}  // namespace thornvale
