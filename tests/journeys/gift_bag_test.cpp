#include "activities/operating/operating_center_view_data.h"
#include "protos/gift.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kBag[] = "ActivityGiftBagBeanView";
constexpr int kGoldExclusive = 56;
constexpr int kBatch = 5601;
constexpr int kIcebreaker = 55;
constexpr int kIcebreakerBatch = 5501;
constexpr double kDaySeconds = 24 * 60 * 60;

class GiftBagJourney : public Journey {
 protected:
  void OpenTheBag() { player.OpenBy("HudGiftAndActivityView/GoldExclusiveGiftBtn", kBag); }
  static std::string Bag(const std::string& path) { return std::string(kBag) + "/" + path; }
};

// The login greets the player with the gold exclusive gift's bag in the hub, and its icon opens it
// there too; the bag is sold once, asked for again after the purchase, and leaves the hub, the
// strip and the login's popups once it is sold out, also after a restart.
TEST_F(GiftBagJourney, TheBagOfARunningGiftIsSoldOnceAndThenLeavesTheHub) {
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kGoldExclusive, kBatch); });
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitFor(kBag);
  player.Wait(1);
  player.Shot("gold exclusive gift at login");
  EXPECT_TRUE(player.Sees(kHub));
  // The login brought the bag of this run, so nothing is asked for.
  EXPECT_EQ(server.Count<protos::TryGetActivityGiftBagData_C>(), 0);
  player.Back();
  player.WaitUntilGone(kHub);
  player.WaitUntilQuiet();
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

  player.Restart(kDaySeconds);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kHub));
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/GoldExclusiveGiftBtn"));
}

// The icebreaker gift's page of the offers holds its three rewards in the row for three, and its
// bag is sold once.
TEST_F(GiftBagJourney, TheIcebreakersThreeRewardsStandInTheirOwnRow) {
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kIcebreaker, kIcebreakerBatch); });
  server.SetLevel(5);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::GiftGrid_IceBreak});
  player.WaitFor(Bag("tileText"));
  player.Wait(1);
  player.Shot("icebreaker gift");
  EXPECT_EQ(player.Reads(Bag("tileText")), "Icebreaker gift");
  EXPECT_TRUE(player.SeesText("60%"));
  EXPECT_FALSE(player.Sees(Bag("centerRoot")));
  EXPECT_EQ(player.Count(Bag("centerRoot2/*")), 3);
  EXPECT_EQ(player.Reads(Bag("centerRoot2/*[1]/numText")), "3000");

  const int diamonds = server.Diamonds();
  DoubleTapToBuy(player, server, Bag("unexchangeButton"));
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 60);
  EXPECT_FALSE(player.Sees(kBag));
}

}  // namespace
}  // namespace thornvale
