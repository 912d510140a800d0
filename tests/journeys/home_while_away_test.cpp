#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/willow_isle.h"

namespace thornvale {
namespace {

constexpr int64_t kMinuteMs = 60'000;

// An activity of the player's schedule that begins a couple of minutes from now, once the player
// has sailed away.
void BeginsSoon(sandbox::Player& farmer, int type, int batch, int group) {
  const auto run = RunAlone(farmer, type, batch);
  run->giftGroupId = run->tbGroupId = group;
  run->startTime = farmer.Now() + 2 * kMinuteMs;
}

void OneMoreLevel(JourneyServer& server, JourneyPlayer& player) {
  server.Command({"level 18"});
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Wait(1);
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitUntilQuiet();
}

void ItBegins(JourneyServer&, JourneyPlayer& player) {
  player.Wait(150);
  player.WaitUntilQuiet();
}

// The game signs in again without being closed, as it does when its sign-in has lapsed, and holds
// on to what it kept of home.
void SignInAgain(JourneyServer&, JourneyPlayer& player) {
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  player.WaitFor("hud_main", 60);
  player.WaitUntilQuiet();
}

void WishesRun(sandbox::Player& farmer) { RunAlone(farmer, 40, 4098)->giftGroupId = 400001; }
void TheOarRuns(sandbox::Player& farmer) { RunAlone(farmer, 48, 4801)->giftGroupId = 4801; }

// A building that the server puts up on the home island by itself while the player is on another.
struct AwayCase {
  const char* name;
  int cid;
  // Arranged before the player sails, and once they are away.
  void (*beforeSailing)(sandbox::Player&);
  void (*onceAway)(sandbox::Player&);
  // What brings the building up while the player is away.
  void (*bringsItUp)(JourneyServer&, JourneyPlayer&);
};

const AwayCase kAwayCases[] = {
    {"GatherersCampOfALevelReached", 845101, nullptr, nullptr, OneMoreLevel},
    {"HolidayPavilion", 22010001,
     [](sandbox::Player& farmer) { BeginsSoon(farmer, 22, 2299, 2201); }, nullptr, ItBegins},
    {"LanternTower", 44010001, [](sandbox::Player& farmer) { BeginsSoon(farmer, 44, 4499, 4401); },
     nullptr, ItBegins},
    {"GeniesLampOfALoginAway", 835101, nullptr, WishesRun, SignInAgain},
    {"LuckyOarsBoatOfALoginAway", 837101, nullptr, TheOarRuns, SignInAgain},
    {"MagicPotOfALoginAway", 51033165, nullptr, sandbox::OpenRankingSeasons, SignInAgain},
};

class HomeWhileAwayJourney : public Journey, public testing::WithParamInterface<int> {
 protected:
  const AwayCase& Case() const { return kAwayCases[GetParam()]; }
  int AtHomeOnTheServer(int cid) {
    return server.Look([cid](sandbox::Player& farmer) {
      return static_cast<int>(
          sandbox::IslandBuildingsOfKind(farmer, sandbox::kHomeIsland, cid).size());
    });
  }
  static bool StandsAtHome(int cid) {
    return GameApp::Resolve<IBuildingDataModule>()->GetBuildingByCid(cid, true) != nullptr;
  }
};

// The home that the client kept while the player was away holds, on the way back, what the server
// put up there meanwhile.
TEST_P(HomeWhileAwayJourney, WhatWentUpAtHomeStandsThereOnTheWayBack) {
  const AwayCase& away = Case();
  server.ListAsDeveloper();
  if (away.beforeSailing) server.Arrange(away.beforeSailing);
  willow_isle::SailThere(player, server, 17);
  ASSERT_EQ(AtHomeOnTheServer(away.cid), 0);
  if (away.onceAway) server.Arrange(away.onceAway);
  away.bringsItUp(server, player);
  ASSERT_EQ(AtHomeOnTheServer(away.cid), 1);
  ASSERT_FALSE(StandsAtHome(away.cid));

  willow_isle::SailHome(player);
  EXPECT_TRUE(StandsAtHome(away.cid));
  player.Shot("home again");
}

INSTANTIATE_TEST_SUITE_P(EachBuilding, HomeWhileAwayJourney,
                         testing::Range(0, static_cast<int>(std::size(kAwayCases))),
                         [](const auto& info) { return kAwayCases[info.param].name; });

}  // namespace
}  // namespace thornvale
