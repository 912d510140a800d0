#include "activities/gifts/activity_gift_duplicate_module.h"
#include "core/game_app.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr int kLanternGift = 4060;
constexpr int kWheat = 1001;
constexpr char kCard[] = "ActivityGiftDuplicateView/ItemContent_GiftPackBiology";

// Lantern Cove runs, and its lantern sprites wait on the ground where the player lands.
using BiologyGiftJourney = lantern_cove::CoveJourney;

// The sprites greet the player on landing; their gift is bought once in the store, its contents
// reach the warehouse and the purse on both sides, and the sold-out gift leaves the island, also
// after a restart.
TEST_F(BiologyGiftJourney, LandingOnTheCoveOffersTheSpritesGiftOnce) {
  lantern_cove::SailThere(player);
  player.WaitFor("ActivityGift_NewPresent", 5);
  // The pig leaves at the tap, so the front is pictured once it has opened.
  player.Wait(1);
  player.Shot("biology gift front");
  player.Tap("ActivityGift_NewPresent/BuyBtn");
  player.WaitFor(std::string(kCard) + "/TileText");
  player.Wait(1);
  player.Shot("biology gift offer");
  EXPECT_TRUE(player.SeesText("The lantern sprites' gift"));
  EXPECT_TRUE(player.SeesText("40%"));

  const int diamonds = server.Diamonds();
  const int coins = server.Coins();
  const int wheat = server.Stock(kWheat);
  player.Tap(std::string(kCard) + "/BuyBtn");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 60);
  EXPECT_EQ(server.Coins(), coins + 3000);
  EXPECT_EQ(server.Stock(kWheat), wheat + 10);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_FALSE(player.Sees("ActivityGiftDuplicateView")) << "a sold-out gift is offered no more";
  EXPECT_TRUE(GameApp::Resolve<ActivityGiftDuplicateModule>()->GiftPackBiologyIsOpenList().empty());

  // The server counts it for the run and says so at the next login: landing again, the sprites
  // announce nothing.
  player.Quit();
  player.Launch();
  player.WaitFor("hud_main", 60);
  player.WaitUntilQuiet();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("ActivityGift_NewPresent"));
  EXPECT_TRUE(GameApp::Resolve<ActivityGiftDuplicateModule>()->GiftPackBiologyIsOpenList().empty());
  EXPECT_EQ(GameApp::Resolve<ActivityGiftDuplicateModule>()->GetGiftCanBuyNum(kLanternGift), 0);
}

// Once the run is over the sprites sell nothing and announce nothing, though the run's extension
// is still on offer.
TEST_F(BiologyGiftJourney, TheSpritesSellNothingOnceTheRunIsOver) {
  constexpr int64_t kDayMs = 86'400'000;
  lantern_cove::SailThere(player);
  player.WaitFor("ActivityGift_NewPresent", 5);
  player.Back();
  ASSERT_FALSE(
      GameApp::Resolve<ActivityGiftDuplicateModule>()->GiftPackBiologyIsOpenList().empty());
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = farmer.Part<sandbox::ActivitySchedule>().announced.front();
    run->endTime = farmer.Now() - 1000;
    run->delayShowTime = farmer.Now() + kDayMs;
  });
  player.Quit();
  player.Launch();
  player.WaitFor("hud_main", 60);
  player.WaitUntilQuiet();
  player.Wait(3);
  EXPECT_TRUE(GameApp::Resolve<ActivityGiftDuplicateModule>()->GiftPackBiologyIsOpenList().empty());
  EXPECT_FALSE(player.Sees("ActivityGift_NewPresent"));
}

}  // namespace
}  // namespace thornvale
