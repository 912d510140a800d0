/*
 * Walks from the HUD through the level panel to the list of ways to gain experience, then checks
 * that a row's button closes both panels, whether or not it leads to another view.
 */
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kWays[] = "GainExpSkipView";

class GainExpJourney : public Journey {
 protected:
  // Starts from outside the island, so a test calls it first and once.
  void OpenTheWays() {
    player.EnterIsland();
    player.Tap("hud_main/expBgImage");
    player.WaitFor("LevelShowView");
    player.Tap("LevelShowView/levelToggle");
    player.OpenBy("LevelShowView/GainButton", kWays);
    player.Wait(0.5);
  }
  std::string Way(int row, const char* part) {
    return std::string(kWays) + "/Scroll View/Content/*[" + std::to_string(row) + "]/" + part;
  }
};

TEST_F(GainExpJourney, TheLevelPanelListsTheWaysAndFillingOrdersOpensTheBoard) {
  OpenTheWays();
  player.Shot("ways to gain experience");
  EXPECT_TRUE(player.SeesText("Finish tasks"));
  EXPECT_TRUE(player.SeesText("Fill orders"));
  EXPECT_EQ(player.Count(Way(0, "praiseParent/*")), 3);
  player.Tap(Way(1, "skipButton"));
  player.WaitFor("OrderView");
  EXPECT_FALSE(player.Sees(kWays));
  EXPECT_FALSE(player.Sees("LevelShowView"));
}

// Row 3 is picked by position alone, so reordering the list changes which way this tests.
TEST_F(GainExpJourney, AWayThatLeadsNowhereYetOnlyClosesThePanels) {
  OpenTheWays();
  player.Tap(Way(3, "skipButton"));
  player.WaitUntilGone(kWays);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("LevelShowView"));
  EXPECT_TRUE(player.Sees("hud_main"));
}

}  // namespace
}  // namespace thornvale
