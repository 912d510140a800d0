/*
 * Answers that no gift matches an expense, and does nothing on a trigger request.
 */
#include "activities/gifts/gold_props_gift_data.h"

namespace thornvale {

Ref<GoldPropsGiftInfo> GoldPropsGiftData::GetMatchGift(const ExpendInfo&) const { return nullptr; }
void GoldPropsGiftData::ReqTriggerGift(const Ref<GoldPropsGiftInfo>&) {}

}  // namespace thornvale
