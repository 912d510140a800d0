#include <gtest/gtest.h>

#include "battle/boss/boss_battle_player_controller.h"
#include "core/game.h"
#include "engine/scene/scene_graph.h"
#include "modes/explore/streams/explore_fighting.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kScout = 18017001;
constexpr int kMushroom = 18101001;
constexpr char kView[] = "ExploreFightingView";

int Fighters() {
  int count = 0;
  for (const Handle<Node>& root : SceneGraph::Get().Roots()) {
    count += static_cast<int>(root->GetAllInChildren<BossBattlePlayerController>().size());
  }
  return count;
}

class ExploreFightingPlayback : public UiTest {
 protected:
  void SetUp() override { StartDataModules(); }

  ExploreFighting fighting{nullptr};
};

// An event fight plays to its report's end with the battle's fighters, the loser falls, and the
// view closes itself, which completes the fight once.
TEST_F(ExploreFightingPlayback, TheFightPlaysOutWithTheBattlesFightersAndClosesItself) {
  const Task<bool> fight = fighting.StartFighting(kScout, kMushroom, 0, nullptr, true);
  Wait(2.5f);
  ASSERT_TRUE(Game::UI()->IsOpened(kView));
  EXPECT_EQ(Fighters(), 2);
  for (int second = 0; second < 60 && !fight.IsDone(); ++second) Wait(1);
  ASSERT_TRUE(fight.IsDone());
  EXPECT_TRUE(fight.Get());
  EXPECT_FALSE(Game::UI()->IsOpened(kView));
  EXPECT_FALSE(fighting.IsHaveFighting());
  EXPECT_EQ(Fighters(), 0);
}

TEST_F(ExploreFightingPlayback, ClosingTheViewDuringTheOpeningStillCompletesTheFightOnce) {
  const Task<bool> fight = fighting.StartFighting(kScout, kMushroom, 10, nullptr, false);
  Wait(0.2f);
  Game::UI()->CloseView(kView);
  Wait(1);
  ASSERT_TRUE(fight.IsDone());
  EXPECT_FALSE(fighting.IsHaveFighting());
  // A new fight can start at once, from the first blow of its report.
  const Task<bool> again = fighting.StartFighting(kScout, kMushroom, 10, nullptr, false);
  Wait(2.5f);
  EXPECT_EQ(Fighters(), 2);
  Game::UI()->CloseView(kView);
  Wait(1);
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(Fighters(), 0);
}

}  // namespace
}  // namespace thornvale
