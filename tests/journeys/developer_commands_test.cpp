#include "activities/limit_time_activity.h"
#include "core/time_util.h"
#include "player/user_data_module.h"
#include "tests/support/holdings.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"

namespace thornvale {
namespace {

constexpr int64_t kDayMs = 86'400'000;

using DeveloperCommandsJourney = Journey;

// A tester's commands bring a new farmer to day 40 at level 30 at once: the game takes the level
// with its next reply and keeps its clock with the player's; the album, which opens forty days
// after the first login, is there at the next start.
TEST_F(DeveloperCommandsJourney, DayFortyAtLevelThirtyOpensTheAlbum) {
  server.ListAsDeveloper();
  player.EnterIsland();
  EXPECT_FALSE(player.Sees("FeaturesView/PhotoBtn"));

  server.Command({"level 30", "era 30", "days 40"});
  player.Sync();
  EXPECT_EQ(Injected<IUserDataModule>()->GetSelfUser()->ExpLevel, 30);
  EXPECT_GE(TimeUtil::GetServerSeconds(), server.Now() + 40 * kDayMs - 60'000);

  player.Restart();
  CloseTheLoginPopups(player);
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "30");
  player.Tap("FeaturesView/PhotoBtn");
  player.WaitFor("JouneryPhotosMainView/ShopBtn", 5);
  player.Wait(1);  // Until it has opened.
  player.Shot("the album on day forty");
}

// A level moved by a command is a rise like any other: the running game celebrates it, and the
// rewards of the levels on the way are the farmer's.
TEST_F(DeveloperCommandsJourney, ALevelCommandIsCelebratedByTheRunningGame) {
  server.ListAsDeveloper();
  player.EnterIsland();
  const int coins = server.Coins();
  server.Command({"level 3"});
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Wait(1);
  player.Shot("level three by a command");
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "3");
  EXPECT_GT(server.Coins(), coins);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
}

// The news of a command waits with the player's state: a sandbox that stops before the game has
// heard of it and starts again still tells the game of the level and its rewards.
TEST_F(DeveloperCommandsJourney, ALevelCommandsNewsOutlivesARestartOfTheSandbox) {
  server.KeepPlayersOnDisk();
  server.ListAsDeveloper();
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int coins = server.Coins();
  server.Command({"level 3"});
  server.Stop();
  server.Start();
  player.Sync();
  EXPECT_GT(server.Coins(), coins);
  EXPECT_EQ(Injected<IUserDataModule>()->GetSelfUser()->ExpLevel, 3);
  // The top bar holds the level's coins back until its dialog flies them in.
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
}

// A farmer at level thirty whose days a command moved on keeps the running tasks, as the server
// does, both in the running game and after the next start, whose login brings the day's pick.
TEST_F(DeveloperCommandsJourney, DaysMovedOnKeepTheRunningTasks) {
  const auto serversTasks = [&] { return server.Look(Holdings::OfTheServer).tasks; };
  server.ListAsDeveloper();
  server.SetLevel(30);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  const size_t before = serversTasks().size();

  server.Command({"days 3"});
  player.Sync();
  CloseTheLoginPopups(player);
  EXPECT_EQ(Holdings::OfTheClient().tasks, serversTasks());

  player.Restart();
  CloseTheLoginPopups(player);
  EXPECT_EQ(Holdings::OfTheClient().tasks, serversTasks());
  EXPECT_EQ(serversTasks().size(), before + 1);
}

ActivityState PassState() {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::BattlePass, 0);
}

// How the game hears of a moved clock: from the login of its next start, or from the next reply
// while it runs, when its timers, counting from the old reading, would meet the pass's start and
// end only days later.
struct ClockNews {
  const char* name;
  void (*hear)(JourneyPlayer&);
};

class MovedClockJourney : public Journey, public testing::WithParamInterface<ClockNews> {};

// The sample pass runs for two weeks from the thirtieth day after the first login: a clock moved
// into its term shows it running, and moved past its end shows it gone.
TEST_P(MovedClockJourney, ThePassRunsInItsTermByTheServersClock) {
  server.ListAsDeveloper();
  server.SetLevel(3);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  EXPECT_EQ(PassState(), ActivityState::Close);

  server.Command({"days 31"});
  GetParam().hear(player);
  CloseTheLoginPopups(player);
  EXPECT_EQ(PassState(), ActivityState::Starting);
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/battlePassBtn"));

  server.Command({"days 14"});
  GetParam().hear(player);
  CloseTheLoginPopups(player);
  EXPECT_EQ(PassState(), ActivityState::Close);
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/battlePassBtn"));
}

void Restart(JourneyPlayer& player) { player.Restart(); }
void Sync(JourneyPlayer& player) { player.Sync(); }

INSTANTIATE_TEST_SUITE_P(Heard, MovedClockJourney,
                         testing::Values(ClockNews{"AtTheNextStart", Restart},
                                         ClockNews{"WhileTheGameRuns", Sync}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
