// The energy panel of the top bar: its bars, its recharge countdown, the purchase of energy with
// diamonds, the energy multiple and the red dot.

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "hud/energy_bars.h"
#include "hud/views/hud_main.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/user_multiple_data_module.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/OperatingCenter.h"
#include "tables/Unlock.h"
#include "ui/android_phone_info.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/currency_blank.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"

namespace thornvale {

namespace {

constexpr int kShopEnergyPage = 9;
constexpr int kRedDotUnlockRow = 142;
constexpr float kViTipsSeconds = 3;
constexpr float kHandSeconds = 3;
constexpr float kBubbleSeconds = 5;
constexpr float kHandCheckDelay = 1;
constexpr char kHandClip[] = "YinDao_xiaoshou_clickCenter";
// AddVimultipleOpenShow picks between these two for _enText. With the multiple open the text sits
// 28 units further left than it does alone (x -20 against 8).
constexpr Vec3 kEnTextBesideMultiple{-20, 1.8f, 0};
constexpr Vec3 kEnTextAlone{8, 1.8f, 0};

Ref<UserMultipleDataModuleImpl> Multiples() { return Injected<UserMultipleDataModuleImpl>(); }

// A module that cannot be resolved counts as a closed multiple, so callers need no null check of
// their own before they hide or skip things.
bool MultipleOpen() {
  const auto multiples = Multiples();
  return multiples && multiples->IsMultipleOpen();
}

// Without a user the level is 0, which keeps the red dot off, since RefreshViRedNode asks for at
// least level 2.
int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

// The cast keeps this from being an integer division: 30 of 120 gives 0.25, not 0. A maximum of
// zero or less gives an empty bar instead of a division by zero.
float Fraction(int count, int max) { return max > 0 ? static_cast<float>(count) / max : 0; }

}  // namespace

// Has to run before WireEnergyButtons, which uses the _addVimultiple found here.
void hud_main::FindEnergyWidgets() {
  _enSlider = Find<Slider>("EnSlider");
  _virtualEnSlider = Find<Slider>("VirtualEnSlider");
  _enIcon = Find("EnIcon");
  _enParticle = Find("EnParticle");
  _enText = Find("EnText");
  _viIcon = Find("ViIcon");
  _viRechargeObject = Find("ViRechargeObject");
  _viRechargeTime = Find<Text>("ViRechargeTime");
  _rechargeTimeValueTex = Find<Text>("RechargeTimeValue");
  _viTips = Find("ViTips");
  _buyViText = Find<Text>("buyViButtonText");
  _buyFullViText = Find<Text>("buyFullViButtonText");
  _viRed = Find("ViBackground/Red_Node__");
  _addVimultiple = Find("addVimultiple");
  _addmultipleText = Find<Text>("addmultipleText");
  _multipleTip = Find("right_up/En/ViBackground/TipCommon");
  _hand = Find("ViHand");
  SelfSetActive(_hand, false);
}

// The handlers read the prices and amounts at the moment of the tap, so the two purchase buttons
// rely on OpenViTips having filled those fields first.
void hud_main::WireEnergyButtons() {
  OnClick("buyViButton", {this, [this] {
                            PlayNormalUIBtnSound();
                            commonBuyVi(viNumNeedDiamond, buyviNum);
                            CloseViTips();
                          }});
  OnClick("buyFullViButton", {this, [this] {
                                PlayNormalUIBtnSound();
                                commonBuyVi(fullviNumNeedDiamond, buyfullviNum);
                                CloseViTips();
                              }});
  OnClick("viSupplyButton", {this, [this] {
                               PlayNormalUIBtnSound();
                               CloseViTips();
                               openViSupply();
                             }});
  OnClick("ViBackground", {this, &hud_main::OnEnergyBackgroundTap});
  // The bolt buys energy with diamonds.
  OnClick("EnIcon", {this, &hud_main::OpenViTips});
  SetOnClick(GetOrAddComponent<Button>(Find("Plus")),
             {this, [this] { OpenShop(kShopEnergyPage); }});
  // Both this node and "Plus" are given a Button if they have none, so the template may carry them
  // as plain nodes.
  SetOnClick(GetOrAddComponent<Button>(_addVimultiple), {this, &hud_main::OnMultipleTap});
}

// A loss drops the bar at once and lets the trailing bar slide after it; a gain slides the bar up
// and snaps the trailing bar behind it.
void hud_main::SetEnergyBars(int shown, int previous) {
  // Only a rise is reported, and as the difference: going from 40 to 55 reports 15, while a drop
  // or an unchanged value reports nothing.
  if (shown > previous)
    ReportGain(static_cast<int>(CurrencyType::TurnTablePower), shown - previous);
  // The timings come from values stored on the node, with the defaults given here. The two keys
  // that speak of speed feed durations in seconds, so a larger value makes the slide slower.
  MoveEnergyBars(
      _enSlider, _virtualEnSlider, shown, previous, MaxVigor(),
      {.trailDelay = SerializableData::GetFloat(transform, "VirtualEnSliderDelay", 0),
       .trailSeconds = SerializableData::GetFloat(transform, "VirtualEnSliderMoveSpeed", 0.3f),
       .riseSeconds = SerializableData::GetFloat(transform, "VirtualEnSliderAddMoveSpeed", 0.3f)});
}

// Sets the counter and the trailing bar without the slide that SetEnergyBars plays. The running
// count is stopped and the new maximum put in before the refresh, so that the energy is shown
// against the current maximum and no earlier count goes on over it.
void hud_main::RefreshEnergyCounter(int energy) {
  _enCtl->Stop();
  _enCtl->UpdateMaxValue(MaxVigor());
  if (_virtualEnSlider) _virtualEnSlider->SetValue(Fraction(energy, MaxVigor()));
  _enCtl->Refresh(energy);
}

// An unchanged second returns early and costs no formatting or text update. The stored value is
// also what CloseViTips reads to decide whether the countdown comes back.
void hud_main::SetRechargeTimeValue(int seconds) {
  if (seconds == _rechargeTimeValue) return;
  const std::string shown = ToTimeShowForSecond(seconds);
  if (_viRechargeTime) _viRechargeTime->SetText(shown);
  if (_rechargeTimeValueTex) _rechargeTimeValueTex->SetText(shown);
  _rechargeTimeValue = seconds;
}

void hud_main::OnVigorTimer(int timerId) {
  // Closing comes first because CloseViTips sets the countdown's visibility from
  // _rechargeTimeValue. The next line then overrides that with the state of the timer; in the
  // other order the timer's answer would be lost.
  CloseViTips();
  SelfSetActive(_viRechargeObject, timerId >= 1);
  SelfSetActive(_enParticle, timerId > 0);
}

// Amounts of zero or less play nothing, so the purchase callback can pass on whatever was added.
// The drop starts at the energy icon when there is one.
void hud_main::PlayEnIconAnimation(int amount) {
  if (amount <= 0) return;
  DropSetting drop(CurrencyType::Vi, amount);
  if (_enIcon) drop.From(Vec2(_enIcon->Position()));
  DropHelper::Drop(drop, {});
}

void hud_main::OpenViTips() {
  // The countdown gives way while the purchase panel is open; CloseViTips brings it back if time
  // is left.
  SelfSetActive(_viRechargeObject, false);
  const auto currencies = Game::DataCurrency();
  buyviNum = CommonCfg::Instance().GetInt("hud_main_buyViNum");
  viNumNeedDiamond = currencies->GetSourceDiWithOtherCurrency(CurrencyType::Vi, buyviNum);
  if (_buyViText) _buyViText->SetText(std::to_string(viNumNeedDiamond));
  if (const auto pack = Find<Text>("buyViNumText")) {
    pack->SetText(Game::Localize("hud_buy_energy_pack", buyviNum));
  }
  // Energy above the maximum, as rewards bring, leaves nothing to fill up rather than a price below
  // nothing.
  const int missing = std::max(0, _enCtl->GetMaxValue() - _enCtl->GetCurCount());
  // The price for filling up is worked out from the missing energy, and the amount to buy is then
  // worked back from that price. For a maximum of 100, energy of 70 prices 30, and energy of 130
  // prices 0.
  fullviNumNeedDiamond = currencies->GetSourceDiWithOtherCurrency(CurrencyType::Vi, missing);
  buyfullviNum =
      CurrencyEx::GetDiamondPriceFromOtherCurrency(CurrencyType::Vi, fullviNumNeedDiamond);
  if (_buyFullViText) _buyFullViText->SetText(std::to_string(fullviNumNeedDiamond));
  SelfSetActive(_viTips, true);
  // The delay of an earlier opening may still be running, as CloseViTips does not stop it. Left
  // alone, it would close the newly opened panel too soon.
  if (vitipsTween) vitipsTween->Kill();
  vitipsTween = DelayedCall(kViTipsSeconds, {this, &hud_main::CloseViTips});
  // The back key puts the panel away before it offers to quit.
  BackKeyPanels::Release(_viTipsBackKey);
  // The earlier hold is released first because its id is overwritten here; opening twice in a row
  // would otherwise lose the means to release it.
  _viTipsBackKey = BackKeyPanels::Hold({this, &hud_main::CloseViTips});
}

void hud_main::CloseViTips() {
  // The field is set to 0 as the id is taken out, so closing again, by the delay after a tap for
  // instance, does not release the same hold twice.
  BackKeyPanels::Release(std::exchange(_viTipsBackKey, 0));
  SelfSetActive(_viTips, false);
  SelfSetActive(_viRechargeObject, _rechargeTimeValue > 0);
}

void hud_main::commonBuyVi(int diamonds, int energy) {
  // A bar that is full already has nothing to fill up.
  if (energy <= 0) return CloseViTips();
  // Too few diamonds end the purchase here: the tip is shown, with closing the panel as its
  // callback, and no confirmation opens.
  if (!Game::DataCurrency()->IsEnough(CurrencyType::Di, diamonds)) {
    Tip::CommonDiamondTip(diamonds, {this, &hud_main::CloseViTips});
    return;
  }
  BuyCommonItemViewData buy;
  buy.Title = Game::LocalizationService()->GetRawString("51");
  buy.CurrencyType = CurrencyType::Di;
  buy.Currencies[CurrencyType::Vi] = energy;
  // The conversion waits for the confirmation's button. The energy is captured by value, since
  // reopening the panel can change buyviNum or buyfullviNum in the meantime.
  buy.BtnAction = {
      this, [this, energy] {
        Game::DataCurrency()->ConvertCurrencyUseDi(
            CurrencyType::Vi, energy, false,
            {this, [this](bool, CurrencyType, int added, int) { PlayEnIconAnimation(added); }});
      }};
  BuyCommonMng::ShowBuyCommonItemUI(buy, -1);
}

void hud_main::OnEnergyBackgroundTap() {
  // The tap counts as seen only if the dot was showing. The flag lives in the user data module,
  // not in this view, and keeps RefreshViRedNode from showing the dot for as long as it is set.
  if (_viRed && _viRed->ActiveSelf()) Injected<IUserDataModule>()->mIsClickBtn = true;
  OpenShop(kShopEnergyPage);
}

void hud_main::openViSupply() {
  if (!StoryGateOpen()) return Tip::T(Game::Localize("storyDuplicate_tip"));
  OpenView("OperatingCenterView", OperatingCenterViewData{.uitype = OperatingUIType::OperatingUI,
                                                          .itemtype = OperatingItemType::ADGiftView,
                                                          .uiData = std::string("AdGiftView")});
}

void hud_main::RefreshViRedNode() {
  if (!_viRed || !_enCtl) return;
  const auto users = Injected<IUserDataModule>();
  // The dot needs all three: level 2 or more, no tap on it noted yet, and energy below the
  // maximum. At 99 of 100 it may show, at 100 of 100 it may not.
  SelfSetActive(_viRed, PlayerLevel() >= 2 && !users->mIsClickBtn &&
                            _enCtl->GetCurCount() < _enCtl->GetMaxValue());
}

void hud_main::levelupCheck() {
  const auto row = Unlock_Data::Get(kRedDotUnlockRow);
  // The table's level is a gate on top of the one in RefreshViRedNode. If the row asks for level
  // 5, a level 3 player gets no refresh from here, though other callers can still trigger one. A
  // missing row does nothing.
  if (row && PlayerLevel() >= row->Level) RefreshViRedNode();
}

void hud_main::RegisterAdSignRedNode() {
  const auto row =
      Injected<IOperatingCenterImp>()->GetTableDataSingle(OperatingItemType::AdSignReward);
  if (!row) return;
  // The old callback is removed before the new one is set, so this can be called repeatedly. The
  // callback ignores the node it gets and works the dot out anew from level, tap and energy.
  RedManager::Instance().RemoveCallBack(row->RedConst, RedManager::kNoSid);
  RedManager::Instance().SetRedCallBack(row->RedConst,
                                        {this, [this](const RedNode&) { RefreshViRedNode(); }});
}

void hud_main::RefreshAdGiftData() { Injected<AdGiftInfoBeanModule>()->RequestAllInfo(); }

void hud_main::AddVimultipleOpenShow() {
  try {
    const bool open = MultipleOpen();
    SelfSetActive(_addVimultiple, open);
    // An absent button yields an empty handle here, so the animator step is skipped rather than
    // reached through null.
    if (const auto animator =
            _addVimultiple ? _addVimultiple->Get<Animator>() : Handle<Animator>()) {
      animator->SetEnabled(false);
    }
    SelfSetActive(_multipleTip, false);
    if (_enText) _enText->SetLocalPosition(open ? kEnTextBesideMultiple : kEnTextAlone);
  } catch (const std::exception& e) {
    Log::FirebaseException(e);
  }
}

void hud_main::AddVimultipleShow() {
  try {
    ShowEnergyMultiple(_addVimultiple, _addmultipleText);
  } catch (const std::exception& e) {
    Log::FirebaseException(e);
  }
}

void hud_main::OnMultipleTap() {
  const int multiple = StepEnergyMultiple(_addVimultiple, _addmultipleText);
  // Each tap restarts the timer, so the pulse stops kEnergyPulseSeconds after the last tap, not
  // after the first.
  Timer::CloseOneTimer(s_cacheTimer2);
  s_cacheTimer2 =
      Timer::OpenOneTimerWithSecond(kEnergyPulseSeconds, {this, [this](const Payload&) {
                                                            // The id is cleared once the timer has fired, so
                                                            // that the next tap does not try to close a finished
                                                            // timer.
                                                            s_cacheTimer2 = 0;
                                                            StopEnergyPulse(_addVimultiple);
                                                          }});
  DispatchEvent(LocalMessageType::MultipleChangeRefreshBulidingUnLockTag);
  Game::Sdk()->AnalyticsTrigger(AE_AddMultiple{.Multiple = multiple});
}

void hud_main::RefreshMultiple() {
  try {
    if (!MultipleOpen() || !_multipleTip) return;
    const int higher = Multiples()->GetViFindIsCanCatMultiple();
    if (higher < 1) return;
    // Cleared only when the bubble is really shown. ShowHandTipIfQuiet requires it to be set, so a
    // shown bubble holds back further hints until it is set again.
    isPopupMultiple = false;
    _multipleTip->SetActive(true);
    const auto localization = Game::LocalizationService();
    if (const auto title = _multipleTip->Find<Text>("Bg/TitleRoot/Title")) {
      title->SetText(localization->GetRawString("Collection_rate_2"));
    }
    if (const auto text = _multipleTip->Find<Text>("Bg/DescRoot/Text")) {
      text->SetText(Format(localization->GetRawString("Collection_rate_1"), higher));
    }
    // The inner blocks are rebuilt before "Bg" that contains them, so the background is laid out
    // around the new sizes of the texts.
    for (const char* part : {"Bg/TitleRoot", "Bg/DescRoot", "Bg"}) {
      RebuildLayout(_multipleTip->Find(part));
    }
    Timer::CloseOneTimer(s_cacheTimer);
    s_cacheTimer =
        Timer::OpenOneTimerWithSecond(kBubbleSeconds, {this, [this](const Payload&) {
                                                         s_cacheTimer = 0;
                                                         SelfSetActive(_multipleTip, false);
                                                       }});
  } catch (const std::exception& e) {
    Log::FirebaseException(e);
  }
}

// Shown once per player on a device, when a higher multiple is within reach.
void hud_main::AddVimultipleHandShow(bool showTip) {
  try {
    if (!MultipleOpen()) return;
    const auto user = Injected<IUserDataModule>()->GetSelfUser();
    // The player's id leads the key, so accounts on one device are kept apart: id 42 gives
    // "42AddMultiple".
    const std::string key = (user ? std::to_string(user->Uid) : "") + "AddMultiple";
    const auto storage = Game::Storage();
    if (storage->UserLoad<int>(key, 0) > 0) return;
    storage->UserSave(key, 1);
    if (Multiples()->GetViFindIsCanCatMultiple() >= 1 && _hand) {
      _hand->SetActive(true);
      if (const auto skeleton = _hand->Get<Skeleton>()) skeleton->SetAnimation(0, kHandClip, true);
      // A hide still pending from an earlier showing would cut this one short.
      if (_handTween) _handTween->Kill();
      _handTween = DelayedCall(kHandSeconds, {this, [this] { SelfSetActive(_hand, false); }});
    }
    if (showTip) RefreshMultiple();
  } catch (const std::exception& e) {
    Log::FirebaseException(e);
  }
}

void hud_main::OnHandShowAsked() {
  // The check runs once, after the delay, and does not repeat itself. If something is in the way
  // at that moment, the hint needs another call of this method.
  RegTimerOneWithSecond(kHandCheckDelay, {this, [this](const Payload&) { ShowHandTipIfQuiet(); }});
}

// Waits until no story, guide arrow or popup of the entry covers the bar.
void hud_main::ShowHandTipIfQuiet() {
  const auto ui = Game::UI();
  // Either sign is enough: the flag that the story has finished, or its view not being open. The
  // flag is used up below once the hint has been tried.
  const bool storyOver = storyDialogViewIsFinish || !ui->IsOpened("WorkNodeView_StoryDialogView2");
  const bool noArrow = !ui->IsOpened("WorkNodeView_ArrowGuide2");
  const bool noPopup = !Injected<IEnterGamePopupImpl>()->Popup();
  Log::Debug(Format("hud_main multiple hint: story {0}, arrow {1}, popup {2}, waiting {3}",
                    storyOver, noArrow, noPopup, isPopupMultiple));
  if (!storyOver || !noArrow || !noPopup || !isPopupMultiple) return;
  AddVimultipleHandShow(true);
  storyDialogViewIsFinish = false;
}

}  // namespace thornvale
