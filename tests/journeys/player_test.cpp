/*
 * Drives the client through player and the sandbox server through server, then checks that both
 * agree on energy, coins, diamonds, items, account levels, discounts and history. A test usually
 * prepares one side, enters the island, and then makes a change that the other side has to follow.
 * Held and Stock read the client's figures while server.Coins, server.Stock and the like read the
 * server's, so a difference between them shows a change that was lost or counted twice. What is
 * arranged before EnterIsland is there at login; a later change on the server reaches the client
 * by Sync, by a reply or by a restart.
 */
#include <gmock/gmock.h>

#include "activities/expend_discount/expend_discount_data_module.h"
#include "activities/expend_discount/expend_discount_offer.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "net/net_manager.h"
#include "orders/market/views/select_item_extension.h"
#include "player/all_owner.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/expend_info.h"
#include "player/history_data_module.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data_module.h"
#include "protos/currency.h"
#include "protos/item.h"
#include "protos/offer_records.h"
#include "protos/user.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/history.h"
#include "tables/CostDiscount.h"
#include "tables/Currency.h"
#include "tables/EnterGame.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/wire_client.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

constexpr int kCottage = 800101;
constexpr int kWheat = 1001;
constexpr int kPlank = 1503;
// The grant string of the box test spells this id out as 1901, so the two have to change together.
constexpr int kSupplyBox = 1901;

// Held and Stock ask the client's own modules and send nothing, so they show what the player would
// see even where the server already holds another figure.
class PlayerJourney : public Journey {
 protected:
  static int Held(CurrencyType type) { return Game::DataCurrency()->GetCurrencyNum(type); }
  static int Stock(int item) { return Game::DataItem()->getItemNumById(item); }

  // The callback keeps a pointer to the fixture, so a test has to let its requests finish, as with
  // WaitUntilQuiet, before it ends.
  Callback<void(bool)> Record() {
    return {kNoOwner, [this](bool answer) { answers.push_back(answer); }};
  }

  // One entry for each answer, in the order they came. Comparing the whole list therefore also
  // catches a callback that ran twice or not at all.
  std::vector<bool> answers;
};

// A point of energy comes about every 20 seconds here. The test follows one point on a running
// client, then the stop at the cap, then the points earned while the client was away.
TEST_F(PlayerJourney, EnergyRefillsOnTheServersScheduleAndStopsAtTheCap) {
  // The cottage sets the cap.
  server.Arrange([](sandbox::Player& farmer) {
    // A second cottage is not added to a farm that has one, so the cap read below does not depend
    // on what the starting farm holds.
    if (sandbox::BuildingsOfKind(farmer, kCottage).empty()) {
      sandbox::AddBuilding(farmer, kCottage, 32, 144);
    }
  });
  player.EnterIsland();
  const int cap = Held(Vi);
  server.Set(sandbox::Energy(cap - 3));
  player.Sync();
  // Fifteen seconds are too short for a point and leave about 4 to go; ten more make 25, past one
  // refill but short of the second at 40.
  player.Wait(15);
  EXPECT_EQ(Held(Vi), cap - 3);
  EXPECT_NEAR(Game::DataCurrency()->GetRemainSecondInVigor(), 4, 2);
  player.Wait(10);
  EXPECT_EQ(Held(Vi), cap - 2);

  // This makes 70 seconds in all, enough for the three missing points at about 60. Forgetting the
  // messages here, after the last refill, makes the count below cover just the time spent at the
  // cap, when the client must not keep asking for refills.
  player.Wait(45);
  server.Forget();
  player.Wait(200);
  EXPECT_EQ(Held(Vi), cap);
  EXPECT_EQ(server.Energy(), cap);
  EXPECT_EQ(server.Count<protos::Refresh_Vigor_C>(), 0);

  server.Set(sandbox::Energy(10));
  // 110 seconds away are worth five whole points and a part of a sixth, so 10 becomes 15.
  player.Restart(110);
  player.WaitUntilQuiet();
  EXPECT_EQ(Held(Vi), 15);
}

// The balances asked for on entering the island may come back after a newer reply, as the answer
// to a resend does; a balance that moved meanwhile keeps the newer figure.
TEST_F(PlayerJourney, BalancesThatComeLateDoNotUndoANewerChange) {
  // The hold has to be set before the island is entered, since the request to be kept back is sent
  // on entering. The assertion after it makes sure that exactly this one is held.
  server.Hold<protos::CurrencyChanged_C>();
  player.EnterIsland();
  ASSERT_EQ(server.HeldCount(), 1);
  server.Give(sandbox::Energy(5));
  player.Sync();
  server.Release();
  player.Wait(1);
  EXPECT_EQ(Held(Vi), server.Energy());
}

// A slow reply comes after a newer one, whose balance already counts the slow one's change.
TEST_F(PlayerJourney, AReplyThatComesLateIsNotCountedTwice) {
  player.EnterIsland();
  const int coins = server.Coins();
  int sends = 0;
  // The id is tested first, so other messages do not raise the counter. The first currency change
  // is answered after 2 seconds and everything else at once, which turns the two replies round.
  server.Delay([&](const JourneyServer::Send& send) {
    return send.id == protos::CurrencyChanged_C::kId && ++sends == 1 ? 2.0 : 0.0;
  });
  NetManager::Post(sandbox::Gift({{sandbox::kCoins, 12}}));
  NetManager::Post(sandbox::Gift({{sandbox::kCoins, 5}}));
  player.Wait(1);
  // One second in, the reply to the gift of 12 is still on its way, yet the client already shows
  // all 17, because the second reply carries the balance after both gifts. Adding 12 again when
  // the first arrives would give 29.
  EXPECT_EQ(Held(Co), coins + 17);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 17);
  EXPECT_EQ(Held(Co), coins + 17);
}

// The account level pays its rewards; features open with the era, which the cottage moves.
TEST_F(PlayerJourney, ALevelUpIsCelebratedOnceAndPaysItsReward) {
  player.EnterIsland();
  // The second level takes 30 experience, so 35 leaves the 5 checked below, and its reward of 150
  // lifts the 500 coins to 650.
  server.Give(sandbox::Experience(35));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  EXPECT_EQ(player.Reads("AccountLevelUpView/LevelTxt"), "2");
  EXPECT_EQ(player.Reads("AccountLevelUpView/AwardRoot/number"), "150");
  player.Shot("level_up");
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitFor("HudDropView", 2);
  player.WaitUntilGone("HudDropView");
  EXPECT_EQ(Held(Co), 650);
  EXPECT_EQ(Held(Ex), 5);
  EXPECT_EQ(Injected<IUserDataModule>()->GetSelfUser()->ExpLevel, 2);
  EXPECT_EQ(Injected<IUserDataModule>()->GetSelfUser()->Level, 1);

  // The login after the restart claims a level up once more. The dialog must stay away all the
  // same, as this level was already celebrated.
  server.Rewrite<protos::Login_C>(
      [](protos::Common_response_S& reply) { reply.updates->user.at(0)->isLevelUp = true; });
  player.Restart();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("AccountLevelUpView"));
}

// A rise past several levels at once is celebrated once, with what every level passed granted.
TEST_F(PlayerJourney, ARiseOfSeveralLevelsShowsTheRewardsOfEach) {
  player.EnterIsland();
  const int coins = server.Coins();
  // The three terms are what the second, third and fourth levels cost, so the rise ends exactly on
  // level 4.
  server.Give(sandbox::Experience(30 + 70 + 130));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Shot("three levels at once");
  EXPECT_EQ(player.Reads("AccountLevelUpView/LevelTxt"), "4");
  // Coins, diamonds and energy of the second, third and fourth levels.
  EXPECT_EQ(player.Reads("AccountLevelUpView/AwardRoot/*[0]/number"), "750");
  EXPECT_EQ(player.Reads("AccountLevelUpView/AwardRoot/*[1]/number"), "18");
  EXPECT_EQ(player.Reads("AccountLevelUpView/AwardRoot/*[2]/number"), "65");
  EXPECT_EQ(player.Count("AccountLevelUpView/AwardRoot/*"), 3);
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 750);
  EXPECT_EQ(Held(Co), server.Coins());
  EXPECT_FALSE(player.Sees("AccountLevelUpView"));
}

// The top bar keeps a level's coins back while its dialog is read, however long, and counts them as
// the Collect flies them in.
TEST_F(PlayerJourney, ALevelsCoinsClimbOnTheBarWhenTheyAreCollected) {
  player.EnterIsland();
  const int coins = server.Coins();
  server.Give(sandbox::Experience(30));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Wait(8);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(coins));
  player.Tap("AccountLevelUpView/CollectBtn");
  std::vector<int> shown;
  player.WaitUntil("the coins have landed", [&] {
    const int now = std::stoi(player.Reads("hud_main/CoText"));
    // A figure is noted when it differs from the last one noted. A counter that jumped straight to
    // its end would leave two figures at most, the old and the new, so more than two prove a step
    // in between.
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    return now == coins + 150;
  });
  EXPECT_GT(shown.size(), 2u) << "the counter climbs as the coins land";
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
}

// With 500 coins and 2 planks held, a cost of 503 and 4 lacks 3 coins and 2 planks, offered
// together for 12 diamonds. Buying fills the gap but does not pay the cost itself.
TEST_F(PlayerJourney, AShortageIsBoughtWithDiamondsUnlessTheServerRefuses) {
  player.EnterIsland();
  Currency_currency::Get(static_cast<int>(Co))->DiamondPrice = 2;
  const auto buy = [&] {
    const std::vector cost = {AssetsEntry::OfCurrency(Co, 503), AssetsEntry::OfItem(kPlank, 4)};
    TryPayNotEnoughAssets(GetNotEnoughAssets(cost), Record());
    EXPECT_EQ(player.Reads("BuyCommonItemView/currencyNumText"), "12");
    player.Shot("shortage");
    player.Tap("BuyCommonItemView/Buy");
    player.WaitUntilQuiet();
    const std::array onServer = {server.Diamonds(), server.Coins(), server.Stock(kPlank)};
    // Checked after the refusal as well as after the purchase, so neither may leave the client
    // with a figure the server does not have.
    EXPECT_THAT(onServer, ElementsAre(Held(Di), Held(Co), Stock(kPlank)));
    return onServer;
  };
  server.Refuse<protos::CurrencyChanged_C>(sandbox::kNotEnoughDiamonds);
  // The refused purchase moves nothing. The next one takes 12 of the 50 diamonds and brings the
  // stocks up to exactly 503 and 4.
  EXPECT_THAT(buy(), ElementsAre(50, 500, 2));
  player.Wait(3);
  EXPECT_THAT(buy(), ElementsAre(38, 503, 4));
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(PlayerJourney, CurrencyBoughtWithDiamondsCostsWhatTheOfferShowed) {
  player.EnterIsland();
  std::vector<int> spent;
  const auto buy = [&](CurrencyType type, int count) {
    Game::DataCurrency()->ConvertCurrencyUseDi(
        type, count, true, {kNoOwner, [&](bool bought, CurrencyType, int, int diamonds) {
                              // A failed purchase is noted as -1, which no real price can be
                              // mistaken for.
                              spent.push_back(bought ? diamonds : -1);
                            }});
    player.WaitUntilQuiet();
  };
  // One diamond buys 20 coins.
  buy(Co, 30);
  buy(Vi, 4);
  // Thirty coins at 20 to the diamond come to 1.5, rounded up to 2, and the player still gets 30
  // coins, not 40. With 4 diamonds for the energy, 50 falls to 44.
  EXPECT_THAT(spent, ElementsAre(2, 4));
  EXPECT_EQ(Game::DataCurrency()->GetSourceDiWithOtherCurrency(Co, 30), 2);
  EXPECT_THAT((std::array{server.Diamonds(), server.Coins()}), ElementsAre(44, 530));
  EXPECT_EQ(Held(Di), 44);
}

TEST_F(PlayerJourney, ACostIsTakenWholeAndAFailureIsAnsweredFalse) {
  player.EnterIsland();
  const auto coins = AssetsEntry::OfCurrency(Co, 100);
  const auto wheat = AssetsEntry::OfItem(kWheat, 1);
  const auto pay = [&](const std::vector<AssetsEntry>& cost) {
    TryPayAssets(cost, Record());
    player.WaitUntilQuiet();
  };
  pay({coins});
  pay({coins, wheat});
  // The wheat is down to 3 by now, so a cost with 4 of it fails, and the 100 coins in the same
  // cost must stay: two payments out of 500 leave 300.
  pay({coins, AssetsEntry::OfItem(kWheat, 4)});
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_EQ(Held(Co), 300);
  EXPECT_EQ(Stock(kWheat), 3);

  // The client does not know yet that the coins are gone.
  server.Set(sandbox::Coins(0));
  // The client still counts 300 coins and lets the cost through, so the refusal has to come from
  // the server, which must then keep the wheat too.
  pay({coins, wheat});
  // at throws if no fourth answer came, where an index past the end would be undefined behaviour.
  EXPECT_FALSE(answers.at(3));
  EXPECT_EQ(server.Stock(kWheat), 3);
}

TEST_F(PlayerJourney, NoWaiterIsLeftWaitingByAFailedRequest) {
  player.EnterIsland();
  server.Refuse<protos::CurrencyChanged_C>();
  server.Refuse<protos::AddOrRmItem_C>();
  server.Refuse<protos::PayItem_C>();
  server.Refuse<protos::Rename_C>();
  // The requests are started together and none is awaited here, so all of them are open when the
  // refusals arrive. One that never finished would leave its caller suspended for good.
  const Task<bool> waiters[] = {Game::DataCurrency()->Pay(Co, 1, true),
                                Game::DataItem()->RemoveItem(kWheat, 1),
                                Injected<IUserDataModule>()->Rename("Mira")};
  Injected<IItemService>()->PayItem(
      Di, kPlank, 1, {kNoOwner, [this](bool bought, int, int) { answers.push_back(bought); }});
  player.WaitUntilQuiet();
  for (const Task<bool>& waiter : waiters) EXPECT_FALSE(waiter.Get());
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(PlayerJourney, ABoxIsOpenedOnTheClientAndItsContentsGranted) {
  player.EnterIsland();
  const int before = Game::DataItem()->CurWareHouseCapacity();
  // Entries are parted by a bar, and each reads kind, id and count: one item 1901, then 25 of
  // currency 1, the coins, which makes 525.
  AllOwner::GetAll("1_1901_1|0_1_25");
  player.WaitUntilQuiet();
  EXPECT_GE(Game::DataItem()->CurWareHouseCapacity(), before + 2);
  EXPECT_EQ(Stock(kSupplyBox), 0);
  EXPECT_EQ(Held(Co), 525);

  ExpectError("ItemBox_Data has no row 7");
  EXPECT_TRUE(AllOwner::RandomGetFromItemBox(7).items.empty());
}

TEST_F(PlayerJourney, TheBestRunningDiscountAppliesUntilItEnds) {
  player.prepare = [] {
    ReplaceTable<CostDiscount_Config>("id,type,discount,renewalPurchaseId",
                                      {"1,2,80,0", "2,2,53,0", "3,8,50,9"});
  };
  player.EnterIsland();
  const auto bean = [&](int id, int seconds) {
    const auto made = MakeRef<protos::CostDiscountBean>();
    made->cdId = id;
    made->endTime = server.Now() + seconds * 1000;
    return made;
  };
  const auto grant = [&](int id, int seconds) {
    ExpendDiscountOffer::SyncCostDiscountBean({bean(id, seconds)}, true);
  };
  // The discount of 80 lasts 60 seconds and the 53 granted next lasts 20, so the better one ends
  // first and the other has to take over.
  grant(1, 60);
  // One the tables do not know is left out, and the rest of its list still taken.
  ExpendDiscountOffer::SyncCostDiscountBean({bean(99, 60), bean(2, 20)}, true);
  const ExpendInfo cost("0_2_100|0_1_600");
  // Lacking 2 diamonds beyond the 50 held puts the price at 52, far under the 80 of the weaker
  // discount. The coins are not discounted: 600 less 500 leaves 100.
  EXPECT_THAT(cost.GetLackAssets(),
              ElementsAre(AssetsEntry::OfCurrency(Di, 2), AssetsEntry::OfCurrency(Co, 100)));
  player.Wait(25);
  // The same ExpendInfo is asked again, so its price has to be worked out at each call and not
  // kept from the time it was built.
  EXPECT_EQ(cost.GetAssetFirst().count, 80);
  player.Wait(40);
  EXPECT_EQ(cost.GetAssetFirst().count, 100);

  // "Not again today" holds today, but not on the same day of another month.
  const auto renewal = MakeRef<EnterGame_Popup>();
  renewal->data_param = static_cast<int>(Vi);
  const auto remindsAfterMarkOf = [&](DateTime day) {
    Game::Storage()->UserSave(ExpendDiscountOffer::ReminderKey(ExpendDiscountType::Vi), day);
    // A negative time grants a discount that ended five seconds ago, which is when a renewal is
    // offered. The mark has to be saved before IsPopup reads it.
    grant(3, -5);
    return Injected<ExpendDiscountDataModuleImpl>()->IsPopup(renewal);
  };
  EXPECT_FALSE(remindsAfterMarkOf(DateTime::Now()));
  // 1461 days are four years with their leap day, so the mark bears today's day and month but
  // another year. Comparing less than the whole date would keep the reminder away.
  EXPECT_TRUE(remindsAfterMarkOf(DateTime::Now().AddDays(-1461)));
}

TEST_F(PlayerJourney, APriceWindowTestsTheDiscountedPriceThatItShows) {
  player.prepare = [] { ReplaceTable<CostDiscount_Config>("id,type,discount", {"1,2,80"}); };
  player.EnterIsland();
  const auto bean = MakeRef<protos::CostDiscountBean>();
  bean->cdId = 1;
  bean->endTime = server.Now() + 600'000;
  ExpendDiscountOffer::SyncCostDiscountBean({bean}, true);
  player.WaitUntilQuiet();

  // 60 diamonds at 80 in the hundred is 48, and the player holds 50.
  Tip::PPriceCurrency(Di, 60, Record());
  // The full price of 60 is more than the 50 held, so a window that tested it while showing 48
  // would turn the player down.
  EXPECT_EQ(player.Reads("PopupTipPriceCurrency/CurrencyCount"), "48");
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  Tip::ConfirmBuy(Di, "60", false, {kNoOwner, [this](int) { answers.push_back(true); }});
  EXPECT_EQ(player.Reads("ConfirmBuy/priceTxt"), "48");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_FALSE(player.Sees("ConfirmBuy"));
}

TEST_F(PlayerJourney, TheHistoryShowsTheServersTallies) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Plant", 12); });
  player.EnterIsland();
  OpenView("HistoryView");
  player.Wait(1);
  // The path finds the label by its text, steps up to its row and down to the number beside it, so
  // the order of the rows does not matter.
  EXPECT_EQ(player.Reads("HistoryView/=Crops planted/../Number"), "12");
  EXPECT_EQ(player.Reads("HistoryView/=Animals fed/../Number"), "0");
  player.Tap("HistoryView/closeBtn");
}

TEST_F(PlayerJourney, TheItemPickerListsTheTypesItIsOpenedWith) {
  player.EnterIsland();
  const auto pickFirstOf = [&](ItemType type) {
    SelectItemExtension::Spawn({static_cast<int>(type)});
    // The cell around the icon is tapped, not the icon itself.
    player.Tap("SelectItemView/AllScroll/icon/..");
    const std::string name = player.Reads("SelectItemView/itemnameText");
    player.Shot(name);
    player.Tap("SelectItemView/closeBtn");
    player.WaitUntilGone("SelectItemView");
    return name;
  };
  EXPECT_EQ(pickFirstOf(ItemType::Material), "Wood");
  EXPECT_EQ(pickFirstOf(ItemType::Food), "Wheat");

  // Opened without a list of types, the picker shows its empty text under Materials, although the
  // same player was offered Wood there a moment ago.
  OpenView("SelectItemView");
  player.Tap("SelectItemView/=Materials");
  player.Shot("tabs");
  EXPECT_TRUE(player.Sees("SelectItemView/emptyDescText"));
}

}  // namespace
}  // namespace thornvale
