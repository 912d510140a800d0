#include <algorithm>

#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game_app.h"
#include "protos/gift.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sandbox/blind_boxes.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kBox[] = "BlindBoxActivityView";
constexpr char kHub[] = "OperatingCenterView";
constexpr int kBoxLevel = 6;
constexpr int kFixedDiamonds = 60;
constexpr int kFixedCoins = 2000;
constexpr int kFixedEnergy = 30;

struct Figures {
  int coins = 0, diamonds = 0, energy = 0;
  Figures operator-(const Figures& other) const {
    return {coins - other.coins, diamonds - other.diamonds, energy - other.energy};
  }
  bool operator==(const Figures&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Figures& figures) {
    return out << figures.coins << " coins, " << figures.diamonds << " diamonds, " << figures.energy
               << " energy";
  }
};

class BlindBoxJourney : public Journey {
 protected:
  Figures ServerFigures() { return {server.Coins(), server.Diamonds(), server.Energy()}; }
  Figures ShownFigures() {
    return {std::stoi(player.Reads("hud_main/CoText")), std::stoi(player.Reads("hud_main/DiText")),
            std::stoi(player.Reads("hud_main/EnText"))};
  }
  void OpenFromTheStrip(const std::string& icon) {
    if (icon == "BlindBoxPhotoBtn") WaitForCarouselPanel(player, icon);
    player.OpenBy("HudGiftAndActivityView/" + icon, kBox);
  }
  static std::string Box(const std::string& path) { return std::string(kBox) + "/" + path; }
};

// The normal box shows its fixed part, the purchase grants it with one draw of the box, shown on
// its own once the fixed part is collected, and the HUD moves by exactly what the server granted.
TEST_F(BlindBoxJourney, ABoxShowsItsFixedPartThenItsDrawnSurpriseAsTheServerGrantsThem) {
  server.SetLevel(kBoxLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenFromTheStrip("BlindBoxPhotoBtn");
  player.Shot("normal blind box");
  EXPECT_TRUE(player.Sees(kHub));
  EXPECT_EQ(player.Reads(Box("BuyBtn/Text")), "$3.99");
  EXPECT_EQ(player.Reads(Box("BuyNum")), "Bought 0/3");
  EXPECT_TRUE(player.SeesText("50%"));
  EXPECT_EQ(player.Reads(Box("LeftTopReward/*[0]/num")), std::to_string(kFixedDiamonds));
  EXPECT_EQ(player.Reads(Box("RightBottomReward/*[0]/num")), std::to_string(kFixedEnergy));

  const Figures before = ServerFigures();
  player.Tap(Box("BuyBtn"));
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Wait(2);
  player.Shot("fixed part");
  EXPECT_TRUE(player.SeesText(std::to_string(kFixedCoins)));
  const Figures drawn =
      ServerFigures() - before - Figures{kFixedCoins, kFixedDiamonds, kFixedEnergy};
  const Figures draws[] = {{800, 0, 0}, {0, 25, 0}, {0, 0, 15}};
  EXPECT_TRUE(std::ranges::find(draws, drawn) != std::end(draws)) << drawn;
  // The surprise comes in a reward view of its own once the fixed part is collected.
  const std::string surprise =
      "RewardView/=" + std::to_string(drawn.coins + drawn.diamonds + drawn.energy);
  EXPECT_FALSE(player.Sees(surprise));
  player.OpenBy("RewardView/confirmBtn", "RewardView/confirmBtn");
  player.Shot("the surprise");
  EXPECT_TRUE(player.Sees(surprise));
  EXPECT_FALSE(player.Sees("RewardView/=" + std::to_string(kFixedCoins)));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(ShownFigures(), ServerFigures());
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(player.Reads(Box("BuyNum")), "Bought 1/3");

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenFromTheStrip("BlindBoxPhotoBtn");
  EXPECT_EQ(player.Reads(Box("BuyNum")), "Bought 1/3");
}

// A return to the login closes the reward view of a box's fixed part before its surprise comes;
// after the login the next box shows only its own surprise.
TEST_F(BlindBoxJourney, ASurpriseLeftWaitingByAReturnToTheLoginStaysBehind) {
  server.SetLevel(kBoxLevel);
  const auto buy = [&] {
    player.EnterIsland();
    player.WaitUntilQuiet();
    OpenFromTheStrip("BlindBoxPhotoBtn");
    player.Tap(Box("BuyBtn"));
    player.WaitFor("PopupTipTwoBtn");
    player.Tap("PopupTipTwoBtn/ConfirmBtn");
    player.WaitFor("RewardView");
    player.Wait(2);
  };
  buy();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  buy();
  player.OpenBy("RewardView/confirmBtn", "RewardView/confirmBtn");
  EXPECT_EQ(player.Count("RewardView/RewardItem(Clone)"), 1);
}

// The box that the offers' director kept waiting behind the view in front opens on the hub.
TEST_F(BlindBoxJourney, TheDirectorsWaitingBoxOpensOnTheHub) {
  server.SetLevel(kBoxLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  GameApp::Resolve<DirectionGiftDataModule>()->ShowBlindBoxView();
  player.WaitFor(Box("BuyNum"));
  EXPECT_TRUE(player.Sees(kHub));
  EXPECT_EQ(player.Reads(Box("BuyNum")), "Bought 0/3");
}

// A quick double tap on the price opens the store's sheet once, and the offers stay open under it.
TEST_F(BlindBoxJourney, ADoubleTapOnThePriceBuysTheBoxOnce) {
  server.SetLevel(kBoxLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenFromTheStrip("BlindBoxPhotoBtn");
  // The order is made, and the store's sheet up, before the second click.
  server.DelayRepliesTo<protos::CreateOrder_C>(0.03);
  player.DoubleClick(Box("BuyBtn"));
  server.Mend();
  EXPECT_TRUE(player.Sees(kHub));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  player.Shot("blind box bought by a double tap");
  EXPECT_TRUE(player.Sees(kHub));
  EXPECT_EQ(player.Reads(Box("BuyNum")), "Bought 1/3");
}

// The strip's blind box icon opens the gift collection on the gathering box; bought to its limit,
// the box leaves the shelf, the page closes, and after a restart it is gone.
TEST_F(BlindBoxJourney, ABoxBoughtToItsLimitLeavesTheShelf) {
  server.SetLevel(kBoxLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenFromTheStrip("BlindBoxBtn");
  player.Shot("gathering box");
  EXPECT_TRUE(player.Sees("ActivityCollectionView"));
  EXPECT_EQ(player.Reads(Box("BuyNum")), "Bought 0/1");
  const Figures before = ServerFigures();
  player.Tap(Box("BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_FALSE(player.Sees(kBox));
  EXPECT_GE(server.Coins(), before.coins + 3000);
  EXPECT_EQ(ShownFigures(), ServerFigures());

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/BlindBoxBtn"));
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/BlindBoxPhotoBtn"));
}

// A hero offer whose refresh is less than a second away asks for the next one at once, rather than
// staying on offer until some other reply brings a new one.
TEST_F(BlindBoxJourney, AHeroOfferDueWithinASecondIsRenewedAtOnce) {
  server.Arrange([](sandbox::Player& farmer) {
    auto hero = MakeRef<protos::TriggerCycleShopBean>();
    hero->groupId = 3;
    hero->shopId = 15001;
    hero->refreshTime = farmer.Now() + 400;
    farmer.Part<sandbox::BlindBoxes>().heroes.push_back(hero);
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::TriggerCycleShop_C>(), 1);
  EXPECT_EQ(server.Only<protos::TriggerCycleShop_C>()->groupId, 3);
  const int64_t refresh = server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::BlindBoxes>().heroes.front()->refreshTime - farmer.Now();
  });
  EXPECT_GT(refresh, 60'000);
}

// The cycle shop's hero stands alone in the gift collection's helper box; buying it brings the
// character, which is shown once the diamonds with it are collected, and the offer is not made
// again. Its page is headed by the helper box's own name.
TEST_F(BlindBoxJourney, TheCycleShopsHeroIsSoldOnceFromItsPanel) {
  server.SetLevel(kBoxLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.uitype = OperatingUIType::ActivityCollectionUI,
                                         .itemtype = OperatingItemType::BlindBoxActivity_Hero});
  player.WaitFor(kBox);
  player.Wait(1);
  player.Shot("hero panel");
  EXPECT_EQ(player.Reads(Box("TitleText")), "Helper box");
  EXPECT_EQ(player.Reads(Box("HeroBuyBtn/Text")), "$2.99");
  EXPECT_TRUE(player.Sees(Box("HeroTime")));
  EXPECT_FALSE(player.Sees(Box("leftButton")));

  const int diamonds = server.Diamonds();
  player.Tap(Box("HeroBuyBtn"));
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  // The diamonds are collected, and then the elf bought is shown by its name, not as a gift box.
  player.WaitFor("RewardView/confirmBtn");
  player.Shot("hero bought");
  EXPECT_EQ(player.Count("RewardView/RewardItem(Clone)"), 1);
  EXPECT_TRUE(player.Sees("RewardView/=40"));
  player.Tap("RewardView/confirmBtn");
  player.WaitFor("GetElfView/confirmBtn");
  player.Wait(1);
  player.Shot("hero met");
  EXPECT_EQ(player.Reads("GetElfView/nameText"), "Fern");
  player.Tap("GetElfView/confirmBtn");
  player.WaitUntilGone("GetElfView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 40);
  EXPECT_TRUE(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::BlindBoxes>().heroes.front()->isPay;
  }));
  EXPECT_FALSE(player.Sees(kBox));
}

}  // namespace
}  // namespace thornvale
