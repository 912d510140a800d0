/*
 * Builds the day text and the purchase key from the current timestamp; purchase 42 gives "42|" and
 * the day.
 */
#include "activities/gifts/instance_gift_keys.h"

#include "core/time_util.h"

namespace thornvale {

std::string InstanceGiftDay() {
  return TimeUtil::TimestampToString(TimeUtil::GetNowTimeStamp(), "yyyy-MM-dd");
}

std::string InstanceGiftBoughtKey(int purchaseId) {
  return std::to_string(purchaseId) + "|" + InstanceGiftDay();
}

}  // namespace thornvale
