#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/random.h"
#include "protos/ads.h"
#include "protos/month_card.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ad_vip_data_module.h"
#include "tables/MonthlyPass.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kButton[] = "hud_main/MainAdView/AdBtn";
constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr char kOffer[] = "ADVIPView";
constexpr int kCardLevel = 4;
constexpr int kRewardEnergy = 10;
// The offer comes in place of the ad once this many have been asked for.
constexpr int kAdsBeforeOffer = 3;
// A seed whose next ten draws all fall inside the offer's chance, so that the chance comes at once
// whatever else on the island draws meanwhile: the hour allows only two more videos.
constexpr uint64_t kDrawsThatBringTheOffer = 346933;

class AdVipJourney : public Journey {
 protected:
  void EnterAtCardLevel() {
    player.EnterIsland();
    server.SetLevel(kCardLevel);
    player.Sync();
  }
  void TapOffer() {
    player.WaitFor(kButton, 90);
    player.Tap(kButton);
    player.Step();
  }
  void WatchOffer() {
    TapOffer();
    player.WaitFor(kVideo);
    player.Tap(std::string(kVideo) + "/ConfirmBtn");
    player.WaitUntilQuiet();
  }
  // Asks for ads until the card is offered in place of the next one.
  void ReachTheOffer() {
    for (int ad = 0; ad < kAdsBeforeOffer; ++ad) WatchOffer();
    TapOffer();
    player.WaitFor(kOffer);
  }
};

TEST_F(AdVipJourney, ACardBoughtInPlaceOfAnAdGrantsThatAdAndSparesThePlayerTheNext) {
  EnterAtCardLevel();
  ReachTheOffer();
  player.Shot("ad-vip-seven");
  EXPECT_TRUE(player.SeesText("Ad-VIP for seven days"));
  EXPECT_TRUE(player.SeesText("$5.99"));
  EXPECT_TRUE(player.SeesText("50%"));
  EXPECT_TRUE(player.Sees(std::string(kOffer) + "/continueButton"));
  player.Tap(std::string(kOffer) + "/foreverBtn");
  player.Shot("ad-vip-forever");
  EXPECT_TRUE(player.SeesText("Ad-VIP for ever"));
  EXPECT_TRUE(player.SeesText("$9.99"));
  player.Tap(std::string(kOffer) + "/sevenBtn");

  const int energy = server.Energy();
  player.Tap(std::string(kOffer) + "/buyButton");
  PayAndCloseTheRewards(player);
  EXPECT_FALSE(player.Sees(kOffer));
  EXPECT_EQ(server.Count<protos::GetMonthCardData_C>(), 1);
  // The ad that the offer interrupted pays as if it had been watched.
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), kAdsBeforeOffer + 1);
  EXPECT_EQ(server.Energy(), energy + kRewardEnergy);

  TapOffer();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), kAdsBeforeOffer + 2);

  player.Restart(60);
  player.EnterIsland();
  TapOffer();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), kAdsBeforeOffer + 3);
}

TEST_F(AdVipJourney, ASkippedAdPaysItsOwnRequestAloneNotAnAdThatEndedUnheard) {
  EnterAtCardLevel();
  int unheard = 0;
  int skipped = 0;
  AdManager::TriggerAD({.successCb = {kNoOwner, [&] { ++unheard; }}});
  player.WaitFor(kVideo);
  // A return to the login closes every view, the video among them, without a word from it.
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel();
  player.WaitUntilQuiet();

  GameApp::Resolve<IADVIPImp>()->ReqBuyMonthCard(
      MonthlyPass_Data::Get(ADVIPDataModule::kSevenDayOffer), {});
  PayAndCloseTheRewards(player);
  AdManager::TriggerAD({.successCb = {kNoOwner, [&] { ++skipped; }}});
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(unheard, 0);
}

TEST_F(AdVipJourney, TheOfferGoesOnToTheAdOrClosesWithoutAReward) {
  EnterAtCardLevel();
  ReachTheOffer();
  player.Tap(std::string(kOffer) + "/continueButton");
  player.WaitFor(kVideo);
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), kAdsBeforeOffer + 1);

  // Counted requests inside the window bring the offer by chance; its close pays nothing.
  engine::Random::Seed(kDrawsThatBringTheOffer);
  int asked = 0;
  while (!player.Sees(kOffer) && asked++ < 10) {
    TapOffer();
    if (player.Sees(kVideo)) {
      player.Tap(std::string(kVideo) + "/ConfirmBtn");
      player.WaitUntilQuiet();
    }
  }
  ASSERT_TRUE(player.Sees(kOffer));
  const int rewarded = server.Count<protos::SendADCDTimerEnd_C>();
  // The offer stands in the hub, whose frame's close is the one there is.
  player.Tap("OperatingCenterView/Close");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kOffer));
  EXPECT_FALSE(player.Sees(kButton));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), rewarded);
}

TEST_F(AdVipJourney, BelowTheCardsLevelNoOfferInterruptsTheAds) {
  player.EnterIsland();
  for (int ad = 0; ad < kAdsBeforeOffer + 2; ++ad) WatchOffer();
  EXPECT_FALSE(player.Sees(kOffer));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), kAdsBeforeOffer + 2);
}

}  // namespace
}  // namespace thornvale
