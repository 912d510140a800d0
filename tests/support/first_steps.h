#pragma once

#include <string>
#include <vector>

#include "protos/player_records.h"
#include "sandbox/rules/assets.h"
#include "tests/support/island.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "tests/support/plots.h"

// What a new farmer does on the first day, as the journeys along the whole game walk it.
namespace thornvale::first_steps {

// The experience that takes a new account to the second level.
inline constexpr int kFirstLevelExperience = 30;
// Over the island, away from the workshop's lists.
inline constexpr ScreenPoint kOverTheIsland{960, 640};

// Drops a recipe of the feed mill, its first unless told, on the island, takes the feed out once
// it is ground and leaves.
inline void GrindFeed(JourneyPlayer& player, const std::string& recipe = "PlantView2/Recipe1") {
  player.Tap(island::kFeedMill);
  player.WaitFor(recipe);
  player.Drag(recipe + "/ImageIcon", {kOverTheIsland});
  player.WaitUntilQuiet();
  player.WaitFor("PlantView2/completeRoot", 120);
  player.Tap("PlantView2/bgButton");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("PlantView2");
}

// Sends the first order of the board, which the first day's stock fills.
inline void SendAnOrder(JourneyPlayer& player) {
  player.Tap("FeaturesView/OrderBtn");
  player.WaitFor("OrderView/CompletedBtn");
  player.Wait(0.5);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  player.WaitUntilQuiet();
}

// The server brings the farmer to a point short of the second level, the next harvest of the plots
// completes it, and the farmer takes the level's gift.
inline void LevelUpByAHarvest(JourneyPlayer& player, JourneyServer& server,
                              const std::vector<Place>& plots, double growSeconds) {
  const int experience = server.Profile()->exp;
  server.Give(sandbox::Experience(kFirstLevelExperience - 1 - experience));
  player.Sync();
  plots::Sow(player, plots);
  player.Wait(growSeconds);
  plots::Reap(player, plots);
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Shot("level two");
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitUntilQuiet();
}

}  // namespace thornvale::first_steps
