/*
 * Shows the current rebate step with its progress, prize and claim buttons, and closes itself once
 * the rebate is no longer open. Everything on screen is redrawn by RefreshUI, which runs on
 * opening and again on both rebate broadcasts, so a claim needs no redraw of its own. The button
 * handlers check the kind of step and the count before passing the claim to the data module. The
 * help dialog and the background take turns on screen, and a timer may hide the help, so closing
 * has to stop that timer.
 */
#include "activities/rebate/views/rebate_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/rebate_data_module.h"
#include "core/data_manager.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "sdk/ads/ad_manager.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Currency.h"
#include "tables/OperatingCenter.h"
#include "tables/RebatePitcher.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "RebateView";
constexpr float kHelpSeconds = 5;

// The group id at the end, as in "_7" for group 7, lets the help appear once for each group and
// not just once per player.
std::string FirstOpenKey(int groupId) {
  return std::string(EnumName(StorageTag::RebateView_FirstOpenTip)) + "_" + std::to_string(groupId);
}

// This only changes the look: a grey button still takes taps, which is why the handlers check the
// count themselves.
void Grey(Handle<Node> button, bool grey) {
  if (const auto image = button ? button->Get<Image>() : Handle<Image>()) image->SetGrey(grey);
}

}  // namespace

void RebateView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("HelpBtn", {this, [this] { ShowHelp(true); }});
  for (const char* hide : {"HintDialogMask", "HintCloseBtn"}) {
    OnClick(hide, {this, [this] {
                     // The timer is stopped first. Otherwise it would still fire later and could
                     // shut a help dialog that the player has since reopened by hand.
                     if (_hideHelp) _hideHelp->Kill();
                     ShowHelp(false);
                   }});
  }
  OnClick("FreeBtn", {this, &RebateView::OnFree});
  OnClick("ad_btn", {this, &RebateView::OnAd});
  OnClick("BuyBtn", {this, &RebateView::OnBuy});
  OnClick("BuyBtnDiamond", {this, &RebateView::OnDiamond});
}

void RebateView::onOpen(const Payload&) {
  BindEvent(LocalMessageType::AchieveRefreshRebate, {this, &RebateView::RefreshUI});
  BindEvent(LocalMessageType::RefreshRebate, {this, &RebateView::RefreshUI});
  BindEvent(LocalMessageType::ACTIVITY_REMOVE, {this, [this] { CloseView(); }});
  const auto config = _rebate->ConfigRow();
  // Closing here happens before a background exists, a case that onClose allows for.
  if (!config || !_rebate->TableData()) return CloseView();
  _background = AddItem(config->ViewBgPath, Find("bgParent"));
  // Position and scale are set anew after the item is attached, so it sits at the parent's origin
  // in its normal size.
  _background->SetLocalPosition({0, 0, 0});
  _background->SetLocalScale(1);
  RefreshUI();
  SelfSetActive(_background, true);
  // This comes last because showing the help hides the background that was switched on just above,
  // and RefreshUI hides the help dialog.
  ShowHelpOnce();
}

void RebateView::ShowHelpOnce() {
  const std::string key = FirstOpenKey(_rebate->ConfigRow()->GroupId);
  // When the view was brought up by the enter-game popups, the help is skipped without being saved
  // as seen, so it can still appear the next time the player opens the view.
  if (Game::Storage()->UserLoad<bool>(key) || Injected<IEnterGamePopupImpl>()->IsPopped()) return;
  ShowHelp(true);
  _hideHelp = DelayedCall(kHelpSeconds, {this, [this] { ShowHelp(false); }});
  Game::Storage()->UserSave(key, true);
}

void RebateView::ShowHelp(bool shown) {
  SelfSetActive(Find("HintDialog"), shown);
  SelfSetActive(_background, !shown);
}

void RebateView::RefreshUI() {
  const auto row = _rebate->TableData();
  const auto config = _rebate->ConfigRow();
  if (!row || !config) return CloseView();
  const int count = _rebate->RebateCurValue();
  // The count is capped at the threshold, so full means equal to it.
  const bool full = count >= row->Value;
  const bool cost = RebateDataModule::IsCostStep(*row);
  if (row->MoneyValue > 0)
    SetContent(Find("BuyBtn")->FindDeep<Text>("PriceTxt"),
               Game::Localize("btn_rebatebuy_txt", Game::Sdk()->GetSkuPrice(row->MoneyValue)));
  SetContent(Find<Text>("TipViTxt"), std::to_string(count));
  const auto currency = Currency_currency::Get(config->Currency);
  // The config's own icon comes first, then the currency's picture, and an empty path if neither
  // is there.
  LoadSprite(Find<Image>("StartIcon"), !config->CurrencyIcon.empty() ? config->CurrencyIcon
                                       : currency                    ? currency->ImageUrl
                                                                     : "");
  ShowPrize();
  if (const auto slider = Find<Slider>("Slider"))
    slider->SetValue(count == 0 || row->Value <= 0 ? 0 : static_cast<float>(count) / row->Value);
  AddTimerComponent(Find("EndTimeTxt"), Injected<ILimitTimeActivityImp>()->ActivityTimeID(
                                            static_cast<ActivityType>(config->ActivityType), 0));
  SelfSetActive(Find("HintDialog"), false);
  ShowButtons(full, cost);
  SetContent(Find<Text>("TopTxt"), Game::Localize(!full  ? "PigyBank_Hint_1"
                                                  : cost ? "PigyBank_Hint_3"
                                                         : "PigyBank_Hint_2"));
  ShowHelpTexts();
  // Checked at the end, so a refresh that finds the activity over closes the view.
  if (!StillOpen()) CloseView();
}

// RefreshUI has already made sure that the row exists, which is why it is used here without a
// check.
void RebateView::ShowPrize() {
  const auto row = _rebate->TableData();
  const auto icon = Find<Image>("MaxIcon");
  SetContent(Find<Text>("MaxTxt"), "");
  // A blind box takes precedence over the plain reward. If its id does not parse or has no row,
  // the method still returns and the icon stays as it was.
  if (!row->BlindBoxID.empty()) {
    if (const auto box = ActivityBlindbox_Data::Get(TryParseInt(row->BlindBoxID).value_or(0))) {
      LoadSprite(icon, box->Icon);
      TipControlExtension::TipBox(icon->GetNode(), TipDirection::Down, "ui_levelup_Reward",
                                  CovertToMultAssets(box->ShowReward));
    }
    return;
  }
  const auto rewards = CovertToMultAssets(row->Reward);
  if (!rewards.empty()) LoadSprite(icon, rewards.front().type, rewards.front().id);
}

void RebateView::ShowButtons(bool full, bool cost) {
  const auto row = _rebate->TableData();
  for (const char* name : {"FreeBtn", "BuyBtn", "ad_btn"}) Grey(Find(name), !full);
  SelfSetActive(Find("node_buy_first"), !cost);
  SelfSetActive(Find("node_buy_next"), cost);
  SelfSetActive(Find("ad_btn"), row->GetType.find('2') != std::string::npos);
  // The diamond button and its price belong to cost steps, so a free step is finished here.
  if (!cost) return;
  const auto price = CovertToMultAssets(row->DiValue);
  const auto label = Find("BuyBtnDiamond")->FindDeep<Text>("PriceTxt");
  if (price.empty()) return;
  SetContent(label, Game::Localize("huodong_shuiguan_zuanshidakai", price.front().count));
  // A price in Di is written once as it stands and then handed to the discount together with the
  // label and the unformatted text.
  if (price.front().Is(CurrencyType::Di)) {
    Game::Data().ExpendDiscount->currencyDiamondDiscount(
        label, price.front().count,
        Game::LocalizationService()->GetRawString("huodong_shuiguan_zuanshidakai"));
  }
}

void RebateView::ShowHelpTexts() {
  const auto row = _rebate->TableData();
  const auto config = _rebate->ConfigRow();
  SetContent(Find<Text>("TipTle"), Game::Localize(config->Titile));
  SetContent(Find<Text>("HintContentTxt"), Game::Localize(config->DescTitle));
  SetContent(Find<Text>("CurTxt"), Game::Localize(config->CurrentContent));
  SetContent(Find<Text>("TargetTxt"), Game::Localize(config->TargetContent));
  SetContent(Find<Text>("endGetTxt"), Game::Localize(config->EndContent));
  // With 80 counted this reads "80/100"; a count of 120 reads "100/100" because RebateCurValue
  // caps it.
  SetContent(Find<Text>("TipViTxt"),
             std::to_string(_rebate->RebateCurValue()) + "/" + std::to_string(row->Value));
  LoadSprite(Find<Image>("Hint_FromIcon"), config->TipIcon1);
  LoadSprite(Find<Image>("Hint_TargetIcon"), config->TipIcon2);
}

// A rebate whose hub entry is missing counts as closed.
bool RebateView::StillOpen() const {
  const auto config = _rebate->ConfigRow();
  if (!config) return false;
  const auto entry = OperatingCenter_Data::Get(config->ActivityType);
  return entry && _rebate->IsOpen(entry->Params);
}

// True means the claim must stop, and the player has then already been shown why. A missing row
// counts as lacking too.
bool RebateView::LacksCount() {
  const auto row = _rebate->TableData();
  if (row && _rebate->RebateCurValue() >= row->Value) return false;
  Tip::T(Game::Localize(_rebate->ConfigRow() ? _rebate->ConfigRow()->LackTips : ""));
  return true;
}

void RebateView::OnFree() {
  PlayNormalUIBtnSound();
  Game::Sdk()->ViewButtonClick(kKey, "Free_免费按钮", "");
  // LacksCount stands last because it shows a tip: a tap that does not fit the kind of step ends
  // silently. The other claim handlers keep the same order.
  if (!_rebate->TableData() || RebateDataModule::IsCostStep(*_rebate->TableData()) || LacksCount())
    return;
  _rebate->ReqGetFree();
}

void RebateView::OnAd() {
  PlayNormalUIBtnSound();
  Game::Sdk()->ViewButtonClick(kKey, "FreeWithAd_免费看广告按钮", "");
  if (!_rebate->TableData() || RebateDataModule::IsCostStep(*_rebate->TableData()) || LacksCount())
    return;
  // The claim is sent only from the success callback, so an advert that does not succeed uses up
  // nothing.
  AdManager::TriggerAD({.successCb = {this, [this] { _rebate->ReqGetFreeWithAd(); }}});
}

void RebateView::OnBuy() {
  PlayNormalUIBtnSound();
  Game::Sdk()->ViewButtonClick(kKey, "Buy_购买按钮", "");
  if (!_rebate->TableData() || !RebateDataModule::IsCostStep(*_rebate->TableData()) || LacksCount())
    return;
  _rebate->OnPay();
}

// A price in another currency that the player lacks offers that currency; diamonds, the
// common diamond tip.
void RebateView::OnDiamond() {
  if (!_rebate->TableData() || !RebateDataModule::IsCostStep(*_rebate->TableData()) || LacksCount())
    return;
  const auto price = CovertToMultAssets(_rebate->TableData()->DiValue);
  // The balance is checked here only for a currency price; with an empty price or another kind of
  // asset the request goes straight out.
  if (!price.empty() && price.front().type == AssetsType::Currency) {
    const AssetsEntry& cost = price.front();
    if (!Injected<ICurrencyDataModule>()->IsEnough(cost.id, cost.count)) {
      // The tip receives the full price, not the shortfall: a price of 50 with 30 in hand passes
      // 50.
      if (cost.Is(CurrencyType::Di)) return Tip::CommonDiamondTip(cost.count);
      return Tip::CommonCurrencyTip({{static_cast<CurrencyType>(cost.id), cost.count}}, {}, {});
    }
  }
  _rebate->ReqGetFreeWithDiamond();
}

bool RebateView::OnCloseBtn(Callback<> action) {
  _closeAction = std::move(action);
  return true;
}

void RebateView::onClose() {
  // The pending timer would otherwise call ShowHelp on a view whose background has been released.
  if (_hideHelp) _hideHelp->Kill();
  if (_background) ReleaseItem(_background);
  _background = {};
  BasePopup::onClose();
  // Runs after the view has cleaned up, so the next waiting enter-game popup does not open over a
  // half-closed one.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
