/*
 * Opens the ad offer and lets its ten seconds run out, checking the labels, the shrinking image,
 * the closing and the raised chance.
 */
#include "sdk/ads/views/main_ad_view.h"

#include "engine/widgets/image.h"
#include "engine/widgets/layout_check.h"
#include "sdk/ads/main_ad_controller.h"
#include "tests/support/fake_users.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using MainAdViewTest = UiTest;

TEST_F(MainAdViewTest, TheOfferCountsDownItsSecondsAndGoesRaisingTheEnergyOffersChance) {
  Container::Current().RegisterInstance<IUserDataModule>(MakeRef<FakeUsers>());
  // The controller outlives the view, so the rise is measured from here.
  const float chance = MainAdController::Instance().GetProbability();
  const auto view = OpenView<MainAdView>();
  Frames();
  EXPECT_EQ(FindLayoutFaults(view->gameobject), std::vector<std::string>());
  EXPECT_EQ(view->Find<Text>("num")->GetText(), "10");
  EXPECT_EQ(view->Find<Text>("time")->GetText(), "10s");
  Wait(5.5f);
  Picture("MainAdView");
  // After 5.5 seconds 4.5 are left: the label rounds up to 5, while the image is already under
  // half.
  EXPECT_EQ(view->Find<Text>("time")->GetText(), "5s");
  EXPECT_LT(view->Find<Image>("timeImage")->FillAmount(), 0.5f);
  Wait(5);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FLOAT_EQ(MainAdController::Instance().GetProbability(), chance + 35);
}

}  // namespace
}  // namespace thornvale
