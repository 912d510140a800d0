#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "protos/currency.h"
#include "sandbox/tasks.h"
#include "tests/support/journey.h"
#include "tests/support/task_window.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;
constexpr char kAsksWheat[] = "FarmElfAskForTaskTag/ItemRoot/Icon";
// Longer than an ask stands on its own.
constexpr double kLongRead = 20;

// Sky, in blue, asks for two sheaves for its task, and a tap on Sky shows the ask and opens Sky's
// food beside it. A newcomer reads the food's words before reaching for the wheat.
class SkysAskBesideItsFoodJourney : public Journey {
 protected:
  void SetUp() override {
    EnterAtSkysTask(server, player);
    StandSkyInTheOpen();
    LetSkyStand(player);
    wheatBefore = server.Stock(kWheat);
    player.Click(SkysAI()->GetNode()->Find("Body/Figure"));
    player.WaitFor(std::string(kSkysAsk) + "/Button", 3);
    player.WaitFor("ElfFeedView", 2);
  }

  // A click on the wheat where the player sees it hands two sheaves over for the task and puts the
  // food away.
  void ClickTheWheat() {
    const std::optional<Vec2> wheat = player.OnScreen(kAsksWheat);
    ASSERT_TRUE(wheat) << "the ask has gone";
    player.Click(ScreenPoint{wheat->x, wheat->y});
    player.WaitUntilQuiet();
    EXPECT_FALSE(player.Sees("ElfFeedView"));
    EXPECT_EQ(server.Count<protos::TrySpendItem_C>(), 1);
    EXPECT_EQ(server.Stock(kWheat), wheatBefore - 2);
    EXPECT_TRUE(server.Look([](sandbox::Player& farmer) {
      const std::vector<int> done = sandbox::CompletedTasks(farmer);
      return std::ranges::find(done, kSkysTask) != done.end();
    }));
  }

  int wheatBefore = 0;
};

// The ask stands while the food beside it is open, however long that is read: it went at its own
// time, and the click on the wheat then only put the food away.
TEST_F(SkysAskBesideItsFoodJourney, TheAskStandsWhileTheFoodIsRead) {
  player.Shot("the ask and the food");
  player.Wait(kLongRead);
  player.Shot("the ask and the food, long read");
  ClickTheWheat();
}

// Put away after a long read, the food leaves the ask its own time for the click on the wheat.
TEST_F(SkysAskBesideItsFoodJourney, TheAskOutstaysTheFoodPutAway) {
  player.Wait(kLongRead);
  player.Back();
  player.WaitUntilGone("ElfFeedView", 2);
  player.Wait(5);
  player.Shot("the ask once the food is put away");
  ClickTheWheat();
}

}  // namespace
}  // namespace thornvale
