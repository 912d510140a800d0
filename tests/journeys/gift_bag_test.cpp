#include "protos/gift.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kBag[] = "ActivityGiftBagBeanView";
constexpr int kGoldExclusive = 56;
constexpr int kBatch = 5601;

class GiftBagJourney : public Journey {
 protected:
  void OpenTheBag() {
    player.Tap("HudGiftAndActivityView/GoldExclusiveGiftBtn");
    player.WaitFor(kBag);
    player.Wait(1);
  }
  static std::string Bag(const std::string& path) { return std::string(kBag) + "/" + path; }
};

// The gold exclusive gift's icon opens its bag in the hub; the bag is sold once, asked for again
// after the purchase, and leaves the hub and the strip once it is sold out, also after a restart.
TEST_F(GiftBagJourney, TheBagOfARunningGiftIsSoldOnceAndThenLeavesTheHub) {
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kGoldExclusive, kBatch); });
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitUntilQuiet();
  // The login brought the bag of this run, so nothing is asked for.
  EXPECT_EQ(server.Count<protos::TryGetActivityGiftBagData_C>(), 0);
  OpenTheBag();
  player.Shot("gold exclusive gift");
  EXPECT_EQ(player.Reads(Bag("tileText")), "Gold exclusive gift");
  EXPECT_EQ(player.Reads(Bag("unexchangeButton/numText")), "$4.99");
  EXPECT_TRUE(player.SeesText("70%"));
  EXPECT_EQ(player.Reads(Bag("centerRoot/*[0]/numText")), "8000");
  EXPECT_FALSE(player.Sees(Bag("centerRoot/*[3]")));

  // A quick second tap orders nothing more.
  const int coins = server.Coins();
  DoubleTapToBuy(player, server, Bag("unexchangeButton"));
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 8000);
  EXPECT_EQ(server.Count<protos::TryGetActivityGiftBagData_C>(), 1);
  EXPECT_FALSE(player.Sees(kBag));
  EXPECT_FALSE(player.Sees(kHub));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/GoldExclusiveGiftBtn"));
}

}  // namespace
}  // namespace thornvale
