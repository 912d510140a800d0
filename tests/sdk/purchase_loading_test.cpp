/*
 * Follows the purchase spinner from Show to Hide: the view opens at once, but its image appears
 * only after a delay.
 */
#include "sdk/store/purchase_loading.h"

#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using PurchaseLoadingTest = UiTest;

TEST_F(PurchaseLoadingTest, TheSpinnerShowsAfterAMomentAndTurnsUntilHidden) {
  PurchaseLoading::Show();
  Frames();
  const auto view = Game::UI()->GetVmByName("PurchaseLoading");
  ASSERT_TRUE(view && view->IsOpen());
  const Handle<Node> spinner = view->Find("Image");
  EXPECT_FALSE(spinner->ActiveSelf());
  Wait(0.75f);
  EXPECT_TRUE(spinner->ActiveSelf());
  // Two readings a quarter of a second apart must differ, which shows that the image turns.
  const float turned = spinner->LocalAngles().z;
  Wait(0.25f);
  EXPECT_NE(spinner->LocalAngles().z, turned);
  Picture("PurchaseLoading");

  PurchaseLoading::Hide();
  Frames();
  EXPECT_FALSE(view->IsOpen());
}

}  // namespace
}  // namespace thornvale
