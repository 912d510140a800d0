#pragma once

#include "sandbox/rules/progress.h"
#include "tests/support/journey.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "tests/support/running_activity.h"

// Lantern Cove, the sample duplicate, for the journeys of duplicates.
namespace thornvale::lantern_cove {

inline constexpr int kCove = 401001;
inline constexpr int kReef = 401002;
inline constexpr int kRun = 4010;
// The finish rewards that its runs draw.
inline constexpr char kRewardGroup[] = R"({"1":401})";

// Its run, begun a moment ago, as the only activity of the player's schedule.
inline Ref<protos::ActivityInfo> Runs(sandbox::Player& farmer) {
  const auto run = RunAlone(farmer, 2, kRun);
  run->instanceId = kCove;
  run->termIds = kRewardGroup;
  return run;
}

// Plantings that its planting task counts, told to the client.
inline void Plant(JourneyServer& server, JourneyPlayer& player, int times) {
  server.Arrange([times](sandbox::Player& farmer) {
    for (int i = 0; i < times; ++i) farmer.Raise(sandbox::CropPlanted{1001});
  });
  player.Sync();
  player.WaitUntilQuiet();
}

// Sails there through the HUD's islands, as a player does, until the cove's HUD is up.
inline void SailThere(JourneyPlayer& player) {
  constexpr char kGo[] =
      "InstanceEntryView/DuplicateRoot_0_Adventure_Adventure/DuplicateRoot1GoParent/*[0]/Btn";
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor(kGo);
  // Until the entries have slid in.
  player.Wait(2);
  player.Tap(kGo);
  player.WaitFor("hud_main", 30);
}

// Sails there and puts away the sprites' gift that greets the landing.
inline void LandPastTheGreeting(JourneyPlayer& player) {
  SailThere(player);
  player.WaitFor("ActivityGift_NewPresent", 5);
  player.Back();
  player.WaitUntilGone("ActivityGift_NewPresent");
  player.WaitUntilQuiet();
}

// A level-3 player on the home island while the cove's run is the only activity.
class CoveJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(3);
    server.Arrange([](sandbox::Player& farmer) { Runs(farmer); });
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
};

}  // namespace thornvale::lantern_cove
