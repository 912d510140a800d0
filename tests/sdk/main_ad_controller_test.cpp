/*
 * Drives the numbers MainAdController keeps for its offers: a level and discount moved by
 * purchases and misses, and a chance moved by how ad offers end. The controller is a shared
 * instance, so the fixture gives it a fake user and a two-row gift table before each test.
 */
#include "sdk/ads/main_ad_controller.h"

#include "core/container.h"
#include "player/user_data.h"
#include "tables/ShopMall.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class MainAdControllerTest : public UiTest {
 protected:
  MainAdControllerTest() {
    ReplaceTable<ShopMall_ViGift>("ID,level,purchaseId,baseVi", {"1,2,201,50", "2,5,201,80"});
    Container::Current().RegisterInstance<IUserDataModule>(users);
    users->self->Uid = 7;
  }
  MainAdController& offers = MainAdController::Instance();
  Ref<FakeUsers> users = MakeRef<FakeUsers>();
};

TEST_F(MainAdControllerTest, TheEnergyOffersLevelAndDiscountStayInTheirRanges) {
  EXPECT_EQ(offers.GetCurPurchLevelAndDiscount(), std::make_pair(1, 3));
  // Twelve steps overrun either range, so the pairs are the ends where it stops: (5, 9) going up,
  // (2, 0) going down.
  for (int bought = 0; bought < 12; ++bought) offers.OnPurchSuccess();
  EXPECT_EQ(offers.GetCurPurchLevelAndDiscount(), std::make_pair(5, 9));
  for (int missed = 0; missed < 12; ++missed) offers.OnPurchFail();
  EXPECT_EQ(offers.GetCurPurchLevelAndDiscount(), std::make_pair(2, 0));

  // Each player on the device has numbers of his own.
  users->self->Uid = 8;
  EXPECT_EQ(offers.GetCurPurchLevelAndDiscount(), std::make_pair(1, 3));
}

TEST_F(MainAdControllerTest, MissedAdOffersRaiseTheEnergyOffersChanceFasterThanUsedOnes) {
  EXPECT_FLOAT_EQ(offers.GetProbability(), 0);
  for (int missed = 0; missed < 3; ++missed) offers.OnCloseAd();
  // Each closed offer adds 35, so three make 105; a shown ad adds only 7.
  EXPECT_FLOAT_EQ(offers.GetProbability(), 105);
  offers.OnShowAd();
  EXPECT_FLOAT_EQ(offers.GetProbability(), 112);
  EXPECT_TRUE(offers.IsFirstAd());
  // Opening the purchase offer uses the chance up.
  offers.OpenView(MainAdController::OpenType::Purch);
  EXPECT_FALSE(offers.IsFirstAd());
  EXPECT_FLOAT_EQ(offers.GetProbability(), 0);
}

}  // namespace
}  // namespace thornvale
