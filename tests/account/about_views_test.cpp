#include "account/about/about_views.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Before any login there is no player: what reads the player's own record goes on without it.
class SignedOutTest : public UiTest {
 protected:
  SignedOutTest() { StartDataModules(); }
};

TEST_F(SignedOutTest, TheAboutPopupStillLeadsToTheReset) {
  OpenView("AboutGameView");
  Frames(3);
  Tap(Game::UI()->GetOpenedView("AboutGameView")->FindDeep("ResetGame"));
  Frames(3);
  EXPECT_TRUE(Game::UI()->IsOpened("TipsPopupAccountResetView"));
}

}  // namespace
}  // namespace thornvale
