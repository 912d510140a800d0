#include <cmath>

#include "activities/operating/operating_center_view_data.h"
#include "activities/wheels/wheel_ids.h"
#include "protos/luck_wheel.h"
#include "sandbox/lucky_wheel.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kSpin[] = "LuckyWheelViewModule/MainBtn";
constexpr char kTickets[] = "LuckyWheelViewModule/LeftItemCount";
constexpr char kLines[] = "LuckyWheelViewModule/Content";
constexpr int kLuckyWheel = 10;
constexpr int kBatch = 1099;
constexpr int kTicket = 43100001;
// The wheel speeds up, runs, and slows onto its prize within this.
constexpr double kSpinSeconds = 7;

class LuckyWheelJourney : public Journey {
 protected:
  void OpenWheel(int tickets) {
    server.Arrange([tickets](sandbox::Player& farmer) {
      RunAlone(farmer, kLuckyWheel, kBatch);
      sandbox::SetHeld(farmer, sandbox::Items(kTicket, tickets));
    });
    server.SetLevel(3);
    player.EnterIsland();
    OpenView(kHub, OperatingCenterViewData{.itemtype = WheelIds::LuckyWheel});
    player.WaitFor(kSpin, 5);
    player.Wait(1);
  }
  sandbox::LuckyWheelSpins Spins() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::LuckyWheelSpins>(); });
  }
  // The sector under the pointer: prize k once the wheel has turned back by 45 (k - 1) degrees.
  int PrizeUnderPointer() {
    const float angle = player.Find("LuckyWheelViewModule/Dynamic")->LocalAngles().z;
    const float back = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(back / 45) + 1;
  }
};

// A spin takes a ticket, lands on the prize that the server drew, pays it, and lists the win
// under the player's own tab.
TEST_F(LuckyWheelJourney, ASpinLandsOnTheServersPrizeAndJoinsTheOwnList) {
  OpenWheel(3);
  player.Shot("wheel");
  EXPECT_EQ(player.Reads(kTickets), " 3");
  player.Tap(kSpin);
  player.Wait(1);
  player.Shot("spinning");
  player.Back();
  player.Wait(0.2);
  EXPECT_TRUE(player.Sees(kSpin));
  player.Wait(kSpinSeconds);
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Shot("prize");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  ASSERT_EQ(Spins().wins.size(), 1u);
  EXPECT_EQ(PrizeUnderPointer(), Spins().wins.front().rewardId);
  EXPECT_EQ(server.Stock(kTicket), 2);
  EXPECT_EQ(player.Reads(kTickets), " 2");

  player.Tap("LuckyWheelViewModule/Self");
  player.Wait(0.5);
  EXPECT_EQ(player.Count(std::string(kLines) + "/*/*"), 1);
  player.Shot("own list");
}

// A double tap on the spin spends one ticket on one spin.
TEST_F(LuckyWheelJourney, ADoubleTapSpinsOnce) {
  OpenWheel(3);
  // The second tap comes before the answer to the first.
  server.Hold<protos::LuckWheel::Turn_C>();
  player.Tap(kSpin);
  player.Tap(kSpin);
  server.Release();
  player.Wait(kSpinSeconds);
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::LuckWheel::Turn_C>(), 1);
  EXPECT_EQ(Spins().wins.size(), 1u);
  EXPECT_EQ(server.Stock(kTicket), 2);
  // The screen is the player's again.
  player.Tap(std::string(kHub) + "/Close");
  player.WaitUntilGone(kHub, 5);
}

// The list of everyone's wins fills with made-up winners on a timer.
TEST_F(LuckyWheelJourney, MadeUpWinnersScrollIntoEveryonesList) {
  OpenWheel(1);
  EXPECT_EQ(player.Count(std::string(kLines) + "/*/*"), 0);
  player.Wait(45);
  EXPECT_GE(player.Count(std::string(kLines) + "/*/*"), 1);
  player.Shot("everyone");
}

// Without a ticket the spin offers the gift package, bought through the store up to its limit.
TEST_F(LuckyWheelJourney, WithoutATicketTheGiftPackageIsOfferedAndBoughtInTheStore) {
  OpenWheel(0);
  player.Tap(kSpin);
  player.WaitFor("LuckyWheelGiftView/PayGiftBtn", 3);
  EXPECT_EQ(player.Reads("LuckyWheelGiftView/PayGiftCount"), "Bought 0/2");
  EXPECT_EQ(server.Count<protos::LuckWheel::Turn_C>(), 0);
  player.Shot("gift");
  player.Tap("LuckyWheelGiftView/PayGiftBtn");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("LuckyWheelGiftView", 3);
  EXPECT_EQ(Spins().giftCount, 1);
  EXPECT_EQ(server.Stock(kTicket), 5);
  EXPECT_EQ(player.Reads(kTickets), " 5");
}

}  // namespace
}  // namespace thornvale
