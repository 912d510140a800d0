#include <functional>
#include <string>

#include "protos/building.h"
#include "tests/support/boss_battle_journey.h"
#include "tests/support/island.h"
#include "tests/support/merge_board.h"

// The merge board and the boss fights show their own screens while the island stands behind them,
// the miller on the feed mill with it. What he was saying as the player left ends there, and he
// says nothing more until the island is back: his words stood over those screens, at their top
// left.
namespace thornvale {
namespace {

constexpr char kLine[] = "FarmElfTalkTag(Clone)";
constexpr char kPrice[] = "BuildingUnLockTag";

class IslandBehindAModeJourney : public BossBattleJourney {
 protected:
  bool MillerSpeaks() const {
    return player.SeesText("Fresh feed, fresh from the stones!") ||
           player.SeesText("Round and round the sails go.") ||
           player.SeesText("Bring me grain and I will grind it.");
  }
  void WaitForTheMillersLine() {
    player.WaitUntil("the miller's line", [&] { return MillerSpeaks(); }, 20);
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

TEST_F(IslandBehindAModeJourney, TheMillerSaysNothingOverTheMergeBoardAndSpeaksAgainAtHome) {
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
  // What else stands on the tags' layer still takes its taps.
  player.Tap(island::kWeeds);
  player.WaitFor(kPrice);
  player.Wait(0.5);
  player.Tap(std::string(kPrice) + "/repair");
  player.WaitFor(std::string(kPrice) + "/repairing");
  player.WaitUntilGone(kPrice, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

TEST_F(IslandBehindAModeJourney, TheMillerSaysNothingOverABossFightOrItsPause) {
  player.EnterIsland();
  WaitForTheMillersLine();
  StartAtTheDen();
  player.WaitUntil("the fight has begun", [&] {
    return player.Find("BossBattleView/setting")->Get<Button>()->interactable;
  });
  ExpectNoLineFor(10);
  player.Tap("BossBattleView/setting");
  player.WaitFor("BossBattleView/settingPanel");
  player.Shot("the fight's pause, with the miller speaking at home");
  ExpectNoLineFor(20);
  player.Tap("BossBattleView/continue");
  ExpectNoLineFor(40, [&] { return player.Sees("WinView"); });
}

}  // namespace
}  // namespace thornvale
