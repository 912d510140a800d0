#pragma once

#include <string>
#include <vector>

#include "player/expend_discount_info.h"

namespace thornvale {

// How the spending discounts arrive and end, and the popup that offers them: a discount granted is
// announced, and one that ends offers its renewal; after a login both wait for the popups' queue.
class ExpendDiscountOffer {
 public:
  // `force` is set at the login, where popups are collected instead of opened.
  static void SyncCostDiscountBean(const std::vector<Ref<protos::CostDiscountBean>>& msg,
                                   bool force);
  static void TickDiscountExpired();
  // Where the popup keeps the DateTime at which the player asked not to be reminded.
  static std::string ReminderKey(ExpendDiscountType type);

 private:
  static void buffTimeEndShowView(const Ref<ExpendDiscountInfo>& infodata,
                                  bool hasLoginSyncAllData);
  static bool IsPopupExpendDiscountView();
  static void AnnounceGranted(const Ref<ExpendDiscountInfo>& discount);
};

}  // namespace thornvale
