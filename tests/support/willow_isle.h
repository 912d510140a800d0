#pragma once

#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

// Willow Isle, the first island of the main line, as a player reaches it.
namespace thornvale::willow_isle {

inline constexpr int kWillow = 102001;
inline constexpr char kGo[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[0]/Btn";

// From the home island that the player stands on, through the HUD's islands, until Willow's HUD is
// up.
inline void SailFromHome(JourneyPlayer& player) {
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView");
  player.Wait(2);
  player.Tap(kGo);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
}

// From the home island at `level`, through the HUD's islands, until Willow's HUD is up.
inline void SailThere(JourneyPlayer& player, JourneyServer& server, int level) {
  player.EnterIsland();
  server.SetLevel(level);
  player.Sync();
  player.WaitUntilQuiet();
  SailFromHome(player);
}

// From Willow Isle, or any other island, through the HUD's islands, until home's HUD is up.
inline void SailHome(JourneyPlayer& player) {
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView/GoHomeButton");
  player.Wait(2);
  player.Tap("InstanceEntryView/GoHomeButton");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
}

// From the home island at level 30, by the instance module, to Willow Isle and on to `next`: an
// island reached from another, which the client enters in its second island state.
inline void SailOnFromWillow(JourneyPlayer& player, JourneyServer& server, int next) {
  player.EnterIsland();
  server.SetLevel(30);
  player.Sync();
  player.WaitUntilQuiet();
  for (const int island : {kWillow, next}) {
    GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(island);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
}

}  // namespace thornvale::willow_isle
