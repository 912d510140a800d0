#include <string>

#include "engine/widgets/canvas.h"
#include "modes/fishing/fishing_data_module.h"
#include "protos/fishing.h"
#include "sandbox/rules/assets.h"
#include "tests/support/fishing_cove.h"

namespace thornvale {
namespace {

constexpr int kNet = IFishingDataModule::kNetItemId;
constexpr int kReef = 20;
constexpr char kSpots[] = "FishingSwitchView";

std::string Spot(int index) {
  return std::string(kSpots) + "/Scroll View/Content/*[" + std::to_string(index) + "]";
}

class FishingSpotsJourney : public fishing_cove::CoveJourney {
 protected:
  void SetUp() override {
    server.Give(sandbox::Items(kNet, 2));
    CoveJourney::SetUp();
  }

  void ThrowNet() {
    fishing_cove::ThrowANetAndPassItsResults(player);
    // A step of the fishing reward that the fish passed is shown after them.
    for (int tenths = 0; tenths < 40 && !player.Sees("RewardView/confirmBtn"); ++tenths)
      player.Wait(0.1);
    if (player.Sees("RewardView/confirmBtn")) {
      player.Tap("RewardView/confirmBtn");
      player.WaitUntilGone("RewardView");
    }
    player.WaitUntilQuiet();
  }

  void OpenSpots() {
    player.Tap("FishingView/switchBtn");
    player.WaitFor(Spot(0));
    player.WaitUntilQuiet();
  }

  bool Caught(int fishId) { return server.Stock(fishId) > 0; }

  // How much more room a row leaves before its first cell than after its last.
  float Lopsidedness(const std::string& row, const std::string& first, const std::string& last) {
    const Rect view = ScreenRect(player.Find(row + "/Viewport"));
    return ScreenRect(player.Find(first)).min().x - view.min().x -
           (view.max().x - ScreenRect(player.Find(last)).max().x);
  }
};

TEST_F(FishingSpotsJourney, ASpotOpensWithTheFishOfTheSpotsBeforeItAndTheCoveMovesThere) {
  OpenSpots();
  player.Shot("only the cove");
  EXPECT_NEAR(Lopsidedness(std::string(kSpots) + "/Scroll View", Spot(0), Spot(2)), 0, 2)
      << "the three spots, too few to fill their row, stand in its middle";
  // Nothing caught yet: the first spot alone is open, and it is where the player stands.
  EXPECT_EQ(player.Reads(Spot(0) + "/countText"), "<color=#28ff00>0</color>/2");
  EXPECT_TRUE(player.Sees(Spot(0) + "/CurrentPos"));
  EXPECT_TRUE(player.Sees(Spot(1) + "/Lock"));
  EXPECT_TRUE(player.Sees(Spot(2) + "/Lock"));
  // A locked spot tells why, one tip at a time, each for a while.
  player.Tap(Spot(1) + "/tipBtn");
  player.Tap(Spot(2) + "/tipBtn");
  EXPECT_FALSE(player.Sees(Spot(1) + "/tipRoot"));
  EXPECT_TRUE(player.Sees(Spot(2) + "/tipRoot"));
  player.Wait(3.5);
  EXPECT_FALSE(player.Sees(Spot(2) + "/tipRoot"));
  player.Tap("FishingSwitchView/CloseBtn");
  player.WaitUntilGone(kSpots);

  ThrowNet();
  ThrowNet();
  ASSERT_TRUE(Caught(43030001) && Caught(43030002));
  OpenSpots();
  player.Shot("the reef is open");
  EXPECT_EQ(player.Reads(Spot(0) + "/countText"), "<color=#ffffff>2</color>/2");
  EXPECT_TRUE(player.Sees(Spot(1) + "/Open"));
  EXPECT_EQ(player.Sees(Spot(2) + "/Open"),
            Caught(43030004) && Caught(43030005) && Caught(43030008));

  // The spot chosen shows its fish and, not being the current one, can be gone to.
  player.Tap(Spot(1) + "/bg");
  player.WaitUntilQuiet();
  // The cards pushed aside stay whole inside the list.
  player.Shot("the reef chosen");
  EXPECT_TRUE(player.Sees("FishingSwitchView/tipRoot"));
  EXPECT_EQ(player.Count("FishingSwitchView/TipItemRoot/Content/*"), 3);
  EXPECT_NEAR(
      Lopsidedness("FishingSwitchView/TipItemRoot", "FishingSwitchView/TipItemRoot/Content/*[0]",
                   "FishingSwitchView/TipItemRoot/Content/*[2]"),
      0, 2)
      << "and so do the fish under their spot's words";
  player.Tap(Spot(1) + "/goBtn");
  player.WaitUntilGone(kSpots);
  player.WaitUntilQuiet();
  player.Wait(2);
  player.Shot("at the reef");
  EXPECT_EQ(Injected<IFishingDataModule>()->GetCurrentGroupID(), kReef);
  player.Tap("FishingView/paoGanBtn");
  player.WaitFor("FishingView/laGanBtn", 10);
  EXPECT_EQ(server.Only<protos::FishStart_C>()->groupId, kReef);
}

}  // namespace
}  // namespace thornvale
