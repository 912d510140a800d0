#pragma once

#include "core/game.h"
#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_qte.h"
#include "player/item_data_module.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

// The fishing cove, for the journeys that play in it.
namespace thornvale::fishing_cove {

inline constexpr int kWorm = IFishingDataModule::kDefaultBaitId;
inline constexpr int kFishingLevel = 5;
// The sample's fish, one item id after another.
inline constexpr int kFirstFish = 43030001;
inline constexpr int kLastFish = 43030012;
inline constexpr char kCast[] = "FishingView/paoGanBtn";
inline constexpr char kPull[] = "FishingView/laGanBtn";
inline constexpr char kRing[] = "FishingView/QTE/Ring";

// The fish of every kind that the player holds on the server.
inline int FishHeld(JourneyServer& server) {
  int held = 0;
  for (int id = kFirstFish; id <= kLastFish; ++id) held += server.Stock(id);
  return held;
}

// Whether the shrinking ring of the challenge is well inside its perfect band, so that a tap's own
// frame does not carry it out.
inline bool RingInPerfectBand(JourneyPlayer& player) {
  if (!player.Sees(kRing)) return false;
  const auto ring = player.Find(kRing)->Get<FishingQTE>();
  const FishingQTEData& data = ring->Data();
  if (!data.qteData || data.isEnd) return false;
  const float scale = ring->CurrentScale();
  const float margin = (data.MaxPerfectValue() - data.MinPerfecrValue()) / 4;
  return data.MinPerfecrValue() + margin < scale && scale < data.MaxPerfectValue() - margin;
}

// Casts with the bait held, pulls at the bite and taps every ring on its target, until the catch
// is shown.
inline void LandAFish(JourneyPlayer& player) {
  constexpr char kCatch[] = "FishingResultOneView";
  player.Tap(kCast);
  player.WaitFor(kPull, 10);
  player.Tap(kPull);
  player.WaitFor(kRing);
  while (!player.Sees(kCatch)) {
    player.WaitUntil("the ring is on the target",
                     [&] { return player.Sees(kCatch) || RingInPerfectBand(player); });
    if (player.Sees(kCatch)) break;
    player.Tap(kRing);
    player.Wait(0.1);
  }
}

// Closes the cove's first help. A player who came without a net is handed the first one as it
// closes, and puts its reward away.
inline void CloseTheHelp(JourneyPlayer& player) {
  player.WaitFor("FishingView/tipCloseButton");
  const bool netless = Game::DataItem()->getItemNumById(IFishingDataModule::kNetItemId) == 0;
  player.Tap("FishingView/tipCloseButton");
  player.WaitUntilQuiet();
  if (!netless || !player.Sees("RewardView/confirmBtn")) return;
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilGone("HudDropView");  // The net drops into its button.
  player.WaitUntilQuiet();
}

inline constexpr char kNetButton[] = "FishingView/FishNetBtn";

// Throws a net and passes its ten results.
inline void ThrowANetAndPassItsResults(JourneyPlayer& player) {
  player.Tap(kNetButton);
  player.WaitFor("FishingResultTenView/skipBtn");
  player.WaitUntilQuiet();
  player.Wait(2);
  player.Tap("FishingResultTenView/skipBtn");
  player.WaitUntilGone("FishingResultTenView");
}

// Puts away the step of the fishing reward that the net's fish crossed, shown after them.
inline void TakeTheRewardStepTheFishCrossed(JourneyPlayer& player) {
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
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
    player.Tap("FeaturesView/FishingBtn/mainBtn");
    CloseTheHelp(player);
  }
};

}  // namespace thornvale::fishing_cove
