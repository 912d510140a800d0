#include "protos/activity.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/price_discount.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr char kView[] = "TimeLimitDuplicateDelayView";
constexpr char kCoveCell[] =
    "InstanceEntryView/DuplicateRoot_0_Adventure_Adventure/DuplicateRoot1GoParent/*[0]";
constexpr char kRunEnded[] = "This island's event has ended. Back to your home island!";
constexpr char kThreeDaysLeft[] =
    "<size=22>02</size><size=22>D</size> <size=22>23</size><size=22>H</size>";

// Lantern Cove's run has just ended, and its extension is offered for a day.
class DuplicateDelayJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(3);
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = lantern_cove::Runs(farmer);
      run->startTime = farmer.Now() - 7 * kDayMs;
      run->endTime = farmer.Now() - 1000;
      run->delayShowTime = farmer.Now() + kDayMs;
    });
    player.EnterIsland();
    player.WaitFor(kView);
    player.WaitUntilQuiet();
  }
  int64_t ExtendedTo() {
    return server.Look([](sandbox::Player& farmer) {
      return farmer.Part<sandbox::ActivitySchedule>().announced.front()->delayEndTime;
    });
  }
};

// The offer opens with the login; two quick taps on the diamond price buy once, and the islands'
// page opens on the duplicate once the activities are asked for again.
TEST_F(DuplicateDelayJourney, ADoubleTapOnThePriceExtendsTheRunOnce) {
  player.Shot("duplicate extension offer");
  EXPECT_EQ(player.Reads(std::string(kView) + "/delayDayText"), "3 more days");
  EXPECT_EQ(player.Reads(std::string(kView) + "/beforeNameText"), "Lantern Cove");
  const int diamonds = server.Diamonds();
  player.DoubleTap(std::string(kView) + "/costButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuyActivityDelay_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - 30);
  EXPECT_GT(ExtendedTo(), 2 * kDayMs);
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_TRUE(player.Sees("InstanceEntryView"));
}

// The offer opens while diamonds cost a fifth less.
class DiscountedDelayJourney : public DuplicateDelayJourney {
 protected:
  void SetUp() override {
    server.Give(sandbox::Asset{kDiscountAsset, kFifthOffDiamonds, 60});
    DuplicateDelayJourney::SetUp();
  }
};

TEST_F(DiscountedDelayJourney, TheExtensionTakesThePriceThatItsButtonShows) {
  EXPECT_EQ(player.Reads(std::string(kView) + "/costNumText"), "x24");  // Thirty, a fifth off.
  const int diamonds = server.Diamonds();
  player.Tap(std::string(kView) + "/costButton");
  player.WaitUntilQuiet();
  EXPECT_GT(ExtendedTo(), 2 * kDayMs);
  EXPECT_EQ(server.Diamonds(), diamonds - 24);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - 24));
}

// Bought in the store with a double tap: one order, one extension.
TEST_F(DuplicateDelayJourney, ADoubleTapInTheStoreBuysOnce) {
  DoubleTapToBuy(player, server, std::string(kView) + "/payButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_GT(ExtendedTo(), 2 * kDayMs);
  EXPECT_TRUE(player.Sees("InstanceEntryView"));
}

// The bought days carry the run on: the islands' page lists the cove, counting down to the
// extension's end on its cell and beside its tab, and its go button takes the player there.
TEST_F(DuplicateDelayJourney, AnExtendedRunIsListedCountingToItsNewEnd) {
  const std::string cove = kCoveCell;
  player.Tap(std::string(kView) + "/costButton");
  player.WaitFor(cove + "/Root/Name");
  player.Wait(2);
  player.Shot("extended duplicate");
  EXPECT_EQ(player.Reads(cove + "/Root/Name"), "Lantern Cove");
  EXPECT_EQ(player.Reads(cove + "/Root/Activities/tileText"), "Extended");
  EXPECT_EQ(player.Reads(cove + "/Root/ActivityTimer/Text"), kThreeDaysLeft);
  EXPECT_EQ(player.Reads("InstanceEntryView/ToggleGroupTimeText"),
            "<size=30>02</size><size=30>D</size> <size=30>23</size><size=30>H</size>");

  player.Tap(cove + "/Root/Btn");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_EQ(server.Profile()->instanceId, lantern_cove::kCove);
  EXPECT_FALSE(player.SeesText(kRunEnded)) << "the bought days let the player stay";
}

// While the extension is offered, the cove's tasks are still there to look at.
TEST_F(DuplicateDelayJourney, TheTasksOfAnEndedRunCanStillBeLookedAt) {
  player.Tap(std::string(kView) + "/closeButton");
  player.Tap("HudGiftAndActivityView/DuplicateAwardBtn");
  player.WaitFor("TimeLimitDuplicateAwardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Count("TimeLimitDuplicateAwardView/TaskScroll/Content/*"), 3);
  EXPECT_TRUE(player.SeesText("Plant crops 3 times"));
}

}  // namespace
}  // namespace thornvale
