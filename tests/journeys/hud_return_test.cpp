#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sandbox/merge.h"
#include "sandbox/rules/assets.h"
#include "tests/support/building_sight.h"
#include "tests/support/experience_landing.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/merge_board.h"

namespace thornvale {
namespace {

constexpr int kShell = 4308201;
constexpr int kSprout = 4308102;

// The top bar as it comes back after the player has been away from the home island.
class HudReturnJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }
  void LeaveTheBoard() {
    player.Tap("MergeGameMainView/reurnFarm");
    player.WaitFor("hud_main/Exp_Text");
  }
  // Away on the merge board of the magic sandbox, and home again.
  void VisitTheBoard() {
    ArrangeMergeGame(server, {{13, 13, kShell}}, 5);
    EnterTheRunningMergeGame(player);
    LeaveTheBoard();
  }
  // What the bar reads over its first seconds back.
  std::set<std::string> ReadingsBack(const std::string& path) {
    std::set<std::string> readings;
    for (int sample = 0; sample < 30; ++sample) {
      readings.insert(player.Reads(path));
      player.Wait(0.1);
    }
    return readings;
  }
};

// Experience that the level's own threshold would take past the next level, counted from the
// first level, reads the same from the moment the bar is back.
TEST_F(HudReturnJourney, TheExperienceFigureIsRightFromTheFirstMomentBack) {
  server.SetLevel(3);
  player.Sync();
  LandExperience(player, server, 40, "140/230");
  player.Wait(3);

  VisitTheBoard();
  EXPECT_EQ(ReadingsBack("hud_main/Exp_Text"), std::set<std::string>{"140/230"});
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "3");
  player.Shot("back home");
}

// Diamonds spent on the board are held until the island shows again; the bar comes back as the
// player left it and takes the spend off once, never climbing back past the balance it showed.
TEST_F(HudReturnJourney, ASpendAwayComesOffOnceFromTheFigureLeftHome) {
  const int left = server.Diamonds();
  ArrangeMergeGame(server, {{13, 13, kShell}, {18, 18, kSprout}}, 1);
  EnterTheRunningMergeGame(player);
  player.Drag(kNextPiece, {Vec2i(17, 17)});
  player.WaitFor("CommonWatchADPop");
  player.Wait(1);  // Until it has opened.
  player.Tap("CommonWatchADPop/currencyGreenBtn");
  player.WaitUntilQuiet();
  ASSERT_LT(server.Diamonds(), left);
  LeaveTheBoard();

  std::vector<int> readings;
  for (int sample = 0; sample < 30; ++sample) {
    readings.push_back(std::stoi(player.Reads("hud_main/DiText")));
    player.Wait(0.1);
  }
  EXPECT_EQ(readings.front(), left);
  EXPECT_EQ(readings.back(), server.Diamonds());
  EXPECT_TRUE(std::ranges::is_sorted(readings, std::greater<>()))
      << "the count turned back: " << ::testing::PrintToString(readings);
}

}  // namespace
}  // namespace thornvale
