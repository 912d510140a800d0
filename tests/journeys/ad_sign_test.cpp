#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "core/game_app.h"
#include "protos/ads.h"
#include "sandbox/ad_gift.h"
#include "sdk/ads/ad_vip_data_module.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kSign[] = "AdSignRewardView";
constexpr char kAdPage[] = "AdGiftAndSignView";
constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr char kOffer[] = "ADVIPView";
// The ad-VIP offer comes in place of the ad once this many have been asked for.
constexpr int kAdsBeforeOffer = 3;
constexpr int kLevel = 4;
constexpr double kDaySeconds = 24 * 60 * 60;

class AdSignJourney : public Journey {
 protected:
  void OpenTheHubOn(OperatingItemType item) {
    OpenView(kHub, OperatingCenterViewData{.itemtype = item});
    player.WaitUntilQuiet();
  }
};

TEST_F(AdSignJourney, TheVideoSignInPaysOnceADayAsTheServerCountsIt) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheHubOn(OperatingItemType::AdSignReward);
  player.WaitFor(kSign);
  player.Shot("ad sign-in");
  EXPECT_TRUE(player.Sees(std::string(kSign) + "/Red_Node__"));
  // A page of the hub leaves the top bar under the hub's shade, for its rewards to land on.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));

  const int coins = server.Coins();
  const int energy = server.Energy();
  player.Tap(std::string(kSign) + "/rewardBtn");
  player.WaitFor(kVideo);
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::TryDailyAdSign_C>()->type, 2);
  EXPECT_EQ(server.Coins(), coins + 600);
  EXPECT_EQ(server.Energy(), energy + 20);
  EXPECT_FALSE(player.Sees(std::string(kSign) + "/Red_Node__"));

  player.Tap(std::string(kSign) + "/rewardBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryDailyAdSign_C>(), 1);

  // The day's sign-in is the server's, and stays taken after a restart.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheHubOn(OperatingItemType::AdSignReward);
  player.WaitFor(kSign);
  EXPECT_FALSE(player.Sees(std::string(kSign) + "/Red_Node__"));

  // The next day the sign-in is open again; without the video it pays the free row at once.
  player.Restart(kDaySeconds);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheHubOn(OperatingItemType::AdSignReward);
  player.WaitFor(kSign);
  EXPECT_TRUE(player.Sees(std::string(kSign) + "/Red_Node__"));
  player.Tap(std::string(kSign) + "/Toggle");
  EXPECT_EQ(player.Reads(std::string(kSign) + "/rewardBtn/root/receiveText"), "Collect");
  const int before = server.Coins();
  player.Tap(std::string(kSign) + "/rewardBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_EQ(server.Coins(), before + 200);
  EXPECT_EQ(server.Count<protos::TryDailyAdSign_C>(), 2);
}

TEST_F(AdSignJourney, ARefusedSignInFliesNothing) {
  server.SetLevel(kLevel);
  server.Refuse<protos::TryDailyAdSign_C>();
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheHubOn(OperatingItemType::AdSignReward);
  player.WaitFor(kSign);
  player.Tap(std::string(kSign) + "/Toggle");
  const int coins = server.Coins();
  player.Tap(std::string(kSign) + "/rewardBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryDailyAdSign_C>(), 1);
  EXPECT_FALSE(player.Sees("HudDropView"));
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(coins));
}

// The ad-VIP offer may come in place of the sign-in's video; it shows, and the video follows it.
TEST_F(AdSignJourney, TheVideoSignInShowsTheAdVipOfferWhenItIsDue) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (int ad = 0; ad < kAdsBeforeOffer; ++ad) GameApp::Resolve<IADVIPImp>()->CountShowAd();
  OpenTheHubOn(OperatingItemType::AdSignReward);
  player.WaitFor(kSign);
  player.Tap(std::string(kSign) + "/rewardBtn");
  player.WaitFor(kOffer);
  player.WaitUntilQuiet();
  player.Shot("ad-vip offer over the sign-in");
  EXPECT_TRUE(player.Sees("OperatingCenterView/BtnGroup/=" + Game::Localize("opc_ad_sign")));
  player.Tap(std::string(kOffer) + "/continueButton");
  player.WaitFor(kVideo);
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::TryDailyAdSign_C>()->type, 2);
}

// Without an ad gift running, the page opens on the stamina supplies.
TEST_F(AdSignJourney, TheHubsAdPageOpensOnTheStaminaSupplies) {
  server.SetLevel(kLevel);
  server.Arrange(sandbox::EndAdGiftWeek);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheHubOn(OperatingItemType::ADGiftView);
  player.WaitFor(kAdPage);
  player.WaitFor("ViSupplyView");
  player.Shot("ad page");
  EXPECT_TRUE(player.Sees(std::string(kAdPage) + "/ViSupplyBtn/selectEffect"));
}

}  // namespace
}  // namespace thornvale
