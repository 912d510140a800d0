#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "navigation/skip.h"
#include "protos/ads.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kGift[] = "AdGiftView";
constexpr char kSupply[] = "ViSupplyView";
constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr char kReward[] = "RewardView";
constexpr int kLevel = 4;
constexpr int kCrate = 860008;
constexpr int kSupplyVideos = 3;
constexpr int kFirstStageCoins = 50;
constexpr double kDaySeconds = 24 * 60 * 60;

std::string In(const std::string& path) { return std::string(kGift) + "/" + path; }
std::string Mark(int index, const std::string& path) {
  return In("SliderItems/*[" + std::to_string(index) + "]/" + path);
}
std::string Day(int index, const std::string& path) {
  return In("SevenDays/*[" + std::to_string(index) + "]/" + path);
}

class AdGiftJourney : public Journey {
 protected:
  // The watch button leads first to a spot on the island that a video opens: the crate on the west
  // shore is taken away, so that it leads on to the stamina videos.
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      for (const auto& crate : sandbox::BuildingsOfKind(farmer, kCrate))
        sandbox::RemoveBuilding(farmer, crate->sid);
    });
  }
  void OpenTheGift() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::ADGiftView});
    player.WaitFor(kGift);
    player.WaitUntilQuiet();
  }
  void ConfirmTheVideo() {
    player.WaitFor(kVideo);
    player.Tap(std::string(kVideo) + "/ConfirmBtn");
    player.WaitUntilQuiet();
  }
  void CloseTheReward() {
    player.WaitFor(kReward);
    player.Back();
    player.WaitUntilQuiet();
  }
  // The watch button sends the player to the stamina videos while any are left today.
  void WatchEveryStaminaVideo() {
    player.OpenBy(In("AdBtn"), kSupply);
    for (int i = 0; i < kSupplyVideos; ++i) {
      player.Tap(std::string(kSupply) + "/itemParent/*[0]/adButton");
      ConfirmTheVideo();
    }
  }
  void UseUpTheSupplyVideos() {
    WatchEveryStaminaVideo();
    // The next session, past the ads asked for in a row that bring the ad-VIP offer.
    player.Restart(60);
    player.EnterIsland();
    player.WaitUntilQuiet();
    OpenTheGift();
  }
};

// The ad gift's state comes with the login; a level-up below its unlock asks for nothing.
TEST_F(AdGiftJourney, ALevelUpAsksTheServerForNoAdGiftState) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Give(sandbox::Experience(30));
  player.Sync();
  DropHelper::Drop(DropSetting(CurrencyType::Ex, 30), {});
  player.WaitFor("AccountLevelUpView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetAdGiftInfo_C>(), 0);
}

// The energy panel's free-energy button leads to the ad gift in the hub; quick second taps open
// nothing more, and the back key closes the hub onto the island.
TEST_F(AdGiftJourney, TheEnergyPanelsFreeEnergyButtonOpensTheAdGift) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  player.Tap("hud_main/EnIcon");
  player.Shot("the energy panel");
  player.Tap("hud_main/viSupplyButton");
  player.WaitFor(kGift);
  player.WaitUntilQuiet();
  player.Shot("the ad gift from the energy panel");
  EXPECT_TRUE(player.Sees(kHub));
  EXPECT_FALSE(player.Sees("hud_main/ViTips"));
  player.Back();
  player.WaitUntilGone(kHub);
  EXPECT_FALSE(Game::UI()->HasOpenView());
}

TEST_F(AdGiftJourney, AWatchedAdClimbsTheBarAndItsStageIsClaimedOnce) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGift();
  player.Shot("ad gift");
  // A page of the hub leaves the top bar under the hub's shade, for its rewards to land on.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(player.Reads(In("AdText")), "0");
  EXPECT_EQ(player.Count(In("SliderItems/*")), 3);
  EXPECT_EQ(player.Reads(Mark(0, "TxtpNum0")), "1");
  EXPECT_EQ(player.Reads(Mark(2, "RewardRoot/TxtpProcess")), "5");
  EXPECT_EQ(player.Reads(Day(0, "TxtProcess")), "Day 1");
  EXPECT_FALSE(player.Sees(Mark(0, "RewardRoot/ParticleEffect")));

  UseUpTheSupplyVideos();
  EXPECT_EQ(server.Count<protos::AdGiftWatchAd_C>(), 0);
  player.Tap(In("AdBtn"));
  ConfirmTheVideo();
  EXPECT_EQ(server.Count<protos::AdGiftWatchAd_C>(), 1);
  EXPECT_EQ(player.Reads(In("AdText")), "1");
  EXPECT_TRUE(player.Sees(Mark(0, "RewardRoot/ParticleEffect")));

  const int coins = server.Coins();
  player.Tap(Mark(0, "GetBtn"));
  CloseTheReward();
  EXPECT_EQ(server.Coins(), coins + kFirstStageCoins);
  EXPECT_EQ(server.Only<protos::GetAdGiftReward_C>()->giftId, 101);
  EXPECT_TRUE(player.Sees(Mark(0, "RewardRoot/Finished")));
  EXPECT_FALSE(player.Sees(Mark(0, "RewardRoot/ParticleEffect")));

  // A taken stage asks nothing more, and the server's count is the one shown after a restart.
  player.Tap(Mark(0, "GetBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetAdGiftReward_C>(), 1);
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGift();
  EXPECT_EQ(player.Reads(In("AdText")), "1");
  EXPECT_TRUE(player.Sees(Mark(0, "RewardRoot/Finished")));
  EXPECT_EQ(server.Coins(), coins + kFirstStageCoins);
}

// A go-to for the ad sign-in opens the hub's ad host, as the gift icon's sign button does; the
// host shows its ad gift page for that key, and never the bare sign-in page.
TEST_F(AdGiftJourney, AnAdSignInGoToOpensTheHubsAdHost) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_TRUE(Skip::Helper()->SkipToAdSign());
  player.WaitFor(kGift);
  player.WaitUntilQuiet();
  EXPECT_TRUE(Game::UI()->IsOpened("AdGiftAndSignView"));
  EXPECT_FALSE(Game::UI()->IsOpened("AdSignRewardView"));
  player.Shot("the ad host from a go-to");
  player.Back();
  player.WaitUntilGone(kHub);
}

// The ad-VIP offer that comes in place of an ad takes the ad page's place inside the hub.
TEST_F(AdGiftJourney, TheAdVipOfferInPlaceOfAnAdOpensInTheHubsAdPage) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGift();
  WatchEveryStaminaVideo();
  player.Tap("AdGiftAndSignView/AdGiftBtn");
  player.WaitFor(kGift);
  player.Tap(In("AdBtn"));
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("ADVIPView/continueButton"));
  EXPECT_TRUE(Game::UI()->IsOpened(kHub));
  EXPECT_TRUE(Game::UI()->IsOpened("AdGiftAndSignView"));
  EXPECT_FALSE(Game::UI()->IsOpened(kGift));
  player.Shot("ad vip in the hub");
  // Going on to the ad plays the one the offer interrupted, and it still counts for the gift.
  player.Tap("ADVIPView/continueButton");
  ConfirmTheVideo();
  EXPECT_EQ(server.Count<protos::AdGiftWatchAd_C>(), 1);
}

// The hub's ad page hosts pages in turn. It is laid out over the hub's room, its tabs at their
// own size, and its page is shrunk once, into the room beside them: not for the hub and again for
// the ad page, which drew its texts at six tenths of their size.
TEST_F(AdGiftJourney, ThePageInsideTheHubsAdPageIsShrunkOnlyOnce) {
  constexpr float kTabHeight = 120;
  constexpr float kPanelHeight = 860;
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGift();
  EXPECT_NEAR(ScreenRect(player.Find("AdGiftAndSignView/ViSupplyBtn")).height, kTabHeight, 1);
  const Rect panel = ScreenRect(player.Find(In("Panel")));
  EXPECT_GT(panel.height / kPanelHeight, 0.65f);
  const Rect room = ScreenRect(player.Find("AdGiftAndSignView/PageRoom"));
  EXPECT_GE(panel.x, room.x - 1);
  EXPECT_LE(panel.x + panel.width, room.x + room.width + 1);
  const Rect hub = ScreenRect(player.Find("OperatingCenterView/GiftRoot"));
  EXPECT_LE(room.x + room.width, hub.x + hub.width + 1);
}

TEST_F(AdGiftJourney, AMissedDayIsFilledInForDiamondsWithItsMissedStages) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGift();
  // A shut chest of today says why.
  player.Tap(Day(0, "MainBtn"));
  EXPECT_TRUE(player.SeesText("Watch all of today's ads to open the chest."));

  player.Restart(kDaySeconds);
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGift();
  EXPECT_EQ(player.Reads(Day(1, "TxtProcess")), "Day 2");
  EXPECT_TRUE(player.Sees(Day(0, "ParticleEffect")));
  player.OpenBy(Day(0, "MainBtn"), "AdGiftFillgaps");
  player.Shot("ad gift fill in");
  // Day 1's chest of 100 coins and its first stage's 50 coins make one slot.
  EXPECT_EQ(player.Reads("AdGiftFillgaps/Root/*[0]/Count"), "150");
  EXPECT_EQ(player.Reads("AdGiftFillgaps/BuyText"), "20");

  const int coins = server.Coins();
  player.Tap("AdGiftFillgaps/BuyBtn");
  CloseTheReward();
  EXPECT_EQ(server.Diamonds(), 100 - 20 + 5);
  EXPECT_EQ(server.Coins(), coins + 150);
  EXPECT_TRUE(player.Sees(Day(0, "Finished")));
  player.Tap(Day(0, "MainBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetAdGiftReward_C>(), 1);
}

}  // namespace
}  // namespace thornvale
