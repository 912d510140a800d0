#include <algorithm>

#include "protos/task_records.h"
#include "sandbox/server/player.h"
#include "sandbox/tasks.h"
#include "tasks/views/main_task_grid.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kPickedTask = 10012;
constexpr int kAdd = 1;

constexpr int kDay = 24 * 60 * 60;
// The day's picks: a harvest, and a planting only while the fishing week runs for a player of its
// level.
constexpr int kHarvestPick = 60101;
constexpr int kFishingWeekPick = 60102;
constexpr int kFishingLevel = 5;

class RandomTaskJourney : public Journey {
 protected:
  std::vector<int> Running() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::RunningTasks(farmer); });
  }
  bool Runs(int taskId) { return std::ranges::count(Running(), taskId) > 0; }
  // Whether a cell of the strip shows the task.
  bool StripShows(int taskId) {
    for (int place = 0; place < player.Count("MainTaskView/Content/*"); ++place) {
      const Handle<Node> slot = player.Find(Format("MainTaskView/Content/*[{0}]", place));
      for (const Handle<Node>& cell : slot->Children()) {
        const auto grid = cell->Get<MainTaskGrid>();
        if (grid && grid->MainTaskID() == taskId) return true;
      }
    }
    return false;
  }
  void ComeBack(double awaySeconds) {
    player.Restart(awaySeconds);
    player.EnterIsland();
    player.Wait(3);
    player.WaitUntilQuiet();
  }
};

// A task that the server picks joins the strip as any main task does.
TEST_F(RandomTaskJourney, APickedTaskJoinsTheStripBesideTheChain) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int cells = player.Count("MainTaskView/Content/*");
  server.Arrange([](sandbox::Player& farmer) {
    const auto picked = MakeRef<protos::RandomTask>();
    picked->taskId = kPickedTask;
    picked->state = kAdd;
    farmer.updates->randomTask.push_back(picked);
  });
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("a picked task");
  EXPECT_EQ(player.Count("MainTaskView/Content/*"), cells + 1);
}

// A player who comes back the next day finds a task picked for the day on the strip, and one more
// each day after. The fishing week's task comes once the player's level opens the week.
TEST_F(RandomTaskJourney, EachNewDayBringsATaskPickedForThePlayer) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  ComeBack(60);
  EXPECT_FALSE(Runs(kHarvestPick)) << "the same day brings none";

  ComeBack(kDay);
  player.Shot("the day's task");
  ASSERT_TRUE(Runs(kHarvestPick));
  EXPECT_FALSE(Runs(kFishingWeekPick)) << "below its level the fishing week is closed";
  EXPECT_TRUE(StripShows(kHarvestPick));

  server.SetLevel(kFishingLevel);
  ComeBack(kDay);
  player.Shot("the fishing week's task");
  ASSERT_TRUE(Runs(kFishingWeekPick));
  EXPECT_TRUE(StripShows(kFishingWeekPick));
  EXPECT_TRUE(StripShows(kHarvestPick));
}

// A player who plays on over midnight finds the new day's task on the strip without a restart.
TEST_F(RandomTaskJourney, ADayThatTurnsWhileThePlayerPlaysBringsItsTask) {
  constexpr int64_t kDayMs = 1000LL * kDay;
  const int64_t midnight = (server.Now() / kDayMs + 1) * kDayMs;
  server.SetNow(midnight - 60'000);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_FALSE(Runs(kHarvestPick));

  player.Wait(120);
  player.WaitUntilQuiet();
  player.Shot("the task of a day begun in play");
  ASSERT_TRUE(Runs(kHarvestPick));
  EXPECT_TRUE(StripShows(kHarvestPick));
}

}  // namespace
}  // namespace thornvale
