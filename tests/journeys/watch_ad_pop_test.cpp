/*
 * Drives the watch-or-pay dialog through the player's taps and checks which outcome callback ran,
 * whether the dialog closed and what the server's diamond balance became. Each test enters the
 * island before opening an offer, and the callbacks report back through counters on the fixture.
 */
#include "protos/currency.h"
#include "sdk/ads/views/common_watch_ad_pop.h"
#include "tests/support/journey.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr char kPop[] = "CommonWatchADPop";
constexpr char kVideo[] = "PopupTipTwoBtn";

class WatchAdPopJourney : public Journey {
 protected:
  void Offer(int diamonds) {
    Tip::CommonWatchADTip(
        CommonWatchADData("Three more moves", "Watch a video or pay to play on.",
                          std::to_string(diamonds), "MergeGame", {kNoOwner, [this] { ++paid; }},
                          {kNoOwner, [this] { ++watched; }}, {kNoOwner, [this] { ++closed; }}));
    player.WaitFor(kPop);
  }
  void Tap(const std::string& button) {
    player.Tap(std::string(kPop) + "/" + button);
    player.WaitUntilQuiet();
  }

  // These add up across every offer made in one test, so a second Offer does not start from zero.
  int paid = 0;
  int watched = 0;
  int closed = 0;
};

TEST_F(WatchAdPopJourney, AWatchedVideoGrantsAndClosesTheDialog) {
  player.EnterIsland();
  Offer(20);
  player.Shot("watch-or-pay");
  EXPECT_TRUE(player.SeesText("Three more moves"));
  EXPECT_TRUE(player.SeesText("20"));

  // Skips the Tap helper because the next step is a second popup, which is waited for by name.
  player.Tap(std::string(kPop) + "/BlueBtn");
  player.WaitFor(kVideo);
  EXPECT_TRUE(player.Sees(kPop));
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(watched, 1);
  EXPECT_FALSE(player.Sees(kPop));
  // The counters only go up, so a zero sum proves that neither callback ran.
  EXPECT_EQ(paid + closed, 0);
}

TEST_F(WatchAdPopJourney, PayingTakesTheDiamondsOnlyWhenThePlayerHasThem) {
  server.Set(sandbox::Diamonds(50));
  player.EnterIsland();
  Offer(80);
  Tap("currencyGreenBtn");
  // A price of 80 against 50 diamonds is refused: no callback, no charge, and the dialog stays
  // open.
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(server.Diamonds(), 50);
  EXPECT_TRUE(player.Sees(kPop));
  Tap("CloseBtn");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(player.Sees(kPop));

  Offer(20);
  Tap("currencyGreenBtn");
  EXPECT_EQ(paid, 1);
  // The refused offer cost nothing, so 50 - 20 leaves 30.
  EXPECT_EQ(server.Diamonds(), 30);
  EXPECT_FALSE(player.Sees(kPop));
}

TEST_F(WatchAdPopJourney, AFreeOfferIsTakenAtOnceWithoutARequest) {
  player.EnterIsland();
  // Baseline taken after entry, so only messages caused by the offer can change the count.
  const int changes = server.Count<protos::CurrencyChanged_C>();
  Offer(0);
  Tap("currencyGreenBtn");
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(player.Sees(kPop));
  EXPECT_EQ(server.Count<protos::CurrencyChanged_C>(), changes);
}

}  // namespace
}  // namespace thornvale
