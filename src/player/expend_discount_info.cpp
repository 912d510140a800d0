/*
 * Fills a discount from the server's bean and works out its amounts and time left. SyncMsg has to
 * run first, since the amounts and the type are read from the row it looks up.
 */
#include "player/expend_discount_info.h"

#include <algorithm>

#include "core/time_util.h"
#include "protos/offer_records.h"
#include "tables/CostDiscount.h"
#include "util/time_ex.h"

namespace thornvale {

bool IsRaisingDiscount(ExpendDiscountType type) {
  using enum ExpendDiscountType;
  // The range takes in 400 to 405, so a type numbered between them counts as raising without a
  // change here.
  return type == RankScoreBuff || type == ActivityLevelRankScoreBuff ||
         (type >= AdventureEnhancementBuff && type <= PhotoAlbumCardSetBuff);
}

void ExpendDiscountInfo::SyncMsg(const protos::CostDiscountBean& node) {
  _discountId = node.cdId;
  _endTimestamp = node.endTime;
  ispay = node.isPay;
  _tab = CostDiscount_Config::Get(node.cdId);
}

int ExpendDiscountInfo::GetCurrencyType() const { return _tab->type; }

// In single precision, as on the server: 53 percent of 100 is 52.
int ExpendDiscountInfo::GetDiscountResult(int amount) const {
  if (_tab->discount < 0) return amount;
  const float share = static_cast<float>(_tab->discount) / DiscountRatio;
  // Half of 1 floors to 0 and is lifted to 1. An amount of 0 is lifted too, so test for it before
  // calling.
  return std::max(FloorToInt(share * static_cast<float>(amount)), 1);
}

int ExpendDiscountInfo::GetDiscountNum() const {
  // A row of 80 gives 20 and one of 150 gives -50; a negative row means no change.
  return _tab->discount < 0 ? 0 : DiscountRatio - _tab->discount;
}

float ExpendDiscountInfo::GetTimerEndSecond() const {
  // Having no end also gives 0, so only GetTS tells it from having ended.
  if (_endTimestamp <= 0) return 0;
  return static_cast<float>(TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(_endTimestamp)));
}

}  // namespace thornvale
