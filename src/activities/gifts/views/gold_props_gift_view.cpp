/*
 * Shows one gold props pack in a popup, with its price, discount and countdown, and sends the
 * purchase request. OnShow settles which pack is shown and keeps it in giftInfo, which the
 * painting and the buy button then use. The countdown is set up apart from the rest, so that an
 * update event can renew it without repainting the pack.
 */
#include "activities/gifts/views/gold_props_gift_view.h"

#include "activities/gifts/gold_props_gift_data.h"
#include "core/data_manager.h"
#include "core/event_args.h"
#include "services/platform/sdk_service.h"
#include "ui/binders/reward_binders.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "GoldPropsGiftView";

GoldPropsGiftData& Gifts() { return *Game::Data().Get<GoldPropsGiftData>(); }

}  // namespace

void GoldPropsGiftView::InitUI() {
  _binder = RegBinder<ViewBinderGoldPropsGiftView>(transform);
  SetOnClick(_binder->btnClose(), {this, [] { CloseView(kKey); }});
  SetOnClick(_binder->btnBuy(), {this, &GoldPropsGiftView::OnClickBuy});
}

// Without a pack given, the offer that the server keeps active.
void GoldPropsGiftView::OnShow(const Payload& args) {
  Ref<GoldPropsGiftInfo> given;
  EventArgsExtend::TryGetValue(args, given);
  giftInfo = given ? given : Gifts().GetActiveGiftInfo();
  // Bound even when there is no pack; handleEvent then skips the countdown because giftInfo is
  // null.
  BindEvent(LocalMessageType::UPDATE_GOLD_PROPS_GIFT);
  if (!giftInfo) return;
  UpdateView();
  UpdateTimer();
}

// The server makes the offer active after it was shown: its countdown comes then.
void GoldPropsGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Type() == LocalMessageType::UPDATE_GOLD_PROPS_GIFT && giftInfo) UpdateTimer();
}

// Needs a non-null giftInfo, which OnShow checks before calling.
void GoldPropsGiftView::UpdateView() {
  SetContent(_binder->txtPrice(), giftInfo->GetSkuPrice());
  SelfSetActive(_binder->txtDiscount() ? _binder->txtDiscount()->GetNode() : Handle<Node>(), false);
  SelfSetActive(_binder->txtDiscounLinet(), false);
  const size_t props = giftInfo->GetProps().size();
  // The two pictures exclude each other: none or one prop shows imgChain, two or more show
  // imgTools.
  SelfSetActive(_binder->imgChain() ? _binder->imgChain()->GetNode() : Handle<Node>(), props < 2);
  SelfSetActive(_binder->imgTools() ? _binder->imgTools()->GetNode() : Handle<Node>(), props > 1);
  const std::string count = Format("{0}", giftInfo->GetPropsCount());
  SetContent(_binder->txtNum_1(), count);
  SetContent(_binder->txtNum_2(), count);
  const int discount = giftInfo->GetDiscount();
  // A discount of 30 shows "30%"; 0 or less hides the whole badge.
  SelfSetActive(_binder->discountRoot(), discount > 0);
  if (discount > 0) SetContent(_binder->discountText(), Format("{0}%", discount));
}

// The countdown is that of the active offer, whichever pack is shown.
void GoldPropsGiftView::UpdateTimer() {
  const float seconds = Gifts().GetTimerEndSecond();
  SelfSetActive(_binder->nodeTimer(), seconds > 0);
  // Drops the running timer and clears its id before the early return, so repeated updates never
  // leave two countdowns, and an offer with no time left keeps none that could still close the
  // popup.
  if (_timer != 0) RemoveOneTimer(std::exchange(_timer, 0));
  if (seconds <= 0 || !_binder->txtTimer()) return;
  _timer = RegTimerOneWithSecond(_binder->txtTimer()->GetNode(), seconds,
                                 {this, [](const Payload&) { CloseView(kKey); }});
}

void GoldPropsGiftView::OnClickBuy() {
  Game::Sdk()->ViewButtonClick(kKey, "Buy_购买按钮", "");
  if (!giftInfo) return;
  // The request goes out before the popup closes, without waiting for its outcome.
  Gifts().ReqBuyGift(giftInfo);
  CloseView(kKey);
}

}  // namespace thornvale
