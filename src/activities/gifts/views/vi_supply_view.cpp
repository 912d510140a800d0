/*
 * Fills a page of supply cells from table rows, where each row's buyType decides which one of
 * three buttons its cell shows. Watching an ad and spending diamonds both end in postSupplySever,
 * and the server's reply makes the matching cell redraw; paying goes to the store instead. The
 * cells stay under the page between openings, so SetData binds their buttons and event and the
 * page's onClose has Dispose unbind them. The page also runs a repeating timer for a guide arrow
 * when its opening argument asks for it.
 */
#include "activities/gifts/views/vi_supply_view.h"

#include "core/data_manager.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "guide/arrow_helper.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/ads.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/vi_supply_data_module.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ShopMall.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ViSupplyView";
constexpr char kAdPage[] = "AdGiftAndSignView";
constexpr char kHub[] = "OperatingCenterView";
constexpr char kArrowGuide[] = "WorkNodeView_ArrowGuide2";
// Must equal the starting value of _interval in the header: OpenTimer compares the two to tell the
// first wait from the later ones.
constexpr float kFirstArrow = 3;
constexpr float kArrowShown = 4;
constexpr int kArrowBinder = -2;

ExpendDiscountData& Discounts() { return *Game::Data().ExpendDiscount; }

void CloseTheStaminaPages() {
  for (const char* view : {kAdPage, kKey, kHub}) {
    if (Game::UI()->IsOpened(view)) BaseUIView::CloseView(view);
  }
}

}  // namespace

void ViSupplyView_Item::Bind() {
  descText = Find<Text>("descText");
  viIcon = Find<Image>("viIcon");
  viNumText = Find<Text>("viNumText");
  adRemainText = Find<Text>("adRemainText");
  diamondButton = Find<Button>("diamondButton");
  adButton = Find<Button>("adButton");
  payButton = Find<Button>("payButton");
  adIcon = Find("adIcon");
}

// The order matters: the widgets are bound and the row stored before RefreshItem reads them, and
// all buttons are hidden before it, since RefreshItem turns one on and never turns another off.
void ViSupplyView_Item::SetData(const Ref<ShopMall_ViSupply>& row) {
  Bind();
  supplydata = row;
  // A cell is reused, so a payment begun under an earlier opening must not keep the button locked.
  _isPaying = false;
  SetTips(descText, row->desc);
  LoadSprite(viIcon, row->icon);
  SetContent(viNumText, "x" + std::to_string(row->getViNum));
  SetOnClick(adButton, {this, &ViSupplyView_Item::adButtonHandler});
  SetOnClick(diamondButton, {this, &ViSupplyView_Item::diamondButtonHandler});
  SetOnClick(payButton, {this, &ViSupplyView_Item::payButtonHandler});
  for (const Handle<Button>& button : {adButton, diamondButton, payButton}) {
    SelfSetActive(button ? button->GetNode() : Handle<Node>(), false);
  }
  SelfSetActive(adRemainText ? adRemainText->GetNode() : Handle<Node>(),
                row->buyType == static_cast<int>(ViSupplyType::WatchADType));
  RefreshItem();
  BindEvent(protos::TryViAdAdSign_C::kId);
}

void ViSupplyView_Item::RefreshItem() {
  const Handle<Button> shown =
      supplydata->buyType == static_cast<int>(ViSupplyType::PayType)          ? payButton
      : supplydata->buyType == static_cast<int>(ViSupplyType::ConsumeDiamond) ? diamondButton
      : supplydata->buyType == static_cast<int>(ViSupplyType::WatchADType)    ? adButton
                                                                              : Handle<Button>();
  // An unknown buyType, or a button that the cell lacks, leaves the cell without any button.
  if (!shown) return;
  shown->GetNode()->SetActive(true);
  const auto price = shown->GetNode()->FindDeep<Text>("numText");
  // The row's param changes meaning with the type: a purchase id for the store, a diamond price
  // before discount, or the cap on videos.
  switch (static_cast<ViSupplyType>(supplydata->buyType)) {
    case ViSupplyType::PayType:
      SetContent(price, Game::Sdk()->GetSkuPrice(supplydata->param));
      break;
    case ViSupplyType::ConsumeDiamond:
      Discounts().currencyDiamondDiscount(price, supplydata->param);
      break;
    case ViSupplyType::WatchADType: {
      SetTips(price, "ViSupplyView_adBtnTxt");
      // With a cap of 5 and 2 videos used, the text shows 3 in green; at 5 used it shows 0 in red,
      // and the icon's animation stops.
      const int used = _supplies->signADNum;
      const bool spent = used == supplydata->param;
      if (const auto look = adButton->Get<Image>()) SetSaturationMaterial(look, spent);
      if (const auto animator = adIcon ? adIcon->Get<Animator>() : Handle<Animator>())
        animator->SetEnabled(!spent);
      SetContent(adRemainText, Game::Localize("ViSupplyView_remainTxt") +
                                   (spent ? "<color=red>" : "<color=#54AC76>") +
                                   std::to_string(supplydata->param - used) + "</color>");
      break;
    }
  }
}

void ViSupplyView_Item::handleEvent(const EventObject& event) {
  if (!event.Is(protos::TryViAdAdSign_C::kId) || !supplydata) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryViAdAdSign_S>();
  // All cells listen for the same reply, so the id picks the one that it concerns.
  if (!reply || reply->viSupplyId != supplydata->ID) return;
  if (supplydata->buyType == static_cast<int>(ViSupplyType::WatchADType) ||
      supplydata->buyType == static_cast<int>(ViSupplyType::ConsumeDiamond))
    RefreshItem();
}

// The server counts the videos; at its cap a tap only says so.
void ViSupplyView_Item::adButtonHandler() {
  PlayNormalUIBtnSound();
  if (_supplies->signADNum == supplydata->param) return Tip::TL("ViSupplyView_watchMaxTip");
  // The supply is asked for only from the success callback; a failed or closed ad does nothing
  // here.
  AdManager::TriggerAD({.successCb = {this, &ViSupplyView_Item::postSupplySever},
                        .failCb = {},
                        .adCloseCb = {},
                        .isShowContinue = true});
}

void ViSupplyView_Item::diamondButtonHandler() {
  PlayNormalUIBtnSound();
  // The price is compared after discount. If 100 comes down to 80 and the player holds 50, the tip
  // is given the missing 30; with 80 or more the request is sent.
  const int cost = Discounts().GetDiscountAfter(CurrencyType::Di, supplydata->param);
  const int held = Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Di);
  if (held >= cost) return postSupplySever();
  // The callback has no owner because it is a free function that uses nothing of this cell.
  Tip::CommonRealDiamondTip(cost - held, {kNoOwner, &CloseTheStaminaPages});
}

void ViSupplyView_Item::payButtonHandler() {
  PlayNormalUIBtnSound();
  // Ignores further taps until the store calls back or SetData runs again.
  if (_isPaying) return;
  _isPaying = true;
  Game::Sdk()->Purchase(supplydata->param, {this, [this] { _isPaying = false; }});
}

// Posts the row's id and does not wait; the reply arrives in handleEvent.
void ViSupplyView_Item::postSupplySever() {
  protos::TryViAdAdSign_C request;
  request.viSupplyId = supplydata->ID;
  NetManager::Post(request);
}

// Removes only the handlers that this cell owns, leaving those of others on the same buttons.
void ViSupplyView_Item::Dispose() {
  for (const Handle<Button>& button : {adButton, diamondButton, payButton}) {
    if (button) button->onClick.RemoveAll(Owner(this));
  }
  UnBindEvent(protos::TryViAdAdSign_C::kId);
}

void ViSupplyView::InitUI() {
  closeBtn = Find<Button>("CloseBtn");
  itemParent = Find("itemParent");
  SetOnClick(closeBtn, {this, &ViSupplyView::OnCloseBtn});
}

// The cells stand for the rows in order; a cell without a row is hidden.
void ViSupplyView::onOpen(const Payload& arg) {
  const auto rows = ShopMall_ViSupply::All();
  // No cells are made here: with two cells and three rows, the third row is not shown.
  for (int i = 0; i < itemParent->ChildCount(); ++i) {
    const Handle<Node> cell = itemParent->Child(i);
    cell->SetActive(i < std::ssize(rows));
    if (i < std::ssize(rows)) cell->GetOrAdd<ViSupplyView_Item>()->SetData(rows.at(i));
  }
  // The type is tested first because the view may be opened with no argument or one of another
  // type; only a true starts the arrows.
  if (arg.Is<bool>() && arg.Get<bool>()) OpenTimer();
}

// The first arrow comes three seconds after opening, then one every seven, each for four.
void ViSupplyView::OpenTimer() {
  CloseTimer();
  _timerId = Timer::OpenOneTimerWithSecond(
      _interval, {this, [this](const Payload&) {
                    Timer::CloseOneTimer(_timerId);
                    _timerId = 0;
                    if (_interval == kFirstArrow) _interval = kArrowShown + kFirstArrow;
                    // Has to come before the arrow is shown: OpenTimer begins with CloseTimer,
                    // which closes any open arrow and would take the new one with it. The arrows
                    // so come at 3, 10 and 17 seconds.
                    OpenTimer();
                    ArrowHelper::Handle_To_UI_Only(kKey, kArrowBinder,
                                                   ArrowSetting::DelayedTimeSetting(kArrowShown));
                  }});
}

void ViSupplyView::CloseTimer() {
  if (_timerId != 0) Timer::CloseOneTimer(_timerId);
  _timerId = 0;
  // Also takes down an arrow still on show, so that none outlives the page.
  if (Game::UI()->IsOpened(kArrowGuide)) CloseView(kArrowGuide);
}

void ViSupplyView::OnCloseBtn() {
  PlayNormalUIBtnSound();
  // Leaves the ad page and the hub as well as this page, whichever of them are open.
  CloseTheStaminaPages();
}

void ViSupplyView::onClose() {
  CloseTimer();
  BaseDialog::onClose();
  for (const Handle<Node>& cell : itemParent->Children()) {
    // Cells hidden for want of a row may never have been given an item, hence the check.
    if (const auto item = cell->Get<ViSupplyView_Item>()) item->Dispose();
  }
}

}  // namespace thornvale
