/*
 * Asks one question about a price and passes one answer back. Opening reads the parameters, fills
 * in the captions and the price, and ends with AwaitAnswer, which stores the callback. Confirming,
 * cancelling and a tap outside each take the callback out of its member before running it, so it
 * cannot run twice.
 */
#include "ui/common/confirm/price_popups.h"

#include "core/data_manager.h"
#include "engine/base/errors.h"
#include "engine/widgets/scroll_view.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "services/localization/localization_service.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {

void PricePopup::InitUI() {
  // The member is virtual, so a press reaches the override in PopupTipPriceCurrency too.
  OnClick("ConfirmBtn", {this, &PricePopup::OnSureBtnClicked});
  OnClick("CancelBtn", {this, &PricePopup::OnCloseBtnClicked});
}

void PricePopup::onClose() {
  BaseBlocker::onClose();
  // A callback still held here is dropped without being called; answering belongs to Answer and
  // the decline handler.
  _callBack = {};
}

void PricePopup::SetCaption(std::string_view label, const std::string& text,
                            std::string_view defaultKey) {
  Find<Text>(label)->SetText(text.empty() ? Game::LocalizationService()->GetRawString(defaultKey)
                                          : text);
}

void PricePopup::AwaitAnswer(Callback<void(bool)> callBack) {
  _callBack = std::move(callBack);
  const auto decline = [this] {
    // Does not call CloseView itself, unlike Answer.
    std::exchange(_callBack, {})(false);
    return true;
  };
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this), {this, decline});
}

void PricePopup::Answer(bool agreed) {
  // Comes before CloseView, since onClose clears the callback.
  std::exchange(_callBack, {})(agreed);
  CloseView();
}

void PopupTipPriceAssets::onOpen(const Payload& arg) {
  // A payload of another kind yields empty parameters, which the check on Assets then rejects.
  const auto param = arg.GetOr<PopupTipPriceParam>();
  SetCaption("Title", param.Title, "BuyNumCommonView_tile");
  SetCaption("Text", param.BtnTitle, "15");
  if (param.Assets.empty()) throw NullReference("The price has no assets");
  const Handle<Node> cells = Find<ScrollView>("ItemsRoot")->content;
  for (const AssetsEntry& asset : param.Assets) {
    AddItem<widgets::RewardTemplate>(PopupTipPriceAssetsItemPath, cells)
        ->Show(asset.type, asset.id, asset.count);
  }
  AwaitAnswer(param.CallBack);
}

void PopupTipPriceCurrency::onOpen(const Payload& arg) {
  const auto param = arg.GetOr<PopupTipPriceParam>();
  SetCaption("Title", param.Title, "market_pay_Confirmed");
  if (param.Assets.size() != 1) throw std::invalid_argument("Assets length");
  // Kept in a member because the confirm button checks it later.
  _price = param.Assets.front();
  const Handle<Image> icon = Find<Image>("CurrencyIcon");
  LoadSprite(icon, _price.type, _price.id);
  // Diamonds below one read "Free", and a diamond beside "Free" read as a cost.
  SelfSetActive(icon->GetNode(), !_price.Is(CurrencyType::Di) || _price.count >= 1);
  const Handle<Text> count = Find<Text>("CurrencyCount");
  if (_price.Is(CurrencyType::Di)) {
    const Ref<ExpendDiscountData> discounts = Game::Data().ExpendDiscount;
    // The label gets the full price, and only then is the stored price lowered. If 100 comes down
    // to 80, the confirm check asks for 80; in the other order the discount would be applied to 80
    // again.
    discounts->currencyDiamondDiscount(count, _price.count);
    _price.count = discounts->GetDiscountAfter(CurrencyType::Di, _price.count);
  } else {
    SetContent(count, _price.count);
    SelfSetActive(Find("diamondDiscount"), false);
  }
  AwaitAnswer(param.CallBack);
}

void PopupTipPriceCurrency::OnSureBtnClicked() {
  // With nothing lacking the answer is yes. Short of diamonds, the no is left to the tip's
  // callback; short of another currency, the popup stays open.
  if (GetNotEnoughAssets({_price}).empty()) return Answer(true);
  if (_price.Is(CurrencyType::Di)) Tip::CommonDiamondTip(0, {this, [this] { Answer(false); }});
}

}  // namespace thornvale
