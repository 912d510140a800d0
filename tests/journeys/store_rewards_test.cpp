/*
 * Buys the ad-VIP card through the store's sheet and checks what the server grants and what the
 * reward view shows. Both tests reach the card with OpenCardOffer, open the sheet with BuyCard,
 * then cancel or pay in it themselves. Server counts and balances tell whether an order was
 * confirmed and granted.
 */
#include "protos/gift.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kOffer[] = "ADVIPView";
constexpr char kSheet[] = "PopupTipTwoBtn";
constexpr char kButton[] = "hud_main/MainAdView/AdBtn";
constexpr int kCardLevel = 4;

class StoreRewardJourney : public Journey {
 protected:
  // Asks for videos through the top bar until the ad-VIP card is offered in place of one.
  void OpenCardOffer() {
    player.EnterIsland();
    server.SetLevel(kCardLevel);
    player.Sync();
    while (!player.Sees(kOffer)) {
      player.WaitFor(kButton, 90);
      player.Tap(kButton);
      player.Step();
      // The tap may have brought up the card rather than the sheet, so the loop condition is
      // checked again before anything is confirmed.
      if (!player.Sees(kSheet)) continue;
      player.Tap(std::string(kSheet) + "/ConfirmBtn");
      player.WaitUntilQuiet();
    }
  }
  // Needs the card on screen, and returns with the sheet still open so that the caller chooses its
  // button.
  void BuyCard() {
    player.Tap(std::string(kOffer) + "/buyButton");
    player.WaitFor(kSheet);
  }
};

TEST_F(StoreRewardJourney, ACardBoughtInTheStoreGrantsOnceAndACancelledOneNotAtAll) {
  OpenCardOffer();
  const int diamonds = server.Diamonds();
  BuyCard();
  player.Tap(std::string(kSheet) + "/CancelBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("The purchase did not go through"));
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 0);

  // The failure freed the card's purchase, so the next offer can be bought.
  OpenCardOffer();
  BuyCard();
  player.OpenBy(std::string(kSheet) + "/ConfirmBtn", "RewardView");
  player.Shot("card-bought");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  // The balance was read before the cancelled attempt, so the videos asked for since then must not
  // have changed it either.
  EXPECT_EQ(server.Diamonds(), diamonds + 60);

  // The count spans the restart: 1 is the purchase above, and a second confirmation on login would
  // make it 2.
  player.Restart(60);
  player.EnterIsland();
  EXPECT_EQ(server.Diamonds(), diamonds + 60);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
}

TEST_F(StoreRewardJourney, WhatTheServerAddsToARowIsShownAfterTheRowsOwnContents) {
  OpenCardOffer();
  server.Rewrite<protos::ConfirmPayOrder_C>([](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::ConfirmPayOrder_S>(*response.data->info);
    auto extra = MakeRef<protos::Assets>();
    extra->AssetsType = 0;
    extra->AssetsCid = 1;
    extra->AssetsNum = 777;
    reply->assets.push_back(extra);
    // The parsed reply is separate from the response, so it must be serialized back for the added
    // asset to reach the game.
    response.data->info = protos::Serialize(*reply);
  });
  BuyCard();
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Wait(3);
  player.Shot("server-adds");
  EXPECT_TRUE(player.SeesText("60"));
  EXPECT_TRUE(player.SeesText("777"));
}

}  // namespace
}  // namespace thornvale
