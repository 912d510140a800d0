/*
 * Plays the paid cards through the client's pages and checks the outcome both on the page and in
 * the server's holdings. A journey enters the island, opens the hub at one of its pages, pays in
 * the store sheet and then collects the day's gift with the same button that bought the card.
 * Restarts carry the clock forward by the seconds given, which is how a new day, a used-up day or
 * a lapsed card is reached. Balances are read before a step and compared as differences, so the
 * starting stock does not matter.
 */
#include "protos/month_card.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/month_card/month_card_data_module.h"
#include "activities/month_card/views/month_card_view.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/shop_mall/privilege_cards.h"
#include "core/game.h"
#include "engine/widgets/image.h"
#include "protos/purchase.h"
#include "sandbox/server/refusal.h"
#include "tables/EnterGame.h"
#include "tables/MonthlyPass.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kCards[] = "MonthCardView";
constexpr int kCardLevel = 6;
// Diamonds: 300 come once with the purchase and 60 with each day's collection, so the first day
// ends 360 above the start and the second 420.
constexpr int kGoldCardGift = 300;
constexpr int kGoldCardDaily = 60;

// Gives the path of a node on the cards' page: "GoldBuyTxt" becomes "MonthCardView/GoldBuyTxt".
std::string Cards(const std::string& path) { return std::string(kCards) + "/" + path; }

// Whether the enter-game queue would open the hub at that entry, for a row of the free kind or not.
bool Pops(OperatingItemType entry, bool freeRow) {
  // The row is made by hand with only the two fields set here: the entry goes in as a plain
  // number, and type 5 stands for the free kind. The answer comes from the operating centre itself
  // and opens no page. The cast is to a reference, so a centre without that interface throws
  // instead of passing for a "no".
  auto row = MakeRef<EnterGame_Popup>();
  row->data_param = static_cast<int>(entry);
  row->type = freeRow ? 5 : 1;
  return dynamic_cast<IEnterGamePopupDataImpl&>(*Injected<IOperatingCenterImp>()).IsPopup(row);
}

class MonthCardJourney : public Journey {
 protected:
  // Expects the island to be entered and quiet already. The page sits inside the hub, so the wait
  // is for the page, with a second more before anything on it is read or tapped.
  void OpenTheCards() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::MonthCard});
    player.WaitFor(kCards);
    player.Wait(1);
  }
  // Closes the hub, not the page within it, and returns only once the hub is gone, so that a later
  // opening starts from a closed one.
  void CloseTheHub() {
    BaseUIView::CloseView(kHub);
    player.WaitUntilGone(kHub);
  }
};

// Follows one gold card over three sessions: bought and collected, looked at again a minute later,
// and collected again a day later.
TEST_F(MonthCardJourney, TheGoldCardIsBoughtOnceCollectsDailyAndKeepsItsDaysAfterARestart) {
  server.SetLevel(kCardLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCards();
  player.Shot("month cards on sale");
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(player.Reads(Cards("GoldBuyTxt")), "$4.99");
  EXPECT_EQ(player.Reads(Cards("GDayTime")), "30 days");
  EXPECT_EQ(player.Reads(Cards("gold_reward1")), "x60/day");
  EXPECT_EQ(player.Reads(Cards("DiamondOriBuyTxt")), "$39.99");
  // The diamond card's two daily goods read at one size.
  const auto fontSize = [&](const std::string& label) {
    return player.Find(Cards(label))->Get<Text>()->Layout().fontSize;
  };
  EXPECT_EQ(player.Reads(Cards("diamond_reward2")), "x20/day");
  EXPECT_EQ(fontSize("diamond_reward2"), fontSize("diamond_reward1"));

  const int diamonds = server.Diamonds();
  // Entering and opening the page may already have asked for the cards' data, so the purchase is
  // checked by one request more than this count.
  const int asked = server.Count<protos::GetMonthCardData_C>();
  player.Tap(Cards("GoldBuyBtn"));
  // Asks for the same card a second time past the button, while the first purchase is still
  // unpaid. The single order counted below shows that the request itself is held back, not merely
  // the tap.
  Injected<IMonthCardImp>()->ReqBuyMonthCard(static_cast<int>(MonthCardType::GoldCard));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1) << "one purchase at a time";
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(server.Count<protos::GetMonthCardData_C>(), asked + 1) << "the server's days follow";
  EXPECT_EQ(server.Diamonds(), diamonds + kGoldCardGift);
  player.Shot("gold card bought");
  EXPECT_EQ(player.Reads(Cards("GDayTime")), "30 days");
  EXPECT_EQ(player.Reads(Cards("GoldBuyTxt")), "Collect");
  EXPECT_EQ(player.Reads(Cards("DiamondBuyTxt")), "$19.99");
  // Bought but not yet collected, the gold card makes its own entry pop up; the coin cards' entry
  // stays silent because none of them is owned.
  EXPECT_TRUE(Pops(OperatingItemType::MonthCard, true)) << "today's gift waits";
  EXPECT_FALSE(Pops(OperatingItemType::GoldMonthCard, true)) << "the other pair";

  // The second tap comes while the first one's answer is still on its way.
  server.DelayRepliesTo<protos::GetMonthCardReward_C>(0.2);
  player.DoubleTap(Cards("GoldBuyBtn"));
  player.WaitUntilQuiet();
  server.Mend();
  EXPECT_EQ(server.Count<protos::GetMonthCardReward_C>(), 1) << "a double tap collects once";
  EXPECT_EQ(server.Diamonds(), diamonds + kGoldCardGift + kGoldCardDaily);
  player.Shot("gold card collected");
  EXPECT_NE(player.Reads(Cards("GoldBuyTxt")), "Collect");
  // Once the gift is taken the button no longer collects: this tap must leave the request count at
  // 1.
  player.Tap(Cards("GoldBuyBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetMonthCardReward_C>(), 1);
  CloseTheHub();

  // A minute later it is still the same day, so the new session must show the same 30 days and a
  // gift already taken.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCards();
  EXPECT_EQ(player.Reads(Cards("GDayTime")), "30 days");
  EXPECT_NE(player.Reads(Cards("GoldBuyTxt")), "Collect");
  CloseTheHub();

  // The next day's gift waits: the login opens the offers on the cards by itself.
  player.Restart(24 * 60 * 60);
  player.EnterIsland();
  player.WaitFor(kCards);
  player.Wait(1);
  player.Shot("the day's gift greets the login");
  EXPECT_EQ(player.Reads(Cards("GDayTime")), "29 days");
  EXPECT_EQ(player.Reads(Cards("GoldBuyTxt")), "Collect");
  player.Tap(Cards("GoldBuyBtn"));
  player.WaitUntilQuiet();
  // Both collections are in: 300 + 2 * 60 = 420 diamonds above the balance before the purchase.
  EXPECT_EQ(server.Diamonds(), diamonds + kGoldCardGift + 2 * kGoldCardDaily);
}

// Asked for by a speed-up's way to the cards, the cards' film plays, rests on its end and goes.
TEST_F(MonthCardJourney, TheCardsFilmPlaysToItsEndAndClosesOnItsButton) {
  server.SetLevel(kCardLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheCards();
  EXPECT_FALSE(player.Sees(Cards("GiftVideoParent")));
  // The film is a part of the cards' page, so the page has to be open before this message is sent.
  Game::Event().Dispatch(LocalMessageType::CLICK_ADDSPEED_GOMONTHCARDVIEW);
  player.WaitFor(Cards("GiftVideoParent"), 2);
  EXPECT_FALSE(player.Sees(Cards("playEndImage")));
  player.WaitFor(Cards("playEndImage"), 10);
  player.Shot("the cards' film at its end");
  // Restarting takes the end picture away again, so the close button is then tried without the
  // film resting on its end.
  player.Tap(Cards("restartButton"));
  EXPECT_FALSE(player.Sees(Cards("playEndImage")));
  player.Tap(Cards("videoCloseButton"));
  player.WaitUntilGone(Cards("GiftVideoParent"), 2);
  EXPECT_TRUE(player.Sees(Cards("GoldBuyBtn")));
}

TEST_F(MonthCardJourney, ACoinCardPaysItsCoinsEachDayOnItsOwnPage) {
  constexpr char kCoinCards[] = "GoldMonthCardView";
  // The inner brackets matter: they join "/" to a std::string first. Without them two character
  // arrays would be added, which does not compile.
  const auto coinCards = [&](const std::string& path) { return kCoinCards + ("/" + path); };
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::GoldMonthCard});
  player.WaitFor(kCoinCards);
  player.Wait(1);
  EXPECT_EQ(player.Reads(coinCards("GoldBuyTxt")), "$1.99");
  EXPECT_EQ(player.Reads(coinCards("diamond_reward2")), "x10/day");
  EXPECT_TRUE(player.Sees(coinCards("goldText")));
  // The first card's daily good stands at its own size.
  const auto icon = player.Find(coinCards("GIcon"))->Get<Image>();
  ASSERT_TRUE(icon->sprite);
  // The node must measure exactly what its sprite does, so a picture stretched to some other box
  // fails here.
  EXPECT_EQ(icon->GetNode()->Size(), icon->sprite->Size());
  player.Shot("the coin cards");
  // A page of the hub leaves the top bar under the hub's shade, for its coins to land on.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));

  const int coins = server.Coins();
  player.Tap(coinCards("GoldBuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(player.Reads(coinCards("GoldBuyTxt")), "Collect");
  EXPECT_TRUE(PrivilegeCards::IsCanGet(PrivilegeCard::GoldMonthCard));
  player.Tap(coinCards("GoldBuyBtn"));
  player.WaitUntilQuiet();
  player.Shot("coin card collected");
  // The purchase pays 3000 coins at once and the collection 800, so 3800 in all.
  EXPECT_EQ(server.Coins(), coins + 3000 + 800);
  EXPECT_FALSE(PrivilegeCards::IsCanGet(PrivilegeCard::GoldMonthCard));
  // A card without a record gives null, so callers have to check before reading it.
  EXPECT_EQ(Injected<IMonthCardImp>()->GetMonthCardData(1), nullptr) << "the other pair's record";
}

// Takes the page from its offer to its subscribed state: the first card picture and the agreement
// give way to the second picture, and the ticks appear on the gifts as they are paid.
TEST_F(MonthCardJourney, TheSubscriptionIsTakenInTheStoreAndPaysItsGiftOnceADay) {
  constexpr char kSubscription[] = "SubscriptionMonthCardView";
  const auto page = [&](const std::string& path) { return kSubscription + ("/" + path); };
  server.SetLevel(kCardLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::SubScription});
  player.WaitFor(kSubscription);
  player.Wait(1);
  player.Shot("subscription on sale");
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(player.Reads(page("BuyTxt")), "$6.99");
  EXPECT_EQ(player.Reads(page("MainTitle1")), "30%");
  EXPECT_EQ(player.Reads(page("Introduce3Txt")), "300");
  EXPECT_EQ(player.Reads(page("Introduce4Txt")), "1.5K");
  EXPECT_TRUE(player.Sees(page("AgreeCanvas")));
  EXPECT_TRUE(player.Sees(page("card1")));
  EXPECT_FALSE(player.Sees(page("ImmediateGift/*[0]/okImg")));
  // Cells count from zero, so this is the third: the immediate gift shows no more than two.
  EXPECT_FALSE(player.Sees(page("ImmediateGift/*[2]")));
  EXPECT_TRUE(Pops(OperatingItemType::SubScription, true)) << "never subscribed";
  EXPECT_FALSE(Pops(OperatingItemType::SubScription, false));
  // Each cell's tip is told apart by its title, so a tip left from the first tap cannot pass for
  // the second.
  for (const auto& [cell, name] : std::vector<std::pair<std::string, std::string>>{
           {"ImmediateGift/*[0]", "Diamonds"}, {"EveryDayGift/*[1]", "Energy"}}) {
    player.Tap(page(cell + "/mainImg"));
    player.Wait(0.3);
    ASSERT_TRUE(player.Sees("TipCommon")) << cell;
    EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), name) << cell;
    player.Shot("subscription reward tip");
  }

  const int diamonds = server.Diamonds();
  player.Tap(page("BuyBtn"));
  PayInTheStoreSheet(player);
  // The immediate gift of 500 comes with the payment; the daily 50 waits for its own tap.
  EXPECT_EQ(server.Diamonds(), diamonds + 500);
  EXPECT_EQ(player.Reads(page("BuyTxt")), "Collect");
  EXPECT_TRUE(player.Sees(page("card2")));
  EXPECT_FALSE(player.Sees(page("AgreeCanvas")));
  EXPECT_TRUE(player.Sees(page("ImmediateGift/*[0]/okImg")));
  EXPECT_TRUE(PrivilegeCards::HasMonthCard(PrivilegeCard::SubscriptionMonthCard));

  player.Tap(page("BuyBtn"));
  player.WaitUntilQuiet();
  player.Shot("subscription collected");
  EXPECT_EQ(server.Diamonds(), diamonds + 500 + 50);
  EXPECT_NE(player.Reads(page("BuyTxt")), "Collect");
  EXPECT_TRUE(player.Sees(page("EveryDayGift/*[0]/okImg")));
  // A tap after the day's gift is taken must send nothing, which the count of one request below
  // confirms.
  player.Tap(page("BuyBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetMonthCardReward_C>(), 1);
  EXPECT_FALSE(Pops(OperatingItemType::SubScription, true)) << "today's gift is taken";
  CloseTheHub();

  player.Restart(24 * 60 * 60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(PrivilegeCards::IsCanGet(PrivilegeCard::SubscriptionMonthCard));
  EXPECT_TRUE(Pops(OperatingItemType::SubScription, true));
}

// The server pays a card's gift once a day, and only while the card runs.
TEST_F(MonthCardJourney, TheServerRefusesTheGiftOfACardNotRunningOrTakenToday) {
  server.SetLevel(kCardLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int diamonds = server.Diamonds();
  server.ExpectRefusal(sandbox::kNotFound);
  // Sent straight to the module, with no card bought and no page open, so that the request reaches
  // the server and the refusal is the server's own.
  Injected<IMonthCardImp>()->ReqGetMonthCardReward(static_cast<int>(MonthCardType::GoldCard));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds);

  OpenTheCards();
  player.Tap(Cards("DiamondBuyBtn"));
  PayInTheStoreSheet(player);
  // The same button buys first and collects second. The balance is read after both, so that only
  // the refused third request could change it.
  player.Tap(Cards("DiamondBuyBtn"));
  player.WaitUntilQuiet();
  const int paid = server.Diamonds();
  server.ExpectRefusal(sandbox::kLimitReached);
  Injected<IMonthCardImp>()->ReqGetMonthCardReward(static_cast<int>(MonthCardType::DiamondCard));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), paid);
}

// The diamond card's base price is $19.99 and its full price 39.99.
TEST_F(MonthCardJourney, TheFullPriceScalesTheStorePriceInItsOwnCurrency) {
  player.EnterIsland();
  const auto row = MonthlyPass_Data::Get(static_cast<int>(MonthCardType::DiamondCard));
  ASSERT_TRUE(row);
  struct Case {
    std::string storePrice, sign, number, fullPrice;
  };
  // The full price is the store price times 39.99 / 19.99. For "US$ 39.98" that is twice the base,
  // so 2 * 39.99 = 79.98 with the sign put back in front. The text before the first digit is the
  // sign and the rest the number; a number with a currency after it, or no number at all, gives an
  // empty full price.
  for (const Case& c : std::vector<Case>{{"$19.99", "$", "19.99", "$39.99"},
                                         {"US$ 39.98", "US$ ", "39.98", "US$ 79.98"},
                                         {"19.99 €", "", "19.99 €", ""},
                                         {"free", "free", "", ""}}) {
    const auto parts = MonthCardView::GetOriBuyStr(c.storePrice);
    EXPECT_EQ(parts.first, c.sign) << c.storePrice;
    EXPECT_EQ(parts.second, c.number) << c.storePrice;
    EXPECT_EQ(MonthCardView::GetOriBuyTxt(parts, *row), c.fullPrice) << c.storePrice;
  }
}

// A coin card bought greets the next day's login with its page and its gift of the day, and a
// subscription that has run out offers itself again at the login after.
TEST_F(MonthCardJourney, TheCoinCardsGiftAndTheLapsedSubscriptionGreetTheLogin) {
  server.SetLevel(kCardLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::GoldMonthCard});
  player.WaitFor("GoldMonthCardView");
  player.Wait(1);
  player.Tap("GoldMonthCardView/GoldBuyBtn");
  PayInTheStoreSheet(player);
  // Today's gift is taken here, so the "Collect" seen after the restart can only be the next
  // day's.
  player.Tap("GoldMonthCardView/GoldBuyBtn");
  player.WaitUntilQuiet();
  CloseTheHub();
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::SubScription});
  player.WaitFor("SubscriptionMonthCardView");
  player.Wait(1);
  player.Tap("SubscriptionMonthCardView/BuyBtn");
  PayInTheStoreSheet(player);
  CloseTheHub();

  player.Restart(24 * 60 * 60);
  player.EnterIsland();
  player.WaitFor("GoldMonthCardView", 10);
  player.Wait(1);
  player.Shot("the coin card's gift greets the login");
  EXPECT_EQ(player.Reads("GoldMonthCardView/GoldBuyTxt"), "Collect");
  const int coins = server.Coins();
  player.Tap("GoldMonthCardView/GoldBuyBtn");
  player.WaitUntilQuiet();
  // A later day pays the 800 alone; the 3000 of the purchase does not come again.
  EXPECT_EQ(server.Coins(), coins + 800);
  CloseTheHub();

  // A month on, the activities of the day come first; the paid offers follow them.
  player.Restart(31 * 24 * 60 * 60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  // Backs out of whatever the login opens, one view a pass, until the subscription's page shows.
  // With no view open a pass only waits, as the next one may still be on its way. Eight passes
  // bound the loop, and the wait after it decides whether the page came.
  for (int popup = 0; popup < 8 && !player.Sees("SubscriptionMonthCardView"); ++popup) {
    if (Game::UI()->HasOpenView()) player.Back();
    player.Wait(1);
    player.WaitUntilQuiet();
  }
  player.WaitFor("SubscriptionMonthCardView", 10);
  player.Wait(1);
  player.Shot("the lapsed subscription greets the login");
  EXPECT_TRUE(player.Sees("SubscriptionMonthCardView/BuyBtn"));
}

}  // namespace
}  // namespace thornvale
