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

inline constexpr int kPay = 11;
inline constexpr int kAdvert = 12;
inline constexpr int kFree = 13;

// Lands on Willow Isle with the ruin kept in the way of `type` (for free by default) for
// `minutes`, or "-1" for as long as it takes, paying `reward` and costing `expend`.
inline void Land(JourneyPlayer& player, JourneyServer& server, const std::string& minutes,
                 const std::string& reward, const std::string& expend, int type = kFree) {
  player.EnterIsland();
  server.SetLevel(3);
  player.Sync();
  player.WaitUntilQuiet();
  const auto lock = BuildingLock_tile::Get(kRuin);
  lock->type = type;
  lock->typeParam = minutes;
  lock->reward = reward;
  lock->expend = expend;
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
}

}  // namespace thornvale::willow_ruin
