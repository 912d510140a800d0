#include <algorithm>

#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/operating/views/direction_gift_icon.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/zero_refresh_data_module.h"
#include "engine/widgets/text.h"
#include "protos/gift.h"
#include "protos/purchase.h"
#include "sandbox/guide.h"
#include "services/guide/guide_service.h"
#include "tables/OperatingCenter.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr char kIcon[] = "hud_main/DirectionGiftIconView";
constexpr char kGifts[] = "DirectionGiftView";
constexpr int kGiftLevel = 6;

using DirectionGiftJourney = Journey;

// Coins below the top bar's threshold bring the coin gift, which is bought once.
TEST_F(DirectionGiftJourney, ACoinShortageBringsItsGiftWithACountdownThatIsBoughtOnce) {
  server.SetLevel(kGiftLevel);
  server.Set(sandbox::Coins(50));
  player.EnterIsland();
  player.WaitFor(kIcon);
  player.Wait(1);
  player.Shot("gift icon");
  EXPECT_GE(server.Count<protos::GetAllDirectionalGiftInfo_C>(), 1);
  EXPECT_NE(player.Reads(std::string(kIcon) + "/time/Text").find("59"), std::string::npos);
  // Asked to catch the eye, the icon sparkles.
  EXPECT_FALSE(player.Sees(std::string(kIcon) + "/Btn/particle"));
  Game::Event().Dispatch(LocalMessageType::EVENT_PLAY_PARTICAL);
  player.Wait(0.2);
  EXPECT_TRUE(player.Sees(std::string(kIcon) + "/Btn/particle"));
  player.Shot("the gift icon sparkles");

  player.OpenBy(std::string(kIcon) + "/Btn", kGifts);
  player.Shot("coin gift");
  EXPECT_EQ(player.Reads(std::string(kGifts) + "/Gift1/BuyBtn/Text"), "$1.99");
  EXPECT_EQ(player.Reads(std::string(kGifts) + "/Gift1/SaleTxt"), "40%");
  EXPECT_EQ(player.Count(std::string(kGifts) + "/Dot/*"), 1);
  const int diamonds = server.Diamonds();

  player.Tap(std::string(kGifts) + "/Gift1/BuyBtn");
  PayAndCloseTheRewards(player);
  EXPECT_FALSE(player.Sees(kGifts));
  EXPECT_EQ(server.Coins(), 50 + 2000);
  EXPECT_EQ(server.Diamonds(), diamonds + 20);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  player.WaitUntilGone(kIcon);

  // The bought gift comes neither with the next list nor with the login.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kIcon));
}

// Short of both, the player meets the gift of what is gone, and the arrows turn the pages.
TEST_F(DirectionGiftJourney, ThePopupOpensOnThePageOfTheEmptyCurrencyAndTurnsCardByCard) {
  server.SetLevel(kGiftLevel);
  server.Set(sandbox::Coins(0));
  server.Set(sandbox::Energy(0));
  player.EnterIsland();
  player.WaitFor(kIcon);
  player.OpenBy(std::string(kIcon) + "/Btn", kGifts);
  player.Shot("coin gift page");
  const std::string first = std::string(kGifts) + "/Gift1";
  const std::string second = std::string(kGifts) + "/Gift2";
  EXPECT_EQ(player.Count(std::string(kGifts) + "/Dot/*"), 2);
  EXPECT_LT(player.FromMiddle(second), 60);
  EXPECT_FALSE(player.OnScreen(first));
  // The arrows, not the reward rows of the cards that bear the same names.
  const Handle<Node> left = player.Find(kGifts)->Find("Left");
  const Handle<Node> right = player.Find(kGifts)->Find("Right");
  EXPECT_FALSE(right->ActiveInTree());

  player.Tap(left);
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(first), 60);
  EXPECT_FALSE(player.OnScreen(second));
  player.Tap(right);
  player.Wait(1);
  EXPECT_LT(player.FromMiddle(second), 60);
  EXPECT_FALSE(player.OnScreen(first));
}

// At home with no guide running, the shortages of coins lead by turns to the pier's orders and to
// the coin gift.
TEST_F(DirectionGiftJourney, CoinShortagesLeadByTurnsToTheOrdersAndToTheCoinGift) {
  server.SetLevel(kGiftLevel);
  server.Set(sandbox::Coins(50));
  player.EnterIsland();
  player.WaitFor(kIcon);
  for (const bool giftShows : {false, true, false, true}) {
    Tip::CommonGoldTip(5);
    player.WaitUntilQuiet();
    EXPECT_EQ(player.Sees(kGifts), giftShows);
    if (giftShows) player.Back();
    player.WaitUntilGone(kGifts);
  }
}

// A developer who met the guide and then marked it done finds the gift's icon as it is in any game.
TEST_F(DirectionGiftJourney, AfterTheGuideIsMarkedDoneTheIconOpensItsPopup) {
  server.Arrange(sandbox::MeetBeginnerGuide);
  server.ListAsDeveloper();
  player.EnterIsland();
  player.WaitUntil("the guide", [] { return Game::Guide()->HasGoingGuide(); });
  server.Command({"guide done"});
  server.SetLevel(kGiftLevel);
  server.Set(sandbox::Coins(50));
  player.Restart();
  player.WaitFor(kIcon);
  player.Wait(1);

  player.Tap(std::string(kIcon) + "/Btn");
  player.WaitFor(kGifts, 5);
}

// The icon's small ad sign-in button: it shows while the hub's first page lists the ad sign-in,
// wears that entry's badge while it has one, and counts down to the day's turn, as does the ad
// gift's button beside it.
TEST_F(DirectionGiftJourney, TheSignInButtonFollowsTheHubsEntryItsBadgeAndTheDaysTurn) {
  server.SetLevel(kGiftLevel);
  server.Set(sandbox::Coins(50));
  player.EnterIsland();
  player.WaitFor(kIcon);
  const Handle<Node> icon = player.Find(kIcon);
  const auto gift = icon->Get<DirectionGiftIcon>();
  ASSERT_TRUE(gift);
  const Handle<Node> sign = Node::Create("SignBtn", icon);
  const Handle<Node> badge = Node::Create("RedNode", sign);
  const Handle<Node> ad = Node::Create("AdgiftBtn", icon);
  for (const Handle<Node>& parent : {sign, ad}) {
    Node::Create(parent == sign ? "SignTimeTxt" : "AdGiftTimeTxt", parent)->Add<Text>();
  }
  EXPECT_FALSE(gift->IsOpenAdGift());

  const auto listed = Injected<IOperatingCenterImp>()->AllActivity();
  const bool signInListed = std::ranges::any_of(
      listed, [](const auto& entry) { return entry.first == OperatingItemType::AdSignReward; });
  sign->SetActive(!signInListed);
  gift->signOpenCheck();
  EXPECT_EQ(sign->ActiveSelf(), signInListed);
  EXPECT_EQ(gift->isOpenSign, signInListed);

  gift->adSignRedRefresh();
  const std::string path = Injected<IOperatingCenterImp>()
                               ->GetTableDataSingle(OperatingItemType::AdSignReward)
                               ->RedConst;
  for (const int count : {1, 0, 2}) {
    RedManager::Instance().SetRedNum(path, count);
    EXPECT_EQ(badge->ActiveSelf(), count > 0) << count;
  }

  gift->zerotime();
  player.Wait(1.2);
  const int hours = Injected<ZeroRefreshDataModule>()->zeroTime() / 3600;
  for (const char* label : {"SignBtn/SignTimeTxt", "AdgiftBtn/AdGiftTimeTxt"}) {
    const std::string shown = icon->Find<Text>(label)->GetText();
    EXPECT_NE(shown.find(fmt::format(">{:02}<", hours)), std::string::npos)
        << label << ": " << shown;
  }
}

}  // namespace
}  // namespace thornvale
