#include "core/event_system.h"
#include "protos/purchase.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kGifts[] = "ActivityGiftDuplicateView";
constexpr char kButton[] = "HudGiftAndActivityView/ThreeAndOneGiftBtn";
constexpr int kThreeAndOne = 45;
constexpr int kBatch = 4501;
constexpr int kCarouselCards = 4;
// Wheat missed on Lantern Cove, as the item and the island of a missing item.
constexpr char kWheatOnTheCove[] = "1001|401001";

std::string Card(int index, const std::string& path) {
  return std::string(kGifts) + "/ItemContent_CusParam/*[" + std::to_string(index) + "]/" + path;
}

class ThreeAndOneJourney : public Journey {
 protected:
  void OpenTheGifts() {
    WaitForCarouselPanel(player, "ThreeAndOneGiftBtn");
    player.OpenBy(kButton, kGifts);
  }
  void Buy(int card) {
    player.Tap(Card(card, "BuyBtn"));
    PayInTheStoreSheet(player);
  }
  // What the missing-item tip asks of the open gifts.
  void MissWheatOnTheCove() {
    EventSystem::Instance().Dispatch(LocalMessageType::SKIP_DUPLICATEGIFT,
                                     std::string(kWheatOnTheCove));
    player.Wait(1);
  }
  // The card that stands in the middle of the carousel, or -1.
  int Centred() {
    const auto middle = player.OnScreen(std::string(kGifts) + "/ItemContent_CusParam");
    for (int card = 0; card < kCarouselCards; ++card) {
      const auto shown = player.OnScreen(Card(card, "TileText"));
      if (middle && shown && std::abs(shown->x - middle->x) < 1) return card;
    }
    return -1;
  }
  void ExpectPage(int page, int pages) {
    EXPECT_EQ(player.Count(std::string(kGifts) + "/Dot/*"), pages);
    EXPECT_TRUE(player.Sees(std::string(kGifts) + "/Dot/*[" + std::to_string(page) + "]/Choose"));
    EXPECT_EQ(player.Sees(std::string(kGifts) + "/LeftBtn"), page > 0);
    EXPECT_EQ(player.Sees(std::string(kGifts) + "/RightBtn"), page < pages - 1);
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

// Short of wheat on the cove, the stage's cards give way to the cove's gifts, the cheapest wheat in
// front; once it is bought today the next dearer wheat comes in front instead.
TEST_F(ThreeAndOneJourney, AMissingItemTurnsTheStageCardsIntoTheIslandsGiftsWithTheBestInFront) {
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kThreeAndOne, kBatch);
    lantern_cove::Runs(farmer);
  });
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  EXPECT_EQ(player.Reads(Card(1, "TileText")), "Farmer's crate");
  EXPECT_EQ(player.Count(std::string(kGifts) + "/Dot/*"), 0);

  MissWheatOnTheCove();
  player.Shot("gifts for a missing item");
  EXPECT_FALSE(player.Sees(std::string(kGifts) + "/ItemContent_GiftPackBiology"));
  EXPECT_FALSE(player.SeesText("Farmer's crate"));
  EXPECT_TRUE(player.Sees(std::string(kGifts) + "/Image_rewardicon"));
  ASSERT_GE(Centred(), 0);
  EXPECT_EQ(player.Reads(Card(Centred(), "TileText")), "A sack of cove wheat");
  ExpectPage(2, 3);
  // The arrow pages back through the cove's gifts.
  player.Tap(std::string(kGifts) + "/LeftBtn");
  player.Wait(1);
  EXPECT_EQ(player.Reads(Card(Centred(), "TileText")), "A cart of cove wheat");
  ExpectPage(1, 3);
  player.Tap(std::string(kGifts) + "/RightBtn");
  player.Wait(1);

  const int coins = server.Coins();
  player.Tap(Card(Centred(), "BuyBtn"));
  PayInTheStoreSheet(player);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 500);
  // The purchase brings the stage back, without the carousel's arrows and dots.
  EXPECT_EQ(player.Reads(Card(1, "TileText")), "Farmer's crate");
  EXPECT_EQ(player.Count(std::string(kGifts) + "/Dot/*"), 0);
  EXPECT_FALSE(player.Sees(std::string(kGifts) + "/LeftBtn"));

  MissWheatOnTheCove();
  EXPECT_EQ(player.Reads(Card(Centred(), "TileText")), "A cart of cove wheat");
  ExpectPage(1, 3);
  player.Back();
  player.WaitUntilGone(kGifts);
}

// How the game hears of a moved clock: from the login of its next start, or from the next reply
// while it runs.
struct ClockNews {
  const char* name;
  void (*hear)(JourneyPlayer&);
};

void Restart(JourneyPlayer& player) { player.Restart(); }
void Sync(JourneyPlayer& player) { player.Sync(); }

class ThreeAndOneDaysJourney : public ThreeAndOneJourney,
                               public testing::WithParamInterface<ClockNews> {
 protected:
  void MoveOn(const std::string& days, void (*hear)(JourneyPlayer&)) {
    server.Command({"days " + days});
    hear(player);
    CloseTheLoginPopups(player);
  }
  // The strip's carousel brings each of its offers round in turn; a whole round without the button
  // means that it is not there.
  bool ButtonComesRound() {
    constexpr int kRoundSeconds = 12;
    for (int second = 0; second < kRoundSeconds; ++second) {
      if (player.Sees(kButton)) return true;
      player.Wait(1);
    }
    return false;
  }
};

// The sample's run begins on the twenty-second day after the first login and lasts a week: from
// then a farmer of the fourth era, when the strip's carousel opens, meets its button there, whose
// first stage opens from it, and once the week is over the button has gone.
TEST_P(ThreeAndOneDaysJourney, TheSampleRunShowsFromTheTwentySecondDayForAWeek) {
  server.ListAsDeveloper();
  server.SetLevel(4);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  EXPECT_FALSE(ButtonComesRound());

  MoveOn("21", GetParam().hear);
  EXPECT_FALSE(ButtonComesRound());
  MoveOn("1", GetParam().hear);
  ASSERT_TRUE(ButtonComesRound());
  OpenTheGifts();
  EXPECT_EQ(player.Reads(Card(0, "TileText")), "Starter pouch");
  player.Back();
  player.WaitUntilGone("OperatingCenterView");

  // A week on, the next start finds the run over.
  MoveOn("7", Restart);
  EXPECT_FALSE(ButtonComesRound());
}

INSTANTIATE_TEST_SUITE_P(Heard, ThreeAndOneDaysJourney,
                         testing::Values(ClockNews{"AtTheNextStart", Restart},
                                         ClockNews{"WhileTheGameRuns", Sync}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
