/*
 * Runs the exchange activity against the sandbox server and checks its page, its limits and the
 * director that opens it. ExchangeRuns has to come before EnterIsland, because the page is
 * expected to open by itself after login. From there the tests tap an offer or ask the director
 * for the page, and compare the texts shown with the points and planks on the server.
 */
#include "protos/points_exchange.h"
#include "activities/operating/direction_gift.h"
#include "activities/score/integral_activity_data_module.h"
#include "core/game_app.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kPage[] = "IntegralActivityView";
constexpr int kPoints = 43040007;
constexpr int kPlank = 1503;
constexpr int kThriceOffer = 1301;

class PointsExchangeJourney : public Journey {
 protected:
  // The activity has id 13, the same number that the direct request further down has to name.
  void ExchangeRuns(int points) {
    server.SetLevel(2);
    server.Arrange([points](sandbox::Player& farmer) {
      RunAlone(farmer, 13, 1399);
      Grant(farmer, sandbox::Items(kPoints, points));
    });
  }
  // The cell of the offer that gives planks, three times at most.
  std::string Planks(const std::string& node) {
    // This is whatever cell stands first on the page, which is the plank offer just as long as it
    // has not ended.
    return std::string(kPage) + "/ExchangeRoot/Content/*[0]/" + node;
  }
};

TEST_F(PointsExchangeJourney, AnOfferLimitedToThreeCountsItsExchangesAndEndsAfterTheThird) {
  ExchangeRuns(100);
  const int planks = server.Stock(kPlank);
  player.EnterIsland();
  player.WaitFor(Planks("ExchangeBtn"), 10);
  player.Shot("the exchange's offers");
  EXPECT_EQ(player.Reads(std::string(kPage) + "/IntegraText"), "100");
  EXPECT_EQ(player.Reads(Planks("LimitText")), "0/3");

  // Each round costs 20 points and gives 2 planks, so two rounds leave 60 of 100 points and 4 more
  // planks. The reward has to be gone before the next tap can reach the button.
  for (int taken = 1; taken <= 2; ++taken) {
    player.Tap(Planks("ExchangeBtn"));
    player.WaitFor("RewardView/confirmBtn");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilGone("RewardView", 5);
  }
  EXPECT_EQ(player.Reads(Planks("LimitText")), "2/3");
  EXPECT_EQ(server.Stock(kPlank), planks + 4);
  EXPECT_EQ(server.Stock(kPoints), 60);
  player.Shot("two of three taken");

  player.Tap(Planks("ExchangeBtn"));
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  // The ended offer moves behind the others.
  const std::string ended = std::string(kPage) + "/ExchangeRoot/Content/*[2]/";
  // 40 points are left against a price of 20, so the offer ended by its limit and not for want of
  // points.
  EXPECT_EQ(player.Reads(ended + "ExchangeText"), "40/20");
  EXPECT_FALSE(player.Sees(ended + "ExchangeBtn"));
  EXPECT_FALSE(player.Sees(ended + "LimitText"));
  player.Shot("the offer ended");
  EXPECT_EQ(server.Count<protos::TryExchangeItem_C>(), 3);
  EXPECT_EQ(server.Stock(kPoints), 40);

  // A fourth, as a player racing the page might send it, is refused and changes nothing.
  server.ExpectRefusal(sandbox::kLimitReached);
  // The request skips the page, whose button is gone, so that the server's own limit is put to the
  // test.
  GameApp::Resolve<IntegralActivityDataModule>()->TryExchangeItem(13, kThriceOffer);
  player.WaitUntil("the fourth", [&] { return server.Count<protos::TryExchangeItem_C>() == 4; });
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kPlank), planks + 6);
  EXPECT_EQ(server.Stock(kPoints), 40);
}

// Past the login the offers' director puts the exchange before the player three times a day at
// most, counted afresh the next day.
TEST_F(PointsExchangeJourney, TheDirectorShowsTheExchangeThreeTimesADay) {
  ExchangeRuns(100);
  // The module is looked up at every call, so nothing resolved before the restart is used after
  // it.
  const auto director = [] { return GameApp::Resolve<DirectionGiftDataModule>(); };
  const auto closeTheHub = [&] {
    player.Tap("OperatingCenterView/Close");
    player.WaitUntilGone("OperatingCenterView");
    player.WaitUntilQuiet();
  };
  player.EnterIsland();
  player.WaitFor(Planks("ExchangeBtn"), 10);
  closeTheHub();
  // The opening at login does not use up one of the three, since three more follow it here.
  for (int shown = 1; shown <= 3; ++shown) {
    director()->ShowIntegralActivityView(true);
    player.WaitFor(Planks("ExchangeBtn"), 5);
    closeTheHub();
  }
  director()->ShowIntegralActivityView(true);
  // The wait gives a fourth page time to appear; without it the check could pass too early.
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kPage));

  player.Restart(86'400);
  player.WaitFor(Planks("ExchangeBtn"), 10);
  closeTheHub();
  director()->ShowIntegralActivityView(true);
  player.WaitFor(Planks("ExchangeBtn"), 5);
}

// Without the points, a tap only says so.
TEST_F(PointsExchangeJourney, AnOfferBeyondThePointsHeldIsRefusedOnTheSpot) {
  ExchangeRuns(5);
  player.EnterIsland();
  player.WaitFor(Planks("ExchangeBtn"), 10);
  player.Tap(Planks("ExchangeBtn"));
  // The offer costs 20 and 5 are held. The client sees that by itself, so no request is sent.
  EXPECT_TRUE(player.SeesText("Not enough exchange points."));
  EXPECT_EQ(server.Count<protos::TryExchangeItem_C>(), 0);
}

}  // namespace
}  // namespace thornvale
