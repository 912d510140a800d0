#include <cmath>
#include <functional>
#include <vector>

#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "farm/warehouse/warehouse_space.h"
#include "player/item_data_module.h"
#include "protos/gift.h"
#include "protos/purchase.h"
#include "tests/support/backdrop.h"
#include "tests/support/flying_drops.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "tests/support/task_window.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr char kGifts[] = "ActivityGiftView";
constexpr int kGiftLevel = 4;
constexpr int kDailyCoins = 500;
constexpr int kStarterDiamonds = 80;
constexpr double kDaySeconds = 24 * 60 * 60;

std::string Gifts(const std::string& path) { return std::string(kGifts) + "/" + path; }
// The card of the pack at that place of the shelf.
std::string Card(int index, const std::string& path) {
  return Gifts("ItemContent/*[" + std::to_string(index) + "]/BG/" + path);
}

class GiftCentreJourney : public Journey {
 protected:
  // How far the card at that place stands from the middle of the centre, which the hub moves aside.
  float CardFromMiddle(int index) {
    const auto card = player.OnScreen(Gifts("ItemContent/*[" + std::to_string(index) + "]"));
    const auto dots = player.OnScreen(Gifts("Dot"));
    return card && dots ? std::abs(card->x - dots->x) : 1e9f;
  }

  void OpenTheGiftCentre() {
    ShowTheGiftRow(player);
    player.OpenBy("HudGiftAndActivityView/ActivityGiftBtn", kGifts);
  }

  void OpenItInTheOffers() {
    OperatingCenterViewData data{OperatingUIType::ActivityCollectionUI,
                                 OperatingItemType::ActivityGift};
    OpenView("OperatingCenterView", data);
    player.WaitFor(kGifts);
  }

  // The centre as the player meets it: on its own from the gift row, and as a page of the offers.
  struct Opening {
    const char* how;
    std::function<void()> open;
  };
  std::vector<Opening> Openings() {
    return {{"on its own", [this] { OpenTheGiftCentre(); }},
            {"in the offers", [this] { OpenItInTheOffers(); }}};
  }
};

// The window shows the current pack whole, and not a strip of the next one cut off in the middle of
// the panel, wherever the centre stands and whichever pack the arrows have turned to.
TEST_F(GiftCentreJourney, TheWindowShowsTheCurrentPackWholeAndNoPieceOfAnother) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const Opening& opening : Openings()) {
    SCOPED_TRACE(opening.how);
    opening.open();
    player.Wait(1);
    const int packs = player.Count(Gifts("ItemContent/*"));
    ASSERT_GE(packs, 2);
    for (int shown = 0; shown < packs; ++shown) {
      SCOPED_TRACE(shown);
      if (shown > 0) {
        player.Tap(Gifts("RightBtn"));
        player.Wait(1);
      }
      player.Shot(std::string(opening.how) + ", pack " + std::to_string(shown));
      const Rect window = engine::ScreenRect(player.Find(Gifts("Window")));
      for (int i = 0; i < packs; ++i) {
        const Rect card =
            engine::ScreenRect(player.Find(Gifts("ItemContent/*[" + std::to_string(i) + "]")));
        if (i != shown) {
          EXPECT_FALSE(window.Overlaps(card)) << "pack " << i;
          continue;
        }
        EXPECT_NEAR(window.Intersection(card).width, card.width, 1);
        for (const char* arrow : {"LeftBtn", "RightBtn"}) {
          if (player.Sees(Gifts(arrow))) {
            EXPECT_FALSE(engine::ScreenRect(player.Find(Gifts(arrow))).Overlaps(card)) << arrow;
          }
        }
      }
    }
    player.Back();
    player.WaitUntilGone(kGifts);
  }
}

TEST_F(GiftCentreJourney, TheShelfShowsItsPacksInOrderAndEachIsBoughtOrTakenOnce) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGiftCentre();
  player.Shot("gift centre");
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 3);
  EXPECT_EQ(player.Reads(Card(0, "BuyBtn/Text")), "Free");
  EXPECT_TRUE(player.Sees(Card(0, "BuyBtn/RedNode")));
  EXPECT_EQ(player.Reads(Card(0, "BuyNum")), "Bought 0/1");
  EXPECT_FALSE(player.Sees(Gifts("LeftBtn")));

  // The free pack is taken once: its button greys and counts down to the next day.
  const int coins = server.Coins();
  player.Tap(Card(0, "BuyBtn"));
  player.WaitUntilQuiet();
  if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + kDailyCoins);
  EXPECT_EQ(server.Count<protos::CreateFreeGift_C>(), 1);
  EXPECT_FALSE(player.Sees(Card(0, "BuyBtn/RedNode")));
  EXPECT_TRUE(player.Sees(Card(0, "BuyBtn/Timer")));
  player.Shot("free pack taken");

  // The starter pack is sold once, and leaves the shelf when bought. The way back to the free
  // pack taken is marked no more.
  player.Tap(Gifts("RightBtn"));
  player.Wait(1);
  EXPECT_TRUE(player.Sees(Gifts("LeftBtn")));
  EXPECT_FALSE(player.Sees(Gifts("LeftBtn/Red")));
  EXPECT_EQ(player.Reads(Card(1, "BuyBtn/Text")), "$0.99");
  EXPECT_EQ(player.Reads(Card(1, "discountRoot/discountText")), "70%");
  const int diamonds = server.Diamonds();
  player.Tap(Card(1, "BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Diamonds(), diamonds + kStarterDiamonds);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 2);
  EXPECT_FALSE(player.SeesText("$0.99"));
  EXPECT_TRUE(player.Sees(Card(1, "BG/BGRoot/*/EndTime")) || player.SeesText("Harvest pack"));

  // After a restart the shelf is as it was left; a day later the free pack is free again.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGiftCentre();
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 2);
  EXPECT_TRUE(player.Sees(Card(0, "BuyBtn/Timer")));
  player.Restart(kDaySeconds);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGiftCentre();
  EXPECT_EQ(player.Reads(Card(0, "BuyBtn/Text")), "Free");
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 2);
}

// The starter pack's corn flies to the warehouse after its coins and diamonds have: the number on
// the warehouse button never counts more than the warehouse holds once the corn is in.
TEST_F(GiftCentreJourney, TheStarterPacksCornRaisesTheWarehouseNumberToWhatItHolds) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGiftCentre();
  player.Tap(Gifts("RightBtn"));
  player.Wait(1);
  player.Tap(Card(1, "BuyBtn"));
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  std::vector<std::string> shown;
  for (int frame = 0; frame < 900 && (shown.empty() || !WarehouseNumber().empty()); ++frame) {
    const std::string number = WarehouseNumber();
    if (!number.empty() && (shown.empty() || shown.back() != number)) shown.push_back(number);
    player.Step();
  }
  player.WaitUntilQuiet();
  const std::string held = std::to_string(Game::DataItem()->CurWareHouseCapacity()) + "/" +
                           std::to_string(WareHouseSpace::GetWareHouseSumCapacity());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), held) << testing::PrintToString(shown);
  player.Back();
  player.WaitUntilGone(kGifts);
  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView");
  EXPECT_TRUE(player.SeesText("Room: " + held));
}

// However the centre is sent to a pack, that pack stands in the middle with its dot alone chosen,
// and the arrows turn on from it.
TEST_F(GiftCentreJourney, ACardAskedForStandsInTheMiddleWithItsDotAlone) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ShowTheGiftRow(player);
  const auto jumpToHarvest = [] {
    Game::Event().Dispatch(LocalMessageType::ActivityGiftViewJumpTO, std::vector<int>{1103});
  };
  const auto jumpToStarter = [] {
    Game::Event().Dispatch(LocalMessageType::EVENT_SHOWGIFTVIEW_DIAMONDNOTFULL, 1);
  };
  const struct {
    const char* how;
    std::function<void()> open, jump;
    int card;
  } cases[] = {
      {"the shortage tip's skip text", [] { Tip::SkipActivityGift(); }, {}, 1},
      {"an asset of the harvest pack", [] { OpenView(kGifts, 1003); }, {}, 2},
      {"an asset of no pack", [] { OpenView(kGifts, 999); }, {}, 0},
      {"the login's offer of the starter pack, by its id",
       [] { OpenView(kGifts, std::string("1102")); },
       {},
       1},
      {"the turntables' jump by gift id", [] { OpenView(kGifts); }, jumpToHarvest, 2},
      {"a jump by place", [] { OpenView(kGifts); }, jumpToStarter, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    c.open();
    player.WaitFor(kGifts);
    player.Wait(1);
    if (c.jump) {
      c.jump();
      player.Wait(1);
    }
    player.Shot(std::string("sent to ") + c.how);
    EXPECT_LT(CardFromMiddle(c.card), 60);
    EXPECT_EQ(player.Count(Gifts("Dot/*/Choose")), 1);
    EXPECT_TRUE(player.Sees(Gifts("Dot/*[" + std::to_string(c.card) + "]/Choose")));
    if (c.card > 0) {
      player.Tap(Gifts("LeftBtn"));
      player.Wait(1);
      EXPECT_LT(CardFromMiddle(c.card - 1), 60);
      EXPECT_EQ(player.Count(Gifts("Dot/*/Choose")), 1);
    }
    player.Back();
    player.WaitUntilGone(kGifts);
  }
}

// The wheel turned over the centre, on its cards or its frame, leaves the island behind it as it
// was, in the hub as on its own; over the island it zooms.
TEST_F(GiftCentreJourney, TheWheelOverTheCentreLeavesTheIslandBehindIt) {
  const auto zoom = [] { return CameraController::Instance()->MainCamera()->orthographicSize; };
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const float before = zoom();
  for (const Opening& c : Openings()) {
    SCOPED_TRACE(c.how);
    c.open();
    player.Wait(1);
    for (const std::string& place :
         {Card(0, "BuyBtn"), Gifts("ItemContent/*[0]/BG"), Gifts("Dot")}) {
      player.Wheel(place, 3);
      player.Wheel(place, -1);
    }
    player.Wait(1);
    EXPECT_FLOAT_EQ(zoom(), before);
    player.Back();
    player.WaitUntilGone(kGifts);
  }
  player.WaitUntilQuiet();
  player.Wheel(ScreenPoint{960, 540}, 2);
  player.Wait(1);
  EXPECT_LT(zoom(), before);
}

// The centre that was a page of the offers a moment before, without a veil of its own there, dims
// the island behind it when the strip's gift opens it by itself.
TEST_F(GiftCentreJourney, TheCentreDimsTheIslandAfterItWasAPageOfTheOffers) {
  constexpr int64_t kHourMs = 3'600'000;
  // The step gifts, whose bow opens the gift packs, start an hour after the first login.
  server.StartActivitiesAgo(kHourMs);
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  PutAnOpenTaskWindowAway(player);
  ShowTheGiftRow(player);
  player.OpenBy("HudGiftAndActivityView/ThreegridBtn", "ActivityCollectionView");
  player.Tap("ActivityCollectionView/ActivityGiftBtn");
  player.WaitFor(kGifts);
  player.Back();
  player.WaitUntilGone("ActivityCollectionView");
  player.WaitUntilGone(kGifts);

  OpenTheGiftCentre();
  player.Wait(1);
  player.Shot("gift centre after the offers");
  EXPECT_TRUE(IsDimmedBehind(kGifts));
}

// The arrow slides the starter pack in where the free pack stood. A click that finds its price
// button only just come under a pointer held still, or only just come to rest there, was aimed at
// the free pack, and opens no store; one aimed at it once it stands there does.
TEST_F(GiftCentreJourney, APriceButtonThatHasJustSlidUnderThePointerOpensNoStore) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGiftCentre();
  const Vec2 middle = engine::ScreenRect(player.Find(Card(0, "BuyBtn"))).center();
  ExpectOnlyAStandingPriceButtonOpensTheStore(player, server, Gifts("RightBtn"), Gifts("LeftBtn"),
                                              ScreenPoint{middle.x, middle.y});
}

}  // namespace
}  // namespace thornvale
