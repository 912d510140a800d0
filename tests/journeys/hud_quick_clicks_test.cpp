#include "core/game.h"
#include "sandbox/rules/assets.h"
#include "services/guide/guide_service.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The island's buttons whose views wait their turn behind the popups that open by themselves.
struct HudButton {
  const char* button;
  const char* view;
};
constexpr HudButton kQueuedButtons[] = {{"FeaturesView/BluePrintBtn", "FarmStoreView"},
                                        {"FeaturesView/OrderBtn", "OrderView"},
                                        {"FeaturesView/WareHouseBtn", "WareHouseView"},
                                        {"FeaturesView/ShopBtn", "ShopMallView"}};

// The island's buttons whose views open over them, so that a second click lands beside the view,
// and a place beside each view where nothing of it lies.
struct CoveredButton {
  const char* button;
  const char* view;
  ScreenPoint beside;
};
constexpr CoveredButton kCoveredButtons[] = {
    {"FeaturesView/BluePrintBtn", "FarmStoreView", {200, 950}},
    {"FeaturesView/OrderBtn", "OrderView", {200, 950}},
    {"FeaturesView/WareHouseBtn", "WareHouseView", {960, 30}},
    {"CommonView/MailBtn", "MailView", {960, 30}}};

class HudQuickClicksJourney : public Journey {
 protected:
  // A quick click the moment the button can be reached opens its view at once, for nothing that
  // came by itself still holds the line. A guide would open it past the line.
  void EachOpensAtTheFirstClick() {
    ASSERT_FALSE(Game::Guide()->HasGoingGuide());
    for (const HudButton& hud : kQueuedButtons) {
      SCOPED_TRACE(hud.button);
      player.Click(hud.button);
      player.WaitFor(hud.view, 1);
      player.Wait(0.5);
      player.Back();
      player.WaitUntilGone(hud.view);
    }
  }
};

TEST_F(HudQuickClicksJourney, EachButtonOpensAtTheFirstClickRightAfterALevelUp) {
  server.SetLevel(5);
  player.EnterIsland();
  server.Give(sandbox::Experience(2000));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Tap("AccountLevelUpView/CollectBtn");
  EachOpensAtTheFirstClick();
}

// The first task is done by its sowing: its reward flies to the bar and the next task's window
// opens by itself.
TEST_F(HudQuickClicksJourney, EachButtonOpensAtTheFirstClickRightAfterATasksReward) {
  player.EnterIsland();
  plots::SowThree(player);
  player.WaitFor("HudDropView", 3);
  EachOpensAtTheFirstClick();
}

// Many players click twice out of habit: the second click lands on the view's clear background the
// moment it opened, and must not close it. A click beside the view once it is open still does, and
// it opens again as well as the first time.
TEST_F(HudQuickClicksJourney, ADoubleClickOnEachButtonLeavesItsViewOpen) {
  player.EnterIsland();
  for (int round = 0; round < 2; ++round) {
    for (const CoveredButton& hud : kCoveredButtons) {
      SCOPED_TRACE(hud.button);
      player.DoubleTap(hud.button);
      player.Wait(1);
      EXPECT_TRUE(Game::UI()->IsOpened(hud.view));
      player.Click(hud.beside);
      player.WaitUntilGone(hud.view);
    }
  }
}

// A view put away by its cross or by the back key leaves the island's buttons as they were: a quick
// click on one of them a moment later, made at once where the player saw it, opens its view.
TEST_F(HudQuickClicksJourney, EachButtonOpensAtABlindClickMomentsAfterAViewIsPutAway) {
  struct Closing {
    const char* button;
    const char* view;
    const char* cross;  // None: the back key.
  };
  constexpr Closing kClosings[] = {
      {"hud_main/yuan", "SettingToggleView", "SettingToggleView/Close"},
      {"hud_main/yuan", "SettingToggleView", nullptr},
      {"FeaturesView/WareHouseBtn", "WareHouseView", "WareHouseView/closeButton"},
      {"FeaturesView/OrderBtn", "OrderView", nullptr},
      {"CommonView/MailBtn", "MailView", nullptr}};
  constexpr HudButton kNext[] = {{"CommonView/WorldMapBtn", "WorldMapView"},
                                 {"FeaturesView/WareHouseBtn", "WareHouseView"},
                                 {"FeaturesView/OrderBtn", "OrderView"}};
  server.SetLevel(3);
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  for (const Closing& closing : kClosings) {
    for (const HudButton& next : kNext) {
      if (std::string_view(next.view) == closing.view) continue;
      for (const double after : {0.2, 0.8}) {
        SCOPED_TRACE(std::string(closing.view) +
                     (closing.cross ? " by its cross, " : " by back, ") + next.button + " " +
                     std::to_string(after) + " s after");
        const Vec2 seen = screen_search::ScreenCentre(player.Find(next.button));
        player.OpenBy(closing.button, closing.view);
        closing.cross ? player.Click(closing.cross) : player.Back();
        player.Wait(after);
        player.Click(ScreenPoint{seen.x, seen.y});
        player.WaitFor(next.view, 2);
        player.Wait(1);
        player.Back();
        player.WaitUntilGone(next.view);
      }
    }
  }
}

}  // namespace
}  // namespace thornvale
