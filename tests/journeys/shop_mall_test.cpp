#include "activities/shop_mall/shop_mall_placement.h"
#include "activities/shop_mall/views/shop_mall_cards.h"
#include "activities/shop_mall/views/shop_mall_goods_views.h"
#include "activities/shop_mall/views/shop_mall_view.h"
#include "buildings/red/red_util.h"
#include "core/game.h"
#include "edit/edit_mode_manager.h"
#include "engine/widgets/image.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "protos/assets.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "tables/ItemBox.h"
#include "tables/ShopMall.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/tap_when_shown.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kShop[] = "ShopMallView";
constexpr char kOffers[] = "ShopMallView/specialContent";
constexpr char kDiamonds[] = "ShopMallView/diamondContent";
constexpr char kSheet[] = "PopupTipTwoBtn";
constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr int64_t kHour = 60 * 60;
constexpr int kDust = 11;
constexpr int kDiscountAsset = 7;
constexpr int kDiamondDiscount = 2001;  // Diamonds at four fifths of their price.
constexpr int kSupplyBox = 1901;
// A flower bed that butterflies visit, which the store does not sell.
constexpr int kButterflyBed = 43050034;
constexpr int kButterflyBedOffer = 3301;
constexpr int kCoinsAndBox = 5005;  // 100 coins and a mine box.

// A page's small card, by its place among the cards that show.
std::string SmallCard(const char* page, int child) {
  return std::string(page) + "/currencyContent/*[" + std::to_string(child) + "]";
}

// The offers' first cards: energy for diamonds, free coins, a chain sold in the store.
const std::string kEnergyCard = SmallCard(kOffers, 0);
const std::string kFreeCard = SmallCard(kOffers, 1);
const std::string kDailyCard = SmallCard(kOffers, 2);
const std::string kChestCard = SmallCard(kOffers, 5);  // After the invitations' card.
const std::string kButterflyBedCard = SmallCard(kDiamonds, 5);
// What the market puts up when it is tapped on a new island.
constexpr char kMarketsLock[] = "FarmUnLockTag";

class ShopMallJourney : public Journey {
 protected:
  void OpenShop() { player.OpenBy("hud_main/Shop", kShop); }
  void CloseTheReward() {
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }
  void PayInTheSheet() {
    player.WaitFor(kSheet);
    player.Tap(std::string(kSheet) + "/ConfirmBtn");
    CloseTheReward();
  }
  // The butterfly bed on the diamonds' page, taken up to be placed.
  // With diamonds for it, the bed taken up and carried where its tick stands over the market;
  // the tick's place on the screen.
  Vec2 PutTheBedWhereItsTickStandsOverTheMarket() {
    constexpr Vec2i kBesideTheMarket{38, 136};
    server.Set(sandbox::Diamonds(100));
    player.EnterIsland();
    TakeUpTheButterflyBed();
    player.Tap(kBesideTheMarket);
    player.Wait(0.5);
    return player.OnScreen("Cur_Btns/confirmBtn").value();
  }
  void TakeUpTheButterflyBed() {
    OpenShop();
    player.Tap("ShopMallView/Tab3");
    player.Wait(1);
    player.Tap(kButterflyBedCard + "/Button");
    player.WaitFor("ConfirmBuy");
    player.Tap("ConfirmBuy/currencyGreenBtn");
    player.WaitFor("Cur_Btns/confirmBtn");
  }
};

// An elf's card names its character by the card's name, and shows the character's picture and
// quality badge on the row's frame.
TEST_F(ShopMallJourney, AnElfCardShowsItsCharacterWithItsQualityBadge) {
  constexpr int kBramble = 23001001;  // Of the second quality.
  constexpr int kEnergyRow = 1101;
  player.EnterIsland();
  OpenShop();
  ShopMallCardModel model(kEnergyRow);
  model.cfgData = MakeRef<ShopMall_Data>(*model.cfgData);
  model.cfgData->itemContent = "5_" + std::to_string(kBramble) + "_1";
  model.cfgData->quality = "frame_common_list_02_B";
  const Handle<Node> shop = player.Find(kShop);
  const Handle<Node> card = Instantiate(
      Injected<IResourcesService>()->LoadAsset("Prefab/UI/ShopMall/ShopMallElfCard"), shop);
  card->GetOrAdd<ShopMallElfCardView>()->InitNode(shop, Game::UI()->GetVmByName(kShop), model);
  player.Wait(0.5);
  player.Shot("elf card");
  const auto sprite = [&](const std::string& path) {
    const auto image = path.empty() ? card->Get<Image>() : card->FindDeep<Image>(path);
    return image && image->sprite ? image->sprite->name : std::string();
  };
  EXPECT_EQ(card->FindDeep<Text>("name")->GetText(), Game::Localize("hero_name_bramble"));
  EXPECT_EQ(sprite("qualityImage"), "head_common_01_c");
  EXPECT_EQ(sprite("roleIcon"), "bramble");
  EXPECT_EQ(sprite(""), "frame_common_list_02_B");
}

TEST_F(ShopMallJourney, TheHudsCoinsOpenTheShopOnItsOffers) {
  player.EnterIsland();
  OpenShop();
  player.Shot("offers");
  EXPECT_EQ(player.Reads(kEnergyCard + "/Title"), "Energy bundle");
  EXPECT_EQ(player.Reads(kEnergyCard + "/priceText"), "30");
  EXPECT_EQ(player.Reads(std::string(kOffers) + "/ShopMallSpeciaCard/rmbText"), "$4.99");
  EXPECT_EQ(player.Reads(std::string(kOffers) + "/ShopMallSpeciaCard/name"), "Homestead pack");
  EXPECT_FALSE(player.Sees("ShopMallView/Tab4"));
  // A reference price is struck through in the money of the price under it: a store price as the
  // store's price before its discount, a diamond price beside a diamond; a card without one shows
  // neither number nor line.
  const std::string reference = std::string(kOffers) + "/ShopMallSpeciaCard/displayPrice";
  EXPECT_EQ(player.Reads(reference + "/displayText"), "$14.97");
  EXPECT_TRUE(player.Sees(reference + "/Strike"));
  EXPECT_FALSE(player.Sees(reference + "/Icon"));
  EXPECT_EQ(player.Reads(kEnergyCard + "/displayPrice/displayText"), "60");
  EXPECT_TRUE(player.Sees(kEnergyCard + "/displayPrice/Icon"));
  // Coins for sale show the same coin as the counter above.
  const auto picture = [&](const std::string& path) {
    return player.Find(path)->Get<Image>()->sprite->texture->Pixels().pixels;
  };
  const auto coin = picture("hud_main/CoIcon");
  for (const std::string& card : {kFreeCard, SmallCard(kDiamonds, 4)}) {
    EXPECT_TRUE(picture(card + "/icon") == coin) << card;
  }

  // The coins' page is not shown, nor its tab.
  EXPECT_FALSE(player.Sees("ShopMallView/Tab2"));
  player.Tap("ShopMallView/Tab3");
  player.Wait(1);
  player.Shot("diamonds");
  EXPECT_TRUE(player.Sees("ShopMallView/Tab3/selected"));
  EXPECT_EQ(player.Reads(SmallCard(kDiamonds, 0) + "/rmbText"), "$0.99");
  EXPECT_FALSE(player.Sees(SmallCard(kDiamonds, 0) + "/displayPrice/Strike"));
  // A jump back to the offers stands there at once, and their tab is lit.
  RefCast<ShopMallView>(Game::UI()->GetVmByName(kShop))->OnOpenSelect(1);
  player.Step();
  EXPECT_TRUE(player.Sees("ShopMallView/Tab1/selected"));
  EXPECT_TRUE(player.Sees(kFreeCard + "/Button"));
  player.Tap("ShopMallView/closeBtn");
  player.WaitUntilGone(kShop);

  // The shop's own button among the home island's.
  player.Tap("FeaturesView/ShopBtn");
  player.WaitFor(kShop);
}

// The energy bars slide to what is held as the shop opens; a shop closed at once and given up with
// the other closed views, as a return to the login does, leaves them sliding nowhere.
TEST_F(ShopMallJourney, AShopGivenUpAsItOpensLeavesItsEnergyBarsBehind) {
  player.EnterIsland();
  player.Tap("hud_main/Shop");
  while (!Game::UI()->IsOpened(kShop)) player.Step();
  player.Back();
  ASSERT_FALSE(Game::UI()->IsOpened(kShop));
  Game::UI()->ReleaseClosedViews();
  player.Wait(1);
}

TEST_F(ShopMallJourney, ADiamondCardTakesItsPriceOnceShowsItsGoodsAndMovesOnAlongItsChain) {
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  const int energy = server.Energy();
  const int payIdsAsked = server.Count<protos::GetPurchasedPayId_C>();
  OpenShop();
  player.Tap(kEnergyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.OpenBy("ConfirmBuy/currencyGreenBtn", "RewardView");
  player.Shot("energy bought");
  EXPECT_TRUE(player.SeesText("60"));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil("the purchase's word", [this] { return player.SeesText("It's yours!"); }, 5);
  // The next card's question at once: the word of the last purchase leaves it to be read alone.
  player.Tap(kEnergyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Wait(0.5);
  player.Shot("the next card's question");
  EXPECT_FALSE(player.SeesText("It's yours!"));
  EXPECT_TRUE(player.SeesText("Buy this now?"));
  player.Tap("ConfirmBuy/BlueBtn");
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Diamonds(), 70);
  EXPECT_EQ(server.Energy(), energy + 60);
  EXPECT_EQ(server.Count<protos::ShopMallBuy_C>(), 1);
  EXPECT_EQ(server.Count<protos::GetPurchasedPayId_C>(), payIdsAsked + 1)
      << "the card asks again which packs were ever bought";
  EXPECT_EQ(player.Reads("hud_main/DiText"), "70");
  EXPECT_EQ(player.Reads(kEnergyCard + "/Title"), "Big energy bundle");
  EXPECT_EQ(player.Reads(kEnergyCard + "/priceText"), "60");

  // The last row of the chain sold out stays off after the guard against a second tap.
  player.Wait(2.5);
  player.Tap(kEnergyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.OpenBy("ConfirmBuy/currencyGreenBtn", "RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone(kShop);
  OpenShop();
  player.Wait(3);
  player.Shot("the energy bundles sold out");
  EXPECT_EQ(player.Reads(kEnergyCard + "/sellout"), "Sold out");
  EXPECT_FALSE(player.Find(kEnergyCard + "/Button")->Get<Button>()->interactable);
  EXPECT_EQ(server.Diamonds(), 10);

  player.Restart(60);
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kEnergyCard + "/Title"), "Big energy bundle");
  EXPECT_EQ(server.Diamonds(), 10);
}

TEST_F(ShopMallJourney, AStoreCardGrantsOnceAndRedrawsAsItsChainsNextRowFromTheRecords) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  OpenShop();
  EXPECT_EQ(player.Reads(kChestCard + "/rmbText"), "$0.99");
  player.Tap(kChestCard + "/Button");
  PayInTheSheet();

  EXPECT_EQ(server.Diamonds(), diamonds + 100);
  EXPECT_GE(server.Count<protos::ShopMallRefesh_C>(), 1);
  EXPECT_EQ(player.Reads(kChestCard + "/Title"), "Diamond chest");
  EXPECT_EQ(player.Reads(kChestCard + "/rmbText"), "$1.99");

  // The store's word comes again: the order has paid out already.
  const auto confirmation = server.Only<protos::ConfirmPayOrder_C>();
  bool paidAgain = true;
  NetManager::Post(*confirmation, {kNoOwner, [&](const Ref<protos::ConfirmPayOrder_S>& reply) {
                                     paidAgain = reply->result;
                                   }});
  player.WaitUntilQuiet();
  EXPECT_FALSE(paidAgain);
  EXPECT_EQ(server.Diamonds(), diamonds + 100);

  player.Restart(60);
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kChestCard + "/Title"), "Diamond chest");
}

// The starter pack's special gift, a harvest basket, comes besides the three goods on its card:
// the purchase shows all five, and the basket's corn and carrots reach the warehouse.
TEST_F(ShopMallJourney, TheStarterPackBringsItsSpecialGiftBesidesItsOwnGoods) {
  constexpr int kCorn = 1002;
  constexpr int kCarrot = 1003;
  constexpr int kBasket = 10;
  player.EnterIsland();
  const int corn = server.Stock(kCorn);
  const int carrots = server.Stock(kCarrot);
  OpenShop();
  const std::string card = std::string(kOffers) + "/ShopMallSpeciaCard";
  EXPECT_TRUE(player.Sees(card + "/goods2"));
  player.Tap(card + "/Button");
  player.WaitFor(kSheet);
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Wait(3);
  player.Shot("starter pack bought");
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 5);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCorn), corn + kBasket);
  EXPECT_EQ(server.Stock(kCarrot), carrots + kBasket);
}

// The starter pack's card is clicked twice again as its goods fly off, before the purchase has
// finished: nothing more is ordered, and once the goods have flown the card offers the next pack of
// its chain.
TEST_F(ShopMallJourney, AStarterPackClickedAgainAsItsGoodsFlyIsNotBoughtAgain) {
  const std::string card = std::string(kOffers) + "/ShopMallSpeciaCard";
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(card + "/name"), "Homestead pack");
  const Vec2 spot = player.OnScreen(card + "/Button").value();
  player.Tap(card + "/Button");
  player.WaitFor(kSheet);
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.DoubleClick(ScreenPoint{spot.x, spot.y});
  player.WaitUntilQuiet();
  player.Shot("the starter pack bought");

  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_FALSE(player.Sees(kSheet));
  EXPECT_EQ(player.Reads(card + "/name"), "Grower's pack");
  EXPECT_EQ(player.Reads(card + "/rmbText"), "$9.99");
}

// The handful of diamonds doubles at its first purchase, and its card says so until then.
TEST_F(ShopMallJourney, AStoreCardShowsItsFirstPurchaseBonusUntilItIsBought) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  OpenShop();
  player.Tap("ShopMallView/Tab3");
  player.Wait(1);
  const std::string handful = SmallCard(kDiamonds, 0);
  ASSERT_TRUE(player.Sees(handful + "/firstcharge"));
  EXPECT_EQ(player.Reads(handful + "/firstcharge/firsttext"), "x80");
  // The diamond beside the count says what the 80 are.
  const auto bonusIcon = player.Find(handful + "/firstcharge/firstIcon")->Get<Image>();
  ASSERT_TRUE(player.Sees(handful + "/firstcharge/firstIcon"));
  ASSERT_TRUE(bonusIcon->sprite);
  EXPECT_EQ(bonusIcon->sprite->name, "diamond");
  player.Shot("first purchase bonus");
  player.Tap(handful + "/Button");
  PayInTheSheet();
  EXPECT_EQ(server.Diamonds(), diamonds + 160);
  EXPECT_FALSE(player.Sees(handful + "/firstcharge"));

  player.Tap(handful + "/Button");
  PayInTheSheet();
  EXPECT_EQ(server.Diamonds(), diamonds + 240);
  player.Restart(60);
  player.EnterIsland();
  OpenShop();
  player.Tap("ShopMallView/Tab3");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(handful + "/firstcharge"));
}

// The gem chests shine, each with its own light, while their cards are in sight.
TEST_F(ShopMallJourney, AChestCardShinesWhileItIsInSight) {
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Count(kChestCard + "/EffNode/*"), 1);
  EXPECT_TRUE(player.Sees(kChestCard + "/EffNode/*[0]"));
  player.Shot("a chest card shines");
  player.Tap(kChestCard + "/Button");
  PayInTheSheet();
  EXPECT_EQ(player.Count(kChestCard + "/EffNode/*"), 1) << "the next chest's light, not both";
}

TEST_F(ShopMallJourney, AStoreRowThatIsSoldOutIsRefusedAnOrder) {
  player.EnterIsland();
  OpenShop();
  player.Tap(kChestCard + "/Button");
  PayInTheSheet();
  server.ExpectRefusal(sandbox::kLimitReached);
  Game::Sdk()->Purchase(1701);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
}

// A "1 left" offer once bought reads sold out at once, and its button stays off past the guard
// against a second tap: it stood with "1 left" and a live price, and a second buy did nothing.
TEST_F(ShopMallJourney, AnOfferOfOneBoughtReadsSoldOutAndIsNotOfferedAgain) {
  const std::string chest = "ShopMallView/skinContent/ShopMallSpeciaCard";
  server.SetLevel(30);
  server.Set(sandbox::Diamonds(300));
  player.EnterIsland();
  OpenShop();
  player.Tap("ShopMallView/Tab4");
  player.Wait(1);
  EXPECT_EQ(player.Reads(chest + "/limitBuy"), "1 left");
  player.Tap(chest + "/Button");
  player.WaitFor("ConfirmBuy");
  player.OpenBy("ConfirmBuy/currencyGreenBtn", "RewardView");
  CloseTheReward();
  player.Wait(3);
  player.Shot("the chest of skin coins sold out");
  EXPECT_EQ(player.Reads(chest + "/sellout"), "Sold out");
  EXPECT_FALSE(player.Sees(chest + "/limitBuy"));
  EXPECT_FALSE(player.Find(chest + "/Button")->Get<Button>()->interactable);
  EXPECT_EQ(server.Diamonds(), 200);
  EXPECT_EQ(server.Count<protos::ShopMallBuy_C>(), 1);
}

// The day's free coins come one after another: once one is had the card shows the next, which
// waits its hour with the sign of a video that skips the wait; once the hour is over the next
// shows the word for free and lights its red dot.
TEST_F(ShopMallJourney, TheDaysFreeCoinsComeAnHourApartOrAtOnceForAVideo) {
  player.EnterIsland();
  const int coins = server.Coins();
  OpenShop();
  const std::string dot = kFreeCard + "/Button/" + RedUtil::redNodeName;
  EXPECT_TRUE(player.Sees(dot));
  player.Tap(kFreeCard + "/Button");
  // One word at a time: the goods, and once they are collected, that they are the player's: the
  // free coins were not bought.
  player.WaitFor("RewardView");
  player.Wait(0.5);
  EXPECT_FALSE(player.SeesText("It's yours!"));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil(
      "the word that the coins are had", [this] { return player.SeesText("It's yours!"); }, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_FALSE(player.Sees(dot));
  player.Shot("the next gift waits");
  EXPECT_EQ(player.Reads(kFreeCard + "/Title"), "More free coins");
  EXPECT_EQ(player.Reads(kFreeCard + "/buyTimes"), "0/1");
  EXPECT_TRUE(player.Sees(kFreeCard + "/Button/adIcon"));
  EXPECT_FALSE(player.Sees(kFreeCard + "/sellout"));

  player.Wait(3);
  player.Tap(kFreeCard + "/Button");
  player.WaitFor(kVideo);
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  CloseTheReward();
  EXPECT_EQ(server.Coins(), coins + 400);

  player.Back();
  player.WaitUntilGone(kShop);
  OpenShop();
  EXPECT_EQ(player.Reads(kFreeCard + "/Title"), "A bag of free coins");
  EXPECT_FALSE(player.Sees(dot));
  const std::string tabCount = std::string("ShopMallView/Tab1/") + RedUtil::redNodeName;
  EXPECT_FALSE(player.Sees(tabCount));
  player.Wait(kHour);
  EXPECT_TRUE(player.Sees(dot));
  // The offers' tab counts the free gift that waits on its page.
  EXPECT_EQ(player.Reads(tabCount), "1");
  player.Shot("the offers' tab counts a free gift");
  EXPECT_EQ(player.Reads(kFreeCard + "/sellout"), "Free");
  EXPECT_FALSE(player.Sees(kFreeCard + "/Button/adIcon"));
  player.Tap(kFreeCard + "/Button");
  CloseTheReward();
  EXPECT_EQ(server.Coins(), coins + 700);
  EXPECT_EQ(player.Reads(kFreeCard + "/sellout"), "Sold out");

  player.Restart(24 * kHour);
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kFreeCard + "/Title"), "Free coins");
  EXPECT_TRUE(player.Sees(dot));
}

// A diamond price is marked while the diamonds held fall short of it, and the mark follows the
// diamonds that come and go while the shop is open.
TEST_F(ShopMallJourney, ADiamondPriceIsMarkedShortOnlyWhileTheDiamondsHeldAre) {
  server.Set(sandbox::Diamonds(20));
  player.EnterIsland();
  OpenShop();
  const std::string price = kEnergyCard + "/priceText";
  EXPECT_NE(player.Reads(price), "30");
  EXPECT_NE(player.Reads(price).find("30"), std::string::npos);

  server.Give(sandbox::Diamonds(80));
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("ShopMallView/DiamondText"), "100");
  EXPECT_EQ(player.Reads(price), "30");

  server.Set(sandbox::Diamonds(10));
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_NE(player.Reads(price), "30");
}

// A running diamond discount lowers a diamond card's price on the card and in the payment alike.
TEST_F(ShopMallJourney, ADiamondDiscountLowersTheCardsPriceAndWhatIsPaid) {
  server.Set(sandbox::Diamonds(100));
  server.Give(sandbox::Asset{kDiscountAsset, kDiamondDiscount, 60});
  player.EnterIsland();
  OpenShop();
  EXPECT_NE(player.Reads(kEnergyCard + "/priceText").find("24"), std::string::npos);
  player.Tap(kEnergyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  CloseTheReward();
  EXPECT_EQ(server.Diamonds(), 76);
}

// The daily queue shows its next row once one was bought today, and its first again the next day.
// A hero's want of books leads to the offers, where an arrow points at the books on sale.
TEST_F(ShopMallJourney, AHerosWantOfBooksPointsAtTheBooksOnTheOffersPage) {
  constexpr int kSmallBook = 43021601;
  constexpr int kMediumBook = 43021602;  // Five of them are on sale.
  server.SetLevel(2);
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_TRUE(Skip::Helper()->SkipWithItemId(kSmallBook, true, true, false));
  player.WaitFor(kShop);
  player.Wait(1);
  const std::string books = std::string(kOffers) + "/BookOffer";
  EXPECT_EQ(player.Reads(books + "/Title"), "Lore books");
  EXPECT_EQ(player.Reads(books + "/num"), "5");
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  player.Shot("books pointed at");

  const int medium = server.Stock(kMediumBook);
  player.Tap(books + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  CloseTheReward();
  EXPECT_EQ(server.Diamonds(), 70);
  EXPECT_EQ(server.Stock(kMediumBook), medium + 5);
}

TEST_F(ShopMallJourney, TheOffersLeadToTheInvitations) {
  player.EnterIsland();
  OpenShop();
  player.Tap(std::string(kOffers) + "/ShopMallSmallCard_1");
  player.WaitFor("InvitationView");
}

TEST_F(ShopMallJourney, ADailyQueueWalksOnThroughTheDayAndStartsAgainTheNext) {
  server.Set(sandbox::Coins(5000));
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kDailyCard + "/buyTimes"), "0/1");
  player.Tap(kDailyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  CloseTheReward();
  EXPECT_EQ(server.Coins(), 4200);
  // The next row waits out the first one's ten minutes with its own price on its button.
  EXPECT_EQ(player.Reads(kDailyCard + "/Title"), "More energy of the day");
  EXPECT_EQ(player.Reads(kDailyCard + "/buyTimes"), "0/1");
  EXPECT_TRUE(player.Sees(kDailyCard + "/priceText"));
  EXPECT_EQ(player.Reads(kDailyCard + "/priceText"), "1500");
  player.Back();
  player.WaitUntilGone(kShop);
  OpenShop();
  EXPECT_EQ(player.Reads(kDailyCard + "/priceText"), "1500") << "drawn afresh while it waits";
  player.Tap(kDailyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  CloseTheReward();
  EXPECT_EQ(server.Coins(), 2700);

  player.Restart(24 * kHour);
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kDailyCard + "/Title"), "Energy of the day");
  EXPECT_EQ(player.Reads(kDailyCard + "/buyTimes"), "0/1");
}

// The mine's shop lists its rows on sale; a box shows what it held, and a limited row counts down.
TEST_F(ShopMallJourney, TheMinesShopListsWhatIsOnSaleAndSellsItsBoxForDust) {
  server.Set(sandbox::Currency(kDust, 100));
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  OpenView("MineShopView");
  player.WaitFor("MineShopView");
  player.Wait(1);
  player.Shot("mine shop");
  // The old offer's window has passed; the last waits for its level.
  EXPECT_EQ(player.Count("MineShopView/SmallContent/*"), 6);
  EXPECT_EQ(player.Reads("MineShopView/SmallContent/*[3]/sellout"), "Era 6");
  EXPECT_EQ(player.Reads("MineShopView/SmallContent/*[0]/name"), "5");
  EXPECT_EQ(player.Reads("MineShopView/SmallContent/*[1]/limitBuy"), "3 left");

  const int coins = server.Coins();
  player.Tap("MineShopView/SmallContent/*[2]/Button");
  player.WaitFor("ConfirmBuy");
  player.OpenBy("ConfirmBuy/currencyGreenBtn", "RewardView");
  player.Shot("mine box");
  EXPECT_TRUE(player.SeesText("80"));
  CloseTheReward();
  EXPECT_EQ(server.Balance(kDust), 100 - 50 + 40);
  EXPECT_EQ(server.Coins(), coins + 80);
  EXPECT_EQ(player.Reads("MineShopView/SmallContent/*[2]/buyTimes"), " ");
}

// What a box holds, and what a purchase with a box brought beside its listed goods.
TEST_F(ShopMallJourney, TheGoodsViewsListABoxAndWhatAPurchaseBroughtBeyondItsGoods) {
  player.EnterIsland();
  OpenView("ShopMallBuyView", ItemBox_Data::Get(kSupplyBox));
  player.WaitFor("ShopMallBuyView");
  player.Wait(1);
  player.Shot("box contents");
  EXPECT_EQ(player.Count("ShopMallBuyView/content/*"), 4);
  player.Tap("ShopMallBuyView/closeBtn");
  player.WaitUntilGone("ShopMallBuyView");

  auto update = MakeRef<protos::Updates>();
  for (const auto& [type, num] : {std::pair{1, 180}, {11, 40}}) {
    auto money = MakeRef<protos::Currency>();
    money->type = type;
    money->num = num;
    update->currency.push_back(money);
  }
  OpenView("ShopMallGetView",
           ShopMallGetViewParam{.cfgData = ShopMall_Data::Get(kCoinsAndBox), .update = update});
  player.WaitFor("ShopMallGetView");
  player.Wait(1);
  player.Shot("purchase brought");
  EXPECT_EQ(player.Reads("ShopMallGetView/content/*[0]/itemNum"), "100");
  EXPECT_EQ(player.Reads("ShopMallGetView/boxContent/*[0]/itemNum"), "80");
  EXPECT_EQ(player.Reads("ShopMallGetView/boxContent/*[1]/itemNum"), "40");
  player.Tap(ScreenPoint{120, 540});  // Beside the panel.
  player.WaitUntilGone("ShopMallGetView");
}

// A building closes the shop and follows the finger; only the place's confirmation buys it.
TEST_F(ShopMallJourney, ABuildingBoughtInTheShopIsPlacedWhereThePlayerConfirms) {
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  const int beds = server.Owned(kButterflyBed);
  TakeUpTheButterflyBed();
  EXPECT_FALSE(player.Sees(kShop));
  EXPECT_EQ(server.Count<protos::ShopMallBuilding_C>(), 0);
  player.Shot("placing");

  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), 85);
  EXPECT_EQ(server.Only<protos::ShopMallBuilding_C>()->shopId, kButterflyBedOffer);
  EXPECT_EQ(server.Owned(kButterflyBed), beds + 1);
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
}

// A building bought and placed in this run is the server's building from then on: stored in the
// editor, it goes into the box on the server too.
TEST_F(ShopMallJourney, ABuildingBoughtInTheShopAndStoredInTheEditorGoesIntoTheBox) {
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  TakeUpTheButterflyBed();
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  const auto [sid, cell] = server.Look([](sandbox::Player& farmer) {
    const auto beds = sandbox::BuildingsOfKind(farmer, kButterflyBed);
    return std::pair{beds.back()->sid, Vec2i{beds.back()->x, beds.back()->y}};
  });

  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(cell);
  TapWhenShown(player, "Cur_Btns/removeBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::BuildMoreBuilding_C>()->infos.size(), 1);
  EXPECT_TRUE(server.Look(
      [&sid](sandbox::Player& farmer) { return sandbox::FindBuilding(farmer, sid)->idle != 0; }));
}

// The tick's second tap of a quick double tap comes while the purchase is on its way.
TEST_F(ShopMallJourney, ADoubleTapOnTheTickPaysForTheBuildingOnce) {
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  const int beds = server.Owned(kButterflyBed);
  TakeUpTheButterflyBed();
  server.Hold<protos::ShopMallBuilding_C>();
  player.DoubleTap("Cur_Btns/confirmBtn");
  player.Wait(0.2);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ShopMallBuilding_C>(), 1);
  EXPECT_EQ(server.Diamonds(), 85);
  EXPECT_EQ(server.Owned(kButterflyBed), beds + 1);
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
}

// The answer to the tick takes the building's buttons away between the two clicks of a quick
// double click; the second, meant for the tick, reaches nothing of what stood behind it, here the
// market, which would have put up its lock. A click there a moment later is the market's.
TEST_F(ShopMallJourney, ADoubleClickOnTheTickPlacesTheBuildingAndReachesNothingBehind) {
  PutTheBedWhereItsTickStandsOverTheMarket();
  const int beds = server.Owned(kButterflyBed);
  player.DoubleClick("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
  EXPECT_FALSE(player.Sees(kMarketsLock)) << "the second click reached the market";
  EXPECT_EQ(server.Owned(kButterflyBed), beds + 1);
  player.Tap(island::kMarket);
  player.WaitFor(kMarketsLock);
}

// The answer may come while the second click is down, after its press and before its release.
TEST_F(ShopMallJourney, ASecondClickOnTheTickThatItsAnswerTakesAwayReachesNothingBehind) {
  const Vec2 tick = PutTheBedWhereItsTickStandsOverTheMarket();
  server.Hold<protos::ShopMallBuilding_C>();
  player.Click(ScreenPoint{tick.x, tick.y});
  player.Press(ScreenPoint{tick.x, tick.y});
  server.Release();
  player.Wait(0.05);
  ASSERT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
  player.Lift();
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kMarketsLock)) << "the second click reached the market";
}

// Or it may come in the very frame that deals the second click's press, before the island has
// heard of it: a double click 80 ms apart whose answer takes 40 ms.
TEST_F(ShopMallJourney, ASecondClickDealtAsTheTicksAnswerTakesItAwayReachesNothingBehind) {
  const Vec2 tick = PutTheBedWhereItsTickStandsOverTheMarket();
  server.Delay([](const auto&) { return 0.04; });
  player.DoubleClick(ScreenPoint{tick.x, tick.y}, 0.08);
  player.Wait(0.5);
  ASSERT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
  EXPECT_FALSE(player.Sees(kMarketsLock)) << "the second click reached the market";
}

// The back key puts a building bought in the shop back, as the cancel button does, and the shop
// opens again; once it is closed, the key offers to quit again.
TEST_F(ShopMallJourney, TheBackKeyPutsABuildingBoughtInTheShopBackInsteadOfOfferingToQuit) {
  constexpr char kQuitOffer[] = "Popup_tip_twoBtnOneX";
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  TakeUpTheButterflyBed();
  player.PressKey(Key::Escape);
  player.WaitUntilGone("Cur_Btns");
  player.WaitFor(kShop);
  EXPECT_FALSE(player.Sees(kQuitOffer));
  EXPECT_EQ(server.Count<protos::ShopMallBuilding_C>(), 0);
  EXPECT_EQ(server.Diamonds(), 100);
  player.Back();
  player.WaitUntilGone(kShop);
  player.Wait(0.5);
  player.PressKey(Key::Escape);
  player.WaitFor(kQuitOffer);
}

// A building on sale whose cursor cannot be made leaves the island as it was, the shop open again.
TEST_F(ShopMallJourney, ABuildingThatCannotBeCarriedGivesTheIslandBack) {
  constexpr int kNoSuchBuilding = 859999;
  player.EnterIsland();
  OpenShop();
  BaseUIView::CloseView(kShop);
  player.WaitUntilGone(kShop);
  const CConst::EditMode before = EditModeManager::Instance().CurrentMode();
  EXPECT_THROW(ShopMallBuilding::GeneralCursorBuilding(kButterflyBedOffer, kNoSuchBuilding, true),
               std::runtime_error);
  player.WaitFor(kShop);
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), before);
  player.Wait(1);  // The HUD slides back in.
  player.Back();
  player.WaitUntilGone(kShop);
  player.Tap("hud_main/Shop");
  player.WaitFor(kShop);
}

// Opened for energy, the shop points at the energy card's price from beside it, over none of it.
TEST_F(ShopMallJourney, TheArrowToTheEnergyCardLeavesItsPriceInSight) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kShop, 9);
  player.WaitFor("WorkNodeView_ArrowGuide2/Root/Arrow", 3);
  player.Wait(0.5);
  player.Shot("the arrow to the energy card");
  const Rect arrow = ScreenRect(player.Find("WorkNodeView_ArrowGuide2/Root/Arrow"));
  const Handle<Node> price = player.Find(std::string(kShop) + "/currencyContent/*[0]/Button");
  ASSERT_TRUE(price);
  EXPECT_FALSE(arrow.Overlaps(ScreenRect(price)));
  EXPECT_LT(arrow.x + arrow.width, ScreenRect(price).x + ScreenRect(price).width / 2)
      << "it points at the price from its left";
}

// Sent for books, the shop's hand presses the books' buy button and leaves their price in sight.
TEST_F(ShopMallJourney, TheHandToTheBooksLeavesTheirPriceInSight) {
  constexpr int kSmallBook = 43021601;
  server.SetLevel(2);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_TRUE(Skip::Helper()->SkipWithItemId(kSmallBook, true, true, false));
  player.WaitFor("WorkNodeView_ArrowGuide2/Root/Hand", 3);
  player.Wait(0.5);
  player.Shot("the hand to the books");
  const Rect hand = ScreenRect(player.Find("WorkNodeView_ArrowGuide2/Root/Hand/Picture"));
  const std::string price = std::string(kOffers) + "/BookOffer/Button/priceNode/discountNode/";
  EXPECT_TRUE(hand.Overlaps(ScreenRect(player.Find(std::string(kOffers) + "/BookOffer/Button"))));
  EXPECT_FALSE(hand.Overlaps(ScreenRect(player.Find(price + "currencyIcon"))));
  // The figure itself, which stands in the middle of its wider label.
  const Handle<Node> label = player.Find(price + "priceText");
  const Handle<Text> figure = label ? label->Get<Text>() : Handle<Text>();
  ASSERT_TRUE(figure);
  Rect inked = ScreenRect(figure->GetNode());
  const float width = figure->PreferredWidth() * inked.width / figure->GetNode()->Size().x;
  inked.x += (inked.width - width) / 2;
  inked.width = width;
  EXPECT_FALSE(hand.Overlaps(inked));
}

}  // namespace
}  // namespace thornvale
