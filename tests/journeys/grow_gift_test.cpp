#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "protos/purchase.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kGifts[] = "GrowGiftView";
constexpr int kGiftLevel = 6;
constexpr int kSproutDiamonds = 120;

std::string Gifts(const std::string& path) { return std::string(kGifts) + "/" + path; }
// The page in the middle of the carousel.
std::string Centre(const std::string& path) { return Gifts("ItemContent/Centre/BG/" + path); }

class GrowGiftJourney : public Journey {
 protected:
  void OpenTheGifts() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::GrowGiftGift});
    player.WaitFor(kGifts);
    player.Wait(1);
  }
};

// The era levels reached grant three gifts, the second one free.
TEST_F(GrowGiftJourney, TheGiftsOfTheErasReachedTurnPageByPageAndABoughtOneLeavesForGood) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  player.Shot("grow gifts");
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 3);
  EXPECT_TRUE(player.SeesText("$2.99"));
  EXPECT_TRUE(player.SeesText("60%"));
  EXPECT_TRUE(player.SeesText("Gift of era 5"));
  EXPECT_FALSE(player.Sees(Gifts("LeftBtn")));
  EXPECT_TRUE(player.Sees(Gifts("RightBtn/Red")));

  player.Tap(Gifts("RightBtn"));
  player.Wait(1);
  player.Shot("free grow gift");
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "Free");
  EXPECT_TRUE(player.Sees(Gifts("LeftBtn")));
  EXPECT_FALSE(player.Sees(Gifts("RightBtn/Red")));
  player.Tap(Gifts("LeftBtn"));
  player.Wait(1);

  const int diamonds = server.Diamonds();
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "$2.99");
  player.Tap(Centre("BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Diamonds(), diamonds + kSproutDiamonds);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 2);
  EXPECT_FALSE(player.SeesText("$2.99"));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 2);
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "Free");
}

TEST_F(GrowGiftJourney, ALongSwipeOverThePageTurnsItOneWayOrTheOtherAndAShortOneDoesNot) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  // On the page, right of its buy button.
  const ScreenPoint right{1450, 700};
  const ScreenPoint left{950, 700};
  player.Drag(right, {ScreenPoint{1400, 700}});
  player.Wait(1);
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "$2.99");
  // Nothing lies before the first page.
  player.Drag(left, {right});
  player.Wait(1);
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "$2.99");

  player.Drag(right, {left});
  player.Wait(1);
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "Free");
  player.Drag(left, {right});
  player.Wait(1);
  EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "$2.99");
}

TEST_F(GrowGiftJourney, TheStripsIconCountsDownTheLastGiftAndOpensTheGifts) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  WaitForCarouselPanel(player, "GrowUpGift");
  player.Shot("grow gift icon");
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/GrowUpGift/GrowGiftLock"));
  EXPECT_NE(player.Reads("HudGiftAndActivityView/GrowUpGift/GrowGiftTimePill/GrowGiftTime"), "0");
  player.Tap("HudGiftAndActivityView/GrowUpGift");
  player.WaitFor(kGifts);
  EXPECT_EQ(player.Count(Gifts("Dot/*")), 3);
}

// With the island's gifts of three and one on sale beside them, the grow gifts take their turn in
// the strip's carousel, and each time they come round they may offer themselves.
TEST_F(GrowGiftJourney, TheGrowGiftsTakeTheirTurnInTheStripsCarousel) {
  struct Heard : RefCounted {
    int offers = 0;
  };
  const Ref<Heard> heard = MakeRef<Heard>();
  EventSystem::Instance().Listen(LocalMessageType::GrowGiftHaveNewDataPopup,
                                 {heard.get(), [heard](const EventObject&) { ++heard->offers; }});
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 45, 4501); });
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  WaitForCarouselPanel(player, "ThreeAndOneGiftBtn");
  player.Shot("the carousel's gifts of three and one");
  EXPECT_FALSE(
      player.Sees("HudGiftAndActivityView/CarouselActivityRoot/GrowUpGift") &&
      player.Find("HudGiftAndActivityView/CarouselActivityRoot/GrowUpGift")->AnchoredPosition().x ==
          0);
  const int before = heard->offers;
  WaitForCarouselPanel(player, "GrowUpGift");
  player.Shot("the carousel's grow gifts");
  EXPECT_EQ(heard->offers, before + 1);
  WaitForCarouselPanel(player, "ThreeAndOneGiftBtn");
  EXPECT_EQ(heard->offers, before + 1) << "only the grow gifts' turn offers them";
}

// Each turn of the strip's carousel slides the offer shown out of its window as the next one slides
// in one window's width behind it, so that the two never lie over one another, and the offers come
// in their order round and round; the offer leaving leaves from the window, where it had crossed it
// from the right over the one coming in, and a turn had skipped the offer after the one shown.
TEST_F(GrowGiftJourney, EachTurnOfTheCarouselSlidesTheShownOfferOutAsTheNextComesIn) {
  constexpr char kCarousel[] = "HudGiftAndActivityView/CarouselActivityRoot";
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 45, 4501); });
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto panels = player.Find(kCarousel)->Children();
  const float width = player.Find(kCarousel)->Size().x;
  int slidingFrames = 0;
  std::vector<std::string> shown;
  for (int frame = 0; frame < 240; ++frame) {
    player.Wait(0.05f);
    std::vector<float> inWindow;
    for (const Handle<Node>& panel : panels) {
      const float x = panel->AnchoredPosition().x;
      if (panel->ActiveSelf() && std::abs(x) < width - 0.5f) inWindow.push_back(x);
      if (panel->ActiveSelf() && x == 0 && (shown.empty() || shown.back() != panel->name))
        shown.push_back(panel->name);
    }
    ASSERT_LE(inWindow.size(), 2u);
    if (inWindow.size() < 2) continue;
    ++slidingFrames;
    if (slidingFrames == 2) player.Shot("a turn of the carousel");
    EXPECT_NEAR(std::abs(inWindow[0] - inWindow[1]), width, 0.5f) << "at frame " << frame;
  }
  EXPECT_GT(slidingFrames, 0) << "no turn of the carousel was seen";
  std::vector<std::string> order;
  for (const Handle<Node>& panel : panels) {
    if (panel->ActiveSelf()) order.push_back(panel->name);
  }
  ASSERT_GE(shown.size(), 2u);
  const auto first = std::ranges::find(order, shown.front());
  ASSERT_NE(first, order.end());
  for (size_t turn = 0; turn < shown.size(); ++turn) {
    const size_t place = (first - order.begin() + turn) % order.size();
    EXPECT_EQ(shown[turn], order[place]) << "turn " << turn;
  }
}

// Inside the hub only the hub's close shows, so that no close empties the hub; alone, the gifts
// keep their own.
TEST_F(GrowGiftJourney, InsideTheHubOnlyTheHubsCloseShowsAndAloneTheGiftsKeepTheirOwn) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  EXPECT_FALSE(player.Sees(Gifts("Panel/CloseBtn")));
  player.Tap(std::string(kHub) + "/Panel/Close");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kHub));
  EXPECT_FALSE(player.Sees(kGifts));

  OpenView(kGifts);
  player.WaitFor(kGifts);
  player.Wait(1);
  ASSERT_TRUE(player.Sees(Gifts("Panel/CloseBtn")));
  player.Tap(Gifts("Panel/CloseBtn"));
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kGifts));
}

// The arrow slides the paid page in where the free one stood. A click that finds its price button
// only just come under a pointer held still, or only just come to rest there, was aimed at the
// free page that went, and opens no store; one aimed at it once it stands there does.
TEST_F(GrowGiftJourney, APriceButtonThatHasJustSlidUnderThePointerOpensNoStore) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGifts();
  player.Tap(Gifts("RightBtn"));
  player.Wait(1);
  const Vec2 free = engine::ScreenRect(player.Find(Centre("BuyBtn"))).center();
  ExpectOnlyAStandingPriceButtonOpensTheStore(
      player, server, Gifts("LeftBtn"), Gifts("RightBtn"), ScreenPoint{free.x, free.y},
      [&] { EXPECT_EQ(player.Reads(Centre("BuyBtn/Text")), "$2.99"); });
}

}  // namespace
}  // namespace thornvale
