#include "core/game.h"
#include "guide/guide_service.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"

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

}  // namespace
}  // namespace thornvale
