#pragma once

#include <string>

#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "tables/BuildingLock.h"
#include "tests/support/journey.h"

// Willow Isle's ruin, made one of an island's timed buildings, for the journeys of their tags.
namespace thornvale::willow_ruin {

inline constexpr int kWillow = 102001;
inline constexpr int kRuin = 842001;

// Lands on Willow Isle with the ruin kept for free (type 13) for `minutes`, or "-1" for as long
// as it takes, paying `reward` and costing `expend`.
inline void Land(JourneyPlayer& player, JourneyServer& server, const std::string& minutes,
                 const std::string& reward, const std::string& expend) {
  player.EnterIsland();
  server.SetLevel(3);
  player.Sync();
  player.WaitUntilQuiet();
  const auto lock = BuildingLock_tile::Get(kRuin);
  lock->type = 13;
  lock->typeParam = minutes;
  lock->reward = reward;
  lock->expend = expend;
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
}

}  // namespace thornvale::willow_ruin
