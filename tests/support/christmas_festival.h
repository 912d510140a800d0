#pragma once

#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

// The sample Christmas festival, whose tree takes bells stage by stage, for its journeys.
namespace thornvale::christmas_festival {

inline constexpr int kChristmas = 23;
inline constexpr int kBatch = 2399;
inline constexpr int kGroup = 2301;
inline constexpr int kBell = 43041200;

// A level-6 player on the home island with that many bells, while the festival is the only
// activity.
class FestivalJourney : public Journey {
 protected:
  void ChristmasRuns(int bells) {
    server.SetLevel(6);
    server.Arrange([](sandbox::Player& farmer) {
      RunAlone(farmer, kChristmas, kBatch)->giftGroupId = kGroup;
    });
    server.Give(sandbox::Items(kBell, bells));
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
};

}  // namespace thornvale::christmas_festival
