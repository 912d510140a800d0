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
// Willow Isle's own building with a tip tag, made an ordinary thing to clear here, so that the
// ruin's tag is the only one on the island.
inline constexpr int kDriftwoodHut = 842004;
inline constexpr int kClearable = 1;

inline constexpr int kPay = 11;
inline constexpr int kAdvert = 12;
inline constexpr int kFree = 13;

// Lands on Willow Isle as it is, at the level that lets the player sail there.
inline void Visit(JourneyPlayer& player, JourneyServer& server) {
  server.SetLevel(3);
  player.Sync();
  player.WaitUntilQuiet();
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
}

// Lands on Willow Isle with the ruin kept in the way of `type` (for free by default) for
// `minutes`, or "-1" for as long as it takes, paying `reward` and costing `expend`.
inline void Land(JourneyPlayer& player, JourneyServer& server, const std::string& minutes,
                 const std::string& reward, const std::string& expend, int type = kFree) {
  player.EnterIsland();
  const auto lock = BuildingLock_tile::Get(kRuin);
  lock->type = type;
  lock->typeParam = minutes;
  lock->reward = reward;
  lock->expend = expend;
  BuildingLock_tile::Get(kDriftwoodHut)->type = kClearable;
  Visit(player, server);
}

}  // namespace thornvale::willow_ruin
