#include "activities/gifts/activity_gift_duplicate_module.h"
#include "core/game_app.h"
#include "protos/purchase.h"
#include "protos/story.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr int kLanternGift = 4060;
constexpr int kCrabGift = 4061;
constexpr int kWheat = 1001;
constexpr char kView[] = "ActivityGiftDuplicateView";
constexpr char kCard[] = "ActivityGiftDuplicateView/ItemContent_GiftPackBiology";
constexpr char kLanterns[] = "The lantern sprites' gift";
constexpr char kCrabs[] = "The glow crabs' gift";
constexpr int kCarouselCards = 4;

// Lantern Cove runs, and its lantern sprites and glow crabs wait on the ground where the player
// lands.
class BiologyGiftJourney : public lantern_cove::CoveJourney {
 protected:
  void OpenTheGifts() {
    lantern_cove::SailThere(player);
    player.WaitFor("ActivityGift_NewPresent", 5);
    // The pig leaves at the tap, so the front is pictured once it has opened.
    player.Wait(1);
    player.OpenBy("ActivityGift_NewPresent/BuyBtn", std::string(kCard) + "/TileText");
  }
  // The name on the card that stands in the middle of the carousel.
  std::string Centred() {
    const auto middle = player.OnScreen(kCard);
    for (int card = 0; card < kCarouselCards; ++card) {
      const std::string path = std::string(kCard) + "/*[" + std::to_string(card) + "]";
      const auto shown = player.OnScreen(path);
      if (middle && shown && std::abs(shown->x - middle->x) < 1)
        return player.Reads(path + "/TileText");
    }
    return "";
  }
  static int Gifts() {
    return std::ssize(GameApp::Resolve<ActivityGiftDuplicateModule>()->GiftPackBiologyIsOpenList());
  }
};

// A close of the cove's gifts counts toward the cove's closes of the day, in the cove's own place
// of the record.
TEST_F(BiologyGiftJourney, AClosedGiftViewCountsTowardTheCovesDailyCloses) {
  OpenTheGifts();
  player.Back();
  player.WaitUntilGone(kView);
  player.WaitUntilQuiet();
  std::vector<std::string> saved;
  for (const auto& request : server.All<protos::SaveRecordData_C>()) {
    if (request->recordData->dataKey == "TDayCloseGiftTimes")
      saved.push_back(request->recordData->dataValue);
  }
  ASSERT_EQ(saved.size(), 1);
  EXPECT_TRUE(saved[0].starts_with("1|0|")) << saved[0];
}

// The cove's two gifts page by the arrows and by a swipe, with a dot for each.
TEST_F(BiologyGiftJourney, TheCovesGiftsPageByTheArrowsAndBySwipes) {
  OpenTheGifts();
  EXPECT_EQ(player.Count(std::string(kView) + "/Dot/*"), 2);
  EXPECT_EQ(Centred(), kLanterns);
  EXPECT_FALSE(player.Sees(std::string(kView) + "/LeftBtn"));
  player.Tap(std::string(kView) + "/RightBtn");
  player.Wait(1);
  player.Shot("biology gift second page");
  EXPECT_EQ(Centred(), kCrabs);
  EXPECT_FALSE(player.Sees(std::string(kView) + "/RightBtn"));
  // Nothing lies after the last page.
  const ScreenPoint right{1400, 560};
  const ScreenPoint left{700, 560};
  player.Drag(right, {left});
  player.Wait(1);
  EXPECT_EQ(Centred(), kCrabs);
  player.Drag(left, {right});
  player.Wait(1);
  EXPECT_EQ(Centred(), kLanterns);
  // Two quick taps: whichever card the carousel ends on, its dot and arrows agree with it.
  player.Tap(std::string(kView) + "/RightBtn");
  player.Tap(std::string(kView) + "/LeftBtn");
  player.Wait(1);
  const bool second = Centred() == kCrabs;
  EXPECT_TRUE(second || Centred() == kLanterns);
  EXPECT_EQ(player.Sees(std::string(kView) + "/LeftBtn"), second);
  EXPECT_EQ(player.Sees(std::string(kView) + "/RightBtn"), !second);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/Dot/*[" + (second ? "1" : "0") + "]/Choose"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/Dot/*[" + (second ? "0" : "1") + "]/Choose"));
  player.Back();
  player.WaitUntilGone(kView);
}

// The sprites greet the player on landing; their gift is bought once in the store, its contents
// reach the warehouse and the purse on both sides, and the sold-out gift leaves the island, also
// after a restart.
TEST_F(BiologyGiftJourney, LandingOnTheCoveOffersTheSpritesGiftOnce) {
  lantern_cove::SailThere(player);
  player.WaitFor("ActivityGift_NewPresent", 5);
  // The pig leaves at the tap, so the front is pictured once it has opened.
  player.Wait(1);
  player.Shot("biology gift front");
  player.OpenBy("ActivityGift_NewPresent/BuyBtn", std::string(kCard) + "/TileText");
  player.Shot("biology gift offer");
  EXPECT_EQ(Centred(), kLanterns);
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
  // The sold-out gift is offered no more; the crabs' stays.
  EXPECT_EQ(Gifts(), 1);
  player.Shot("biology gift after a purchase");

  // The server counts it for the run and says so at the next login: landing again, the sprites
  // announce nothing.
  player.Quit();
  player.Launch();
  player.WaitFor("hud_main", 60);
  player.WaitUntilQuiet();
  player.Wait(3);
  EXPECT_EQ(Gifts(), 1);
  EXPECT_EQ(GameApp::Resolve<ActivityGiftDuplicateModule>()->GetGiftCanBuyNum(kLanternGift), 0);
  EXPECT_EQ(GameApp::Resolve<ActivityGiftDuplicateModule>()->GetGiftCanBuyNum(kCrabGift), 1);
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
