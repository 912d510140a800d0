/*
 * Puts three kinds of offer to the player: one at a fixed price, one with a yes and a no, and one
 * where the player picks a number. The purchase itself is left to the caller's callbacks. The
 * fixed offer must be open before it gets a close action, since opening clears that, and closing
 * it runs closeCallBackAction whichever way it came about. The number view takes its data from the
 * opening payload and repaints through Refresh after each step.
 */
#include "ui/common/confirm/buy_common_view.h"

#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/data_manager.h"
#include "engine/base/parse.h"
#include "engine/widgets/toggle.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kMostAtOnce = 999;

// Empty for a currency without a shop page, in which case GoAndGet opens no shop.
std::optional<int> ShopPageOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Vi:
      return ShopMallPage::kEnergy;
    case CurrencyType::Co:
      return ShopMallPage::kCoins;
    case CurrencyType::Di:
      return ShopMallPage::kDiamonds;
    default:
      return {};
  }
}

int OwnDiamonds() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di); }

}  // namespace

void BuyCommonView::InitUI() {
  OnClick("Buy", {this, &BuyCommonView::Buy});
  OnClick("closeButton", {this, [this] {
                            // Copied before the close, because the action runs after it and a
                            // reopening clears the field.
                            const Callback<> afterwards = _closeAction;
                            Dismiss();
                            afterwards();
                          }});
}

void BuyCommonView::SetData(const BuyCommonViewData& data) {
  _data = data;
  Find<Text>("titleText")->SetText(data.title);
  Find<Text>("Des")->SetText(data.desc);
  LoadSprite(Find<Image>("IconImage"), data.iconPath);
  ShowPrice(ParseInt(data.buttondes));

  const bool paysDiamonds = data.functionEnum == BtnFunctionEnum::ConsumeDiamond;
  Find("Toggle")->Parent()->SetActive(paysDiamonds);
  Find("currencyIcon")->SetActive(paysDiamonds);

  // The icon stays in view even when it leads nowhere, so it is then bound to an empty callback.
  const Callback<> goAndGet =
      data.isSkipFun ? Callback<>(this, &BuyCommonView::GoAndGet) : Callback<>();
  Find("skipBtn")->SetActive(data.isSkipFun);
  OnClick("skipBtn", goAndGet);
  OnClick("IconImage", goAndGet);
}

void BuyCommonView::ShowPrice(int price) {
  SetContent(Find<Text>("buyText"), price);
  const Handle<Text> label = Find<Text>("currencyNumText");
  // Diamonds that exactly cover the price leave it white: for a price of 50, owning 50 is white
  // and 49 is red.
  label->SetText(Game::FormatColor(price, OwnDiamonds() < price ? "#FF4D2F" : "#FFFFFF"));
  Game::Data().ExpendDiscount->currencyDiamondDiscount(label, price);
}

void BuyCommonView::RefreshCurrency(int needDiNum, Callback<> callback) {
  // Once the view has closed, a late price is ignored and the callback does not run.
  if (!IsOpen()) return;
  ShowPrice(needDiNum);
  if (needDiNum > 0) return;
  Dismiss();
  callback();
}

void BuyCommonView::Buy() {
  PlayNormalUIBtnSound();
  if (_data.functionEnum == BtnFunctionEnum::ConsumeDiamond) {
    BuyCommonMng::SetSilencedToday(Find<Toggle>("Toggle")->IsOn());
  }
  _data.buttonHandlerAction(_data.buyid);
  Game::Sdk()->ViewButtonClick("BuyCommonView", "Buy_购买按钮", "");
  Dismiss();
}

void BuyCommonView::GoAndGet() {
  // Copied because the currency branch still reads it after the close.
  const BuyCommonViewData data = _data;
  if (data.specialJumpAction) {
    data.specialJumpAction();
    data.jumpAction();
  } else if (Item_items::Get(data.buyid)) {
    // On false the view stays open and jumpAction does not run, so the player can still buy.
    if (!Skip::Helper()->SkipWithItemId(data.buyid, true, true, false)) return;
    DispatchEvent(LocalMessageType::Skip);
    data.jumpAction();
    CloseView();
  } else {
    // An id with no row in the item table is read as a currency. Here the view closes before the
    // shop opens and jumpAction runs.
    CloseView();
    DispatchEvent(LocalMessageType::Skip);
    if (const auto page = ShopPageOf(static_cast<CurrencyType>(data.buyid))) {
      OpenView("ShopMallView", *page);
    }
    data.jumpAction();
  }
}

void BuyCommonView::Dismiss() {
  DispatchEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_BuyCommonView_Close);
  CloseView();
}

void BuyCommonView::onClose() {
  BasePopup::onClose();
  // The field is emptied before the action runs, so one SetData gives at most one call, even if
  // the action leads to another close.
  std::exchange(_data.closeCallBackAction, {})();
}

void BuyCommon2BtnView::InitUI() {
  OnClick("ConfirmBtn", {this, [this] {
                           PlayNormalUIBtnSound();
                           // Read from _data at the tap, so SetConfirmCb can replace it after
                           // SetData; set earlier, it would be overwritten.
                           _data.confirmAction();
                           CloseView();
                         }});
  OnClick("CancelBtn", {this, [this] {
                          _data.cancelAction();
                          CloseView();
                        }});
}

void BuyCommon2BtnView::SetData(const BuyCommon2BtnData& data) {
  _data = data;
  Find<Text>("titleText")->SetText(data.title);
  Find<Text>("Des")->SetText(data.desc);
  Find<Text>("numText")->SetText(data.numText);
  Find<Text>("ConfirmBtnText")->SetText(data.confirmBtnTxt);
  Find<Text>("CancelText")->SetText(data.cancelBtnTxt);
  LoadSprite(Find<Image>("IconImage"), data.iconPath);
  LoadSprite(Find<Image>("ConfirmBtnIcon"), data.confirmBtnIcon);
}

void BuyNumCommonView::InitUI() {
  OnClick("reduceButton", {this, [this] { Step(-1); }});
  OnClick("addButton", {this, [this] { Step(1); }});
  OnClick("purchaseButton", {this, &BuyNumCommonView::Purchase});
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void BuyNumCommonView::onOpen(const Payload& arg) {
  // An opening without data keeps what the view last had.
  _data = arg.GetOr(_data);
  ownDiamond = OwnDiamonds();
  buyNum = 1;
  LoadSprite(Find<Image>("currencyIcon"), CurrencyType::Di);
  if (_data.buytype == AssetsType::Currency || _data.buytype == AssetsType::Item) {
    unitPrice = _data.buytype == AssetsType::Item
                    ? Item_items::Get(_data.buyid)->diamond
                    : Currency_currency::Get(_data.buyid)->needDiamondNum;
    LoadSprite(Find<Image>("iconImage"), _data.buytype, _data.buyid);
    TipControlExtension::TipItems(Find("iconImage"), TipDirection::Up,
                                  {_data.buytype, _data.buyid, unitPrice}, TipTrigger::Pressed);
  }
  Refresh();
}

void BuyNumCommonView::Step(int change) {
  PlayNormalUIBtnSound();
  // There is no clamp here. Refresh keeps the number within 1 to 999 by disabling the button that
  // would step past an end, so it must follow every change.
  buyNum += change;
  Refresh();
}

void BuyNumCommonView::Refresh() {
  Find<Button>("reduceButton")->interactable = buyNum > 1;
  Find<Button>("addButton")->interactable = buyNum < kMostAtOnce;
  const int price = buyNum * unitPrice;
  const Handle<Text> label = Find<Text>("currencyNumText");
  SetContent(label, price);
  // With a unit price of 8 and 20 diamonds at opening, two cost 16 and stay white, while three
  // cost 24 and turn red.
  label->color = price > ownDiamond ? kRed : kWhite;
  Find<Text>("numText")->SetText(Format("x{0}", buyNum));
}

void BuyNumCommonView::Purchase() {
  PlayNormalUIBtnSound();
  _data.purchaseAction(buyNum);
  CloseView();
  Game::Sdk()->ViewButtonClick("BuyNumCommonView", "purchaseButton_购买按钮", "");
}

}  // namespace thornvale
