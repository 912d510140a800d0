#include "protos/purchase.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kGifts[] = "ActivityGiftDuplicateView";
constexpr int kThreeAndOne = 45;
constexpr int kBatch = 4501;

std::string Card(int index, const std::string& path) {
  return std::string(kGifts) + "/ItemContent_CusParam/*[" + std::to_string(index) + "]/" + path;
}

class ThreeAndOneJourney : public Journey {
 protected:
  void OpenTheGifts() {
    WaitForCarouselPanel(player, "ThreeAndOneGiftBtn");
    player.OpenBy("HudGiftAndActivityView/ThreeAndOneGiftBtn", kGifts);
  }
  void Buy(int card) {
    player.Tap(Card(card, "BuyBtn"));
    PayInTheStoreSheet(player);
  }
};

// Each gift of a stage is bought once; the last brings the stage's reward out of its box, and the
// next stage takes the cards, as the server holds it after a restart.
TEST_F(ThreeAndOneJourney, TheThreeGiftsOfAStageBringItsRewardAndTheNextStage) {
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kThreeAndOne, kBatch); });
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  player.Shot("three and one");
  EXPECT_TRUE(player.Sees("OperatingCenterView"));
  // The hub fits the page into its room, so the page's title keeps clear of the hub's.
  const Rect room = ScreenRect(player.Find("OperatingCenterView/GiftRoot"));
  const Rect title = ScreenRect(player.Find(std::string(kGifts) + "/TitleText"));
  EXPECT_TRUE(room.Contains(title.min()) && room.Contains(title.max()));
  EXPECT_EQ(player.Reads(Card(0, "TileText")), "Starter pouch");
  EXPECT_EQ(player.Reads(Card(2, "BuyBtn/Text")), "$2.99");
  EXPECT_EQ(player.Reads(std::string(kGifts) + "/Image_rewardicon/Text"), "Free with all three");

  // A quick second tap, once the order is made, starts no purchase that would lose the first.
  DoubleTapToBuy(player, server, Card(0, "BuyBtn"));
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(player.Reads(Card(0, "BuyBtn/Text")), "Bought");
  Buy(1);
  const int diamonds = server.Diamonds();
  player.Tap(Card(2, "BuyBtn"));
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitFor("RewardView");
  player.Wait(1);  // Until the rewards have come out.
  player.Shot("stage reward");
  EXPECT_TRUE(player.SeesText("3000"));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 40 + 50);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 3);
  EXPECT_EQ(player.Reads(Card(0, "TileText")), "Meadow pouch");
  EXPECT_EQ(player.Reads(Card(0, "BuyBtn/Text")), "$1.99");

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  EXPECT_EQ(player.Reads(Card(0, "TileText")), "Meadow pouch");
}

}  // namespace
}  // namespace thornvale
