#include "sdk/sdk_service_impl.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(PermissionKey, NamesEachKindAndRefusesOthers) {
  EXPECT_EQ(GetPermissionKey(PermissionType::None), "");
  EXPECT_EQ(GetPermissionKey(PermissionType::NotificationPost),
            "android.permission.POST_NOTIFICATIONS");
  EXPECT_THROW(GetPermissionKey(static_cast<PermissionType>(4)), std::invalid_argument);
}

TEST(BeforeDiscountPrice, RaisesTheAmountInTheStoresTextByTheDiscount) {
  EXPECT_EQ(GetBeforeDiscountPrice("$4.99", 4'990'000, 200), "$9.98");
  // Written otherwise, the store's text stays whole and the raised amount follows it.
  EXPECT_EQ(GetBeforeDiscountPrice("4,99 €", 4'990'000, 200), "4,99 €9.98");
}

}  // namespace
}  // namespace thornvale
