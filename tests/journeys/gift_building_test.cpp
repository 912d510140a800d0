#include <gmock/gmock.h>

#include "protos/building.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kApple = 1602;
constexpr char kGift[] = "BuildingGiftTag/GiftTagParent/GiftButton";
constexpr char kApples[] = "BuildingGiftTag/GiftTagParent/GiftIcon";
constexpr char kTimer[] = "BuildingGiftTag/nodeTimer/txtTimer";
constexpr char kHurry[] = "BuildingGiftTag/nodeSpeedUp";
constexpr double kCoolDownSeconds = 120;

using GiftBuildingJourney = Journey;

TEST_F(GiftBuildingJourney, TheAppleTreePaysOutThenCoolsDownUntilItBearsAgain) {
  player.EnterIsland();
  const int apples = server.Stock(kApple);
  player.Tap(kGift);
  player.WaitFor("RewardView/confirmBtn");
  player.Shot("the apples");
  EXPECT_EQ(server.Stock(kApple), apples + 2);
  player.Tap("RewardView/confirmBtn");
  // The pictures that follow are of the tree, once the apples have flown to the barn.
  player.WaitUntilGone("HudDropView");

  player.WaitFor(kTimer);
  player.Shot("cooling down");
  EXPECT_THAT(player.Reads(kTimer), testing::StartsWith("01M5"));
  // The apples to come are drawn grey beside the timer, and in colour once they are ready.
  const auto grey = [&] {
    return player.Find(kApples)->Get<Image>()->material == Material::Grey();
  };
  EXPECT_TRUE(grey());
  // A tap while it cools down offers to hurry it, and collects nothing.
  player.Tap(kGift);
  player.WaitFor(kHurry);
  player.Shot("hurry");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 1);

  player.Wait(kCoolDownSeconds);
  EXPECT_FALSE(player.Sees(kTimer));
  EXPECT_FALSE(grey());
  player.Tap(kGift);
  player.WaitFor("RewardView/confirmBtn");
  EXPECT_EQ(server.Stock(kApple), apples + 4);
}

// At 20 prosperity the tree bears one apple more, as its bubble says.
TEST_F(GiftBuildingJourney, TheAppleTreeGivesWhatItsBubbleShowsWithTheProsperityBonus) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).prosperNum = 20; });
  player.EnterIsland();
  const int apples = server.Stock(kApple);
  EXPECT_EQ(player.Reads("BuildingGiftTag/GiftTagParent/GiftNumText"), "3");
  player.Tap(kGift);
  player.WaitFor("RewardView/confirmBtn");
  EXPECT_EQ(server.Stock(kApple), apples + 3);
}

// At 60 prosperity a gift of the tree's adds to how often it bears; the tree, which bears without
// end, goes on bearing rather than waiting for a repair.
TEST_F(GiftBuildingJourney, TheAppleTreeBearsWithoutEndAlsoWhereProsperityAddsTimes) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).prosperNum = 60; });
  player.EnterIsland();
  const int apples = server.Stock(kApple);
  player.Tap(kGift);
  player.WaitFor("RewardView/confirmBtn");
  EXPECT_GT(server.Stock(kApple), apples);
}

}  // namespace
}  // namespace thornvale
