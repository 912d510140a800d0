#include <string>

#include "tests/support/boss_battle_journey.h"
#include "tests/support/merge_board.h"

// A mode that leaves the island standing behind its own screen shows nothing of the island: the
// miller on the feed mill goes on speaking there, and his words stood over the merge board and the
// boss fights, at the screen's top left.
namespace thornvale {
namespace {

constexpr char kLine[] = "FarmElfTalkTag(Clone)";

class IslandBehindAModeJourney : public BossBattleJourney {
 protected:
  bool MillerSpeaks() const {
    return player.SeesText("Fresh feed, fresh from the stones!") ||
           player.SeesText("Round and round the sails go.") ||
           player.SeesText("Bring me grain and I will grind it.");
  }
  void WaitForTheMillersLine() {
    player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  }
  // Looks every half second for so long, or until `over` holds.
  void ExpectNoLineFor(float seconds, const std::function<bool()>& over = {}) {
    for (float waited = 0; waited < seconds && !(over && over()); waited += 0.5f) {
      ASSERT_FALSE(player.Sees(kLine)) << "a line after " << waited << " s";
      ASSERT_FALSE(MillerSpeaks()) << "his words after " << waited << " s";
      player.Wait(0.5);
    }
  }
};

TEST_F(IslandBehindAModeJourney, TheMillersLinesStayOffTheMergeBoardAndComeBackWithTheIsland) {
  ArrangeMergeGame(server, {}, 20);
  player.EnterIsland();
  WaitForTheMillersLine();
  EnterTheRunningMergeGame(player);
  player.Shot("the board, left as the miller spoke");
  ExpectNoLineFor(40);

  player.Tap("MergeGameMainView/reurnFarm");
  player.WaitUntilGone("MergeGameMainView");
  player.WaitUntilQuiet();
  WaitForTheMillersLine();
  EXPECT_TRUE(player.Sees(kLine));
}

TEST_F(IslandBehindAModeJourney, TheMillersLinesStayOffABossFight) {
  player.EnterIsland();
  WaitForTheMillersLine();
  StartAtTheDen();
  ExpectNoLineFor(40, [&] { return player.Sees("WinView"); });
  player.Shot("the fight, with the miller speaking at home");
}

}  // namespace
}  // namespace thornvale
