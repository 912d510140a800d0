/*
 * Follows discounts from a server grant to the view that announces them, and on to the purchases
 * that improve or renew them. The tests bring a discount about by a direct grant, by the arrival
 * of noon or through the quick delivery helpers. They then compare what the view reads with what
 * the client's data holds, so a discount that is shown but not held, or held but not shown, fails.
 */
#include "core/data_manager.h"
#include "core/game.h"
#include "orders/order_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/activity.h"
#include "protos/purchase.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/quick_delivery.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr int kDiscountAsset = 7;
constexpr int kDiamondDiscount = 2001;  // A fifth off, improved to two fifths by 2002.
constexpr int kImproved = 2002;
constexpr int kEnergyDiscount = 8001;  // Half price.
constexpr char kView[] = "ExpendDiscountView";
constexpr char kSheet[] = "PopupTipTwoBtn";

class DiscountJourney : public Journey {
 protected:
  // The asset's amount is the discount's length in minutes, so Grant(1) has run out after a wait
  // of 61 seconds. The sync lets the client learn of the grant.
  void Grant(int minutes) {
    server.Give(sandbox::Asset{kDiscountAsset, kDiamondDiscount, minutes});
    player.Sync();
  }

  std::string Reads(const std::string& name) {
    return player.Reads(std::string(kView) + "/" + name);
  }

  // Gives the id of the first running discount of this type, or 0 when none runs; the check for an
  // empty list must come before front().
  int HeldDiscount() {
    const auto running = Game::Data().ExpendDiscount->GetActiveDiscountInfo(ExpendDiscountType::Di);
    return running.empty() ? 0 : running.front()->GetId();
  }
};

TEST_F(DiscountJourney, AGrantedDiscountIsAnnouncedAndItsImprovementIsBoughtInTheStore) {
  player.EnterIsland();
  Grant(60);
  player.WaitFor(std::string(kView) + "/TiggerBuffRoot");
  player.Shot("a diamond discount granted");
  EXPECT_EQ(Reads("triggerDiscountTxt"), "-20%");
  EXPECT_EQ(Reads("bg_title"), "Cheaper diamond prices");

  player.Tap(std::string(kView) + "/trigger_improveBtn");
  EXPECT_EQ(Reads("improve_beforeText"), "-20%");
  EXPECT_EQ(Reads("improve_afterText"), "-40%");
  // The gain is the difference of the two rates: 40 - 20 = 20.
  EXPECT_EQ(Reads("improve_addText"), "+20%");
  EXPECT_EQ(Reads("improveBtnText"), "$1.99");
  player.Tap(std::string(kView) + "/improveBtn");
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  player.Shot("the discount improved");

  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(HeldDiscount(), kImproved);
  EXPECT_EQ(Reads("improveBtnText"), "Bought");
  // The purchase updates the view that is already open; a second copy announcing the improved
  // discount would make this 2.
  EXPECT_EQ(player.Count(kView), 1);
}

TEST_F(DiscountJourney, AnEndedDiscountOffersItsRenewalWhichTheStoreSells) {
  player.EnterIsland();
  Grant(1);
  player.WaitFor(std::string(kView) + "/TiggerBuffRoot");
  player.Tap(std::string(kView) + "/close");
  // One second more than the minute granted, so the discount has ended when the renewal is
  // awaited.
  player.Wait(61);
  player.WaitFor(std::string(kView) + "/RenewBuffRoot");
  player.Shot("a discount to renew");
  EXPECT_EQ(Reads("renewTimeText"), "+2 days");
  EXPECT_EQ(Reads("rewardNumText"), "20");
  EXPECT_EQ(Reads("renewBtnTxt"), "$0.99");

  player.Tap(std::string(kView) + "/renewBtn");
  PayAndCloseTheRewards(player);

  EXPECT_FALSE(player.Sees(kView));
  // The renewal brings back the discount that ended, under the same id, and not its improved form.
  EXPECT_EQ(HeldDiscount(), kDiamondDiscount);
}

// A discount that ran out while the player was away offers its renewal after the next login.
TEST_F(DiscountJourney, ADiscountThatEndedWhileAwayOffersItsRenewalAfterTheLogin) {
  constexpr int kPopupsLevel = 2;
  server.SetLevel(kPopupsLevel);
  player.EnterIsland();
  Grant(1);
  player.WaitFor(std::string(kView) + "/TiggerBuffRoot");
  player.Tap(std::string(kView) + "/close");
  player.WaitUntilGone(kView);
  // Two minutes away outlast the one-minute discount, so it ends before the player is back.
  player.Restart(120);
  player.WaitFor(std::string(kView) + "/RenewBuffRoot", 30);
  player.Shot("a renewal after the login");
  EXPECT_EQ(Reads("renewBtnTxt"), "$0.99");
  player.Tap(std::string(kView) + "/close");
  player.WaitUntilGone(kView);
}

// On the day of board orders energy costs half for an hour from noon: the client asks when noon
// comes, and the discount that the server grants announces itself.
TEST_F(DiscountJourney, NoonOnTheDayOfBoardOrdersBringsAnHourOfCheaperEnergy) {
  constexpr int64_t kDayMs = 86'400'000;
  constexpr int64_t kNoon = 12 * 3'600'000;
  constexpr double kEarly = 30;
  constexpr int kRankingLevel = 3;
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kRankingLevel);
  player.EnterIsland();
  // The remainder is the time already gone from the server's day, in milliseconds. At 09:00 that
  // is 32,400,000, which leaves 10,800,000 until noon, or 10,800 seconds; less kEarly, the restart
  // takes 10,770 and lands at 11:59:30. The clock must stand earlier than that beforehand, or the
  // result turns negative.
  player.Restart(static_cast<double>(kNoon - server.Now() % kDayMs) / 1000 - kEarly);
  EXPECT_EQ(server.Count<protos::TryTriggerActivityDiscount_C>(), 0) << "not before noon";
  // Twice kEarly covers the 30 seconds left before noon and leaves as many for the request, the
  // grant and the view.
  player.WaitFor(std::string(kView) + "/triggerBtn", 2 * kEarly);
  player.Shot("cheaper energy at noon");
  EXPECT_EQ(server.Count<protos::TryTriggerActivityDiscount_C>(), 1);
  EXPECT_EQ(Reads("bg_title"), "Cheaper energy");
  EXPECT_EQ(Reads("num2"), "50") << "energy in place of a hundred";
  const auto energy = Game::Data().ExpendDiscount->GetActiveDiscountInfo(ExpendDiscountType::Vi);
  // Stops the test here on an empty list, since the next line calls front().
  ASSERT_EQ(energy.size(), 1u);
  EXPECT_EQ(energy.front()->GetId(), kEnergyDiscount);
}

// An order discount shows the boat's delivery time and the shorter one that it brings, in place of
// a percentage.
TEST_F(DiscountJourney, AnOrderDiscountShowsTheDeliveryTimesItBrings) {
  KnowQuickDelivery(player);
  player.EnterIsland();
  GrantQuickDelivery(server, player);
  player.WaitFor(std::string(kView) + "/triggerDiscount_Order");
  player.Shot("an order discount granted");
  EXPECT_FALSE(player.Sees(std::string(kView) + "/triggerDiscountTxt"));
  // The usual time is taken from the running game and so follows its data, while the shortened one
  // is fixed at five seconds.
  EXPECT_EQ(Reads("triggerOrderTime1"),
            Format("{0}s", static_cast<int>(Injected<OrderDataModule>()->OrderDeliverTime())));
  EXPECT_EQ(Reads("triggerOrderTime2"), "5s");
}

}  // namespace
}  // namespace thornvale
