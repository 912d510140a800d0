/*
 * Copies a gift's fields into a new shelf entry, field by field, because the sources name them
 * differently: restrictionsnum becomes buySum and payCount becomes curBuyNum.
 */
#include "activities/gifts/shelf_entries.h"

#include "protos/gift.h"

namespace thornvale {

Ref<protos::IAPStorer> StorerOf(const JsonInfoBean& info) {
  auto entry = MakeRef<protos::IAPStorer>();
  entry->id = info.giftId;
  entry->bgTemplate = info.bg;
  entry->buySum = info.restrictionsnum;
  entry->curBuyNum = info.payCount;
  entry->purchaseId = info.purchaseId;
  entry->shelvesId = info.shelvesId;
  entry->isPay = info.isPay;
  entry->endTime = info.endTime;
  return entry;
}

// Sets neither purchaseId nor isPay, unlike the overload above, so both keep their defaults in
// this entry.
Ref<protos::IAPStorer> StorerOf(const protos::payStorer& paid) {
  auto entry = MakeRef<protos::IAPStorer>();
  entry->id = paid.id;
  entry->bgTemplate = paid.bgTemplate;
  entry->buySum = paid.buySum;
  entry->curBuyNum = paid.curBuyNum;
  entry->endTime = paid.endTime;
  entry->shelvesId = paid.shelvesId;
  return entry;
}

}  // namespace thornvale
