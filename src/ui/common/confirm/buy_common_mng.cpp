/*
 * Decides whether a purchase is put to the player or carried out at once. A time in the user's
 * storage records the wish not to be asked; while it bears today's date, the item offer and the
 * single offer run their action directly if they cost diamonds. The view for choosing a number
 * opens regardless.
 */
#include "ui/common/confirm/buy_common_mng.h"

#include "activities/operating/direction_gift.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/date_time.h"
#include "ui/common/confirm/buy_common_item_view.h"
#include "ui/common/confirm/buy_common_view.h"
#include "ui/ui_service.h"

namespace thornvale {

bool BuyCommonMng::IsSilencedToday() {
  // Only the dates are compared, so a choice made at 23:50 lapses at midnight, ten minutes later.
  const Ref<IStorageService> storage = Game::Storage();
  return storage->UserHas(CConst::ShopLimitTimeTag) &&
         storage->UserLoad<DateTime>(CConst::ShopLimitTimeTag).Date() == DateTime::Now().Date();
}

void BuyCommonMng::SetSilencedToday(bool silenced) {
  if (silenced) {
    Game::Storage()->UserSave(CConst::ShopLimitTimeTag, DateTime::Now());
  } else {
    Game::Storage()->UserDelete(CConst::ShopLimitTimeTag);
  }
}

void BuyCommonMng::ShowBuyCommonItemUI(const BuyCommonItemViewData& buydata, int index) {
  // This comes before the silence check, so the gift is triggered even when no view opens.
  if (index != 1 && buydata.Currencies.contains(CurrencyType::Co)) {
    Injected<IDirectionGiftImp>()->TriggerDirectionGift(CurrencyType::Co, {});
  }
  if (buydata.CurrencyType == CurrencyType::Di && IsSilencedToday()) return buydata.BtnAction();
  OpenView<BuyCommonItemView>()->SetData(buydata);
}

void BuyCommonMng::ShowBuyCommonUI(const BuyCommonViewData& buydata,
                                   Callback<void(Ref<BuyCommonView>)> callback) {
  // When silenced, `callback` does not run, since there is no view to hand over.
  if (buydata.functionEnum == BtnFunctionEnum::ConsumeDiamond && IsSilencedToday()) {
    return buydata.buttonHandlerAction(buydata.buyid);
  }
  const Ref<BuyCommonView> view = OpenView<BuyCommonView>();
  view->SetData(buydata);
  callback(view);
}

void BuyCommonMng::ShowBuyNumCommonUI(const BuyNumCommonViewData& buydata) {
  OpenView("BuyNumCommonView", buydata);
}

}  // namespace thornvale
