#pragma once

#include "modes/fishing/fishing_data_module.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

// The fishing cove, for the journeys that play in it.
namespace thornvale::fishing_cove {

inline constexpr int kWorm = IFishingDataModule::kDefaultBaitId;
inline constexpr int kFishingLevel = 5;
// The sample's fish, one item id after another.
inline constexpr int kFirstFish = 43030001;
inline constexpr int kLastFish = 43030012;

// The fish of every kind that the player holds on the server.
inline int FishHeld(JourneyServer& server) {
  int held = 0;
  for (int id = kFirstFish; id <= kLastFish; ++id) held += server.Stock(id);
  return held;
}

// A player of the level at which fishing opens, with two worms, in the cove past its first tip.
// A fixture gives more before calling this SetUp.
class CoveJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(kFishingLevel);
    server.Give(sandbox::Items(kWorm, 2));
    player.EnterIsland();
    player.WaitUntilQuiet();
    player.Tap("CommonView/FishingBtn/mainBtn");
    player.WaitFor("FishingView/tipCloseButton");
    player.Tap("FishingView/tipCloseButton");
    player.WaitUntilQuiet();
  }
};

}  // namespace thornvale::fishing_cove
