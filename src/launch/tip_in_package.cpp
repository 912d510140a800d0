/*
 * Shows popups on one reused panel per class. Present finds or makes the panel, reports the
 * showing to analytics and brings it to the front. The static show functions then put their texts
 * and callbacks on that same panel, so a later call takes over from an earlier one. A button hides
 * the panel before it runs the stored callback. The timed popup also keeps a timer id on the
 * panel, and when that timer ends the panel hides and the game restarts.
 */
#include "launch/tip_in_package.h"

#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/assets/template.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "launch/package_tip.h"
#include "services/platform/sdk_service.h"
#include "ui/ui_service.h"
#include "ui/view_records.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr float kButtonOffset = 190;
constexpr float kButtonHeight = -177;

// A variable template, so TipInPackage and TipCommonInPackage each have their own handle. "Tip"
// and "VersionTip" are both TipInPackage: if "Tip" is shown first, a later "VersionTip" call
// reuses the panel made from the "Tip" template.
template <class Panel>
constinit RunLocal<Handle<Panel>> s_onlyPanel;

// Shows the run's panel of that class, which the first template asked for makes.
template <class Panel>
Handle<Panel> Present(const std::string& kind, bool isCanAutoClose, const std::string& title,
                      const std::string& describe) {
  Handle<Panel>& panel = *s_onlyPanel<Panel>;
  if (!panel) {
    const Handle<Node> original = LoadTemplate("Prefab/UI/_Common/" + kind);
    if (!original) return {};
    // Without a UI service or its toast layer there is nothing to hang the panel on, so the handle
    // stays empty and the next call tries again.
    if (const Handle<Node> layer = Game::UI() ? Game::UI()->ToastNode() : Handle<Node>()) {
      panel = Instantiate(original, layer)->Get<Panel>();
      panel->GetNode()->name = original->name;
      // The way out of a wait that went wrong must take taps while the wait locks the screen.
      PointerDispatcher::Current().AnswerWhileOff(panel->GetNode());
    }
  }
  // The showing is reported even when there was no layer for the panel. A missing template has
  // returned earlier and reports nothing.
  if (const Ref<ISdkService> sdk = Game::Sdk()) {
    AE_Open_View record;
    record.view_key =
        ShortTypeName(typeid(Panel)) + " Title :  " + title + " Describe : " + describe;
    record.view_name = kind;
    record.view_layer = "Tip";
    sdk->AnalyticsTrigger(record);
  }
  if (!panel) return {};
  // The latest show decides: after a call with true and then one with false, HideTip leaves the
  // panel up.
  panel->IsCanAutoClose = isCanAutoClose;
  panel->GetNode()->SetActive(true);
  // A loading screen made since the last show would cover it.
  panel->GetNode()->SetAsLastSibling();
  return panel;
}

void HideIfAllowed(const Handle<InPackagePanel>& panel) {
  if (!panel || !panel->IsCanAutoClose) return;
  Log::Debug("tips log hide tip....");
  panel->GetNode()->SetActive(false);
}

void BringToFront(const Handle<InPackagePanel>& panel) {
  if (panel) panel->GetNode()->SetAsLastSibling();
}

void Replace(const Handle<Text>& label, const std::string& text) {
  if (!text.empty()) label->SetText(text);
}

}  // namespace

void InPackagePanel::Bind(Handle<Button> button, Callback<> action) {
  button->onClick.Add({this, [this, action] {
                         // Hidden before the action runs, because hiding afterwards would close a
                         // popup that the action had just shown on this same panel.
                         GetNode()->SetActive(false);
                         action();
                       }});
}

void TipInPackage::Awake() {
  Bind(mainBtn, {this, [this] {
                   // Stopped before the callback, so that the restart cannot follow the button's
                   // action and a new countdown started by the callback is not stopped by mistake.
                   // When a plain tip has taken over the panel, this is false and the earlier
                   // countdown runs on.
                   if (IsCountingDown()) StopCountdown();
                   _callBack();
                 }});
  if (cancelBtn) Bind(cancelBtn, {this, [this] { _cancelCallBack(); }});
}

void TipInPackage::Start() {
  // With a cancel callback and a cancel button, the two buttons sit at x -190 and 190. Otherwise
  // the main button is centred at 0 and the cancel button, if the template has one, is hidden.
  const bool hasTwo = _cancelCallBack && cancelBtn;
  mainBtn->GetNode()->SetAnchoredPosition({hasTwo ? -kButtonOffset : 0, kButtonHeight});
  if (!cancelBtn) return;
  cancelBtn->GetNode()->SetActive(hasTwo);
  cancelBtn->GetNode()->SetAnchoredPosition({kButtonOffset, kButtonHeight});
}

void TipInPackage::OnDestroy() { Timer::CloseOneTimer(_timerid); }

// Whether the countdown's own texts and button are what the panel shows.
bool TipInPackage::IsCountingDown() const {
  // The timer id alone is not enough: Show disables this component when another tip takes over the
  // panel, while the timer itself keeps running and the id stays set.
  const Handle<TimerComponent> countdown = describe->Get<TimerComponent>();
  return _timerid != 0 && countdown && countdown->Enabled();
}

void TipInPackage::StopCountdown() { Timer::CloseOneTimer(std::exchange(_timerid, 0)); }

void TipInPackage::CloseCountdown() {
  if (const Handle<TipInPackage>& panel = *s_onlyPanel<TipInPackage>) panel->StopCountdown();
}

Handle<TipInPackage> TipInPackage::Show(const std::string& kind, bool isCanAutoClose,
                                        const std::string& title, const std::string& describe) {
  const Handle<TipInPackage> panel = Present<TipInPackage>(kind, isCanAutoClose, title, describe);
  // An earlier countdown runs on, but must not write over the new text.
  if (panel) {
    if (const auto countdown = panel->describe->Get<TimerComponent>()) countdown->SetEnabled(false);
  }
  return panel;
}

void TipInPackage::SetData(const std::string& newTitle, const std::string& text,
                           const std::string& btn, Callback<> callBack) {
  Replace(title, newTitle);
  Replace(describe, text);
  Replace(btnTex, btn);
  _callBack = std::move(callBack);
}

void TipInPackage::ShowTip(const std::string& key, bool isCanAutoClose, const std::string& describe,
                           Callback<> callBack, Callback<> cancelCallBack) {
  ShowTip(key, isCanAutoClose, "", describe, "", std::move(callBack), std::move(cancelCallBack));
}

void TipInPackage::ShowTip(const std::string&, bool isCanAutoClose, const std::string& title,
                           const std::string& describe, const std::string& btn, Callback<> callBack,
                           Callback<> cancelCallBack) {
  const Handle<TipInPackage> panel = Show("Tip", isCanAutoClose, title, describe);
  if (!panel) return;
  panel->SetData(title, describe, btn, std::move(callBack));
  panel->_cancelCallBack = std::move(cancelCallBack);
}

void TipInPackage::ShowVersionTip(const std::string& key, bool isCanAutoClose,
                                  const std::string& describe, Callback<> callBack) {
  ShowVersionTip(key, isCanAutoClose, "", describe, "", std::move(callBack));
}

void TipInPackage::ShowVersionTip(const std::string&, bool isCanAutoClose, const std::string& title,
                                  const std::string& describe, const std::string& btn,
                                  Callback<> callBack) {
  const Handle<TipInPackage> panel = Show("VersionTip", isCanAutoClose, title, describe);
  if (!panel) return;
  panel->SetData(title, describe, btn, std::move(callBack));
  // ShowTip shares this panel, so a cancel action left from an earlier tip is dropped here.
  panel->_cancelCallBack = {};
}

void TipInPackage::ShowTimeTip(int remainsecond, const std::string& key, bool isCanAutoClose,
                               const std::string& describe, Callback<> callBack,
                               Callback<> endTimeCall) {
  ShowTimeTip(remainsecond, key, isCanAutoClose, "", describe, "", std::move(callBack),
              std::move(endTimeCall));
}

void TipInPackage::ShowTimeTip(int time, const std::string&, bool isCanAutoClose,
                               const std::string& title, const std::string& describe,
                               const std::string& btn, Callback<> callBack,
                               Callback<> endtimeCall) {
  const Handle<TipInPackage> panel = Show("VersionTip", isCanAutoClose, title, describe);
  if (!panel) return;
  // The panel remembers one timer id. An earlier timer must be closed before its id is
  // overwritten, or it would still restart the game with no id left to stop it by.
  Timer::CloseOneTimer(panel->_timerid);
  panel->_timerid = 0;
  // Show has already made the panel visible, so with 0 seconds it is hidden again and the end call
  // runs at once. With 1 second the countdown starts and the end call is not used.
  if (time < 1) {
    panel->GetNode()->SetActive(false);
    return endtimeCall();
  }
  // The description is passed as empty so that the label does not get the raw "{0}" pattern. The
  // pattern goes to the countdown component below instead.
  panel->SetData(title, "", btn, std::move(callBack));
  panel->_timerid = Timer::OpenOneTimerWithSecond(static_cast<float>(time),
                                                  {panel.get(), &TipInPackage::OnTimeEnd});
  const Handle<TimerComponent> countdown = TimerComponent::Spawn(panel->describe->GetNode());
  // Show turned off any countdown component already on the label. If it stayed off, IsCountingDown
  // would be false and the main button would leave the timer running.
  countdown->SetEnabled(true);
  countdown->SetTimer(panel->_timerid, describe, 45, 36);
}

void TipInPackage::OnTimeEnd() {
  // The timer has fired, so its id is forgotten and IsCountingDown no longer counts it as running.
  _timerid = 0;
  GetNode()->SetActive(false);
  if (const Ref<ISdkService> sdk = Game::Sdk()) sdk->RestartGame();
}

void TipInPackage::HideTip() { HideIfAllowed(*s_onlyPanel<TipInPackage>); }

void TipInPackage::Withdraw() {
  const Handle<TipInPackage>& panel = *s_onlyPanel<TipInPackage>;
  if (!panel) return;
  // Only the callbacks and the panel are dealt with here. A countdown's timer keeps running until
  // CloseCountdown is called, so a caller that showed a timed tip needs both.
  panel->_callBack = {};
  panel->_cancelCallBack = {};
  panel->GetNode()->SetActive(false);
}
void TipInPackage::SetSibling() { BringToFront(*s_onlyPanel<TipInPackage>); }

void TipCommonInPackage::Awake() {
  Bind(mainBtn, {this, [this] { _tryCallBack(); }});
  Bind(confrimBtn, {this, [this] { _confirmCallBack(); }});
}

void TipCommonInPackage::ShowTip(const std::string&, bool isCanAutoClose, const std::string& title,
                                 const std::string& describe, const std::string& btn,
                                 const std::string& btn2, Callback<> tryCallBack,
                                 Callback<> confirmCallBack) {
  const auto panel = Present<TipCommonInPackage>("TipTwoBtn", isCanAutoClose, title, describe);
  if (!panel) return;
  Replace(panel->title, title);
  Replace(panel->describe, describe);
  Replace(panel->tryBtnTex, btn);
  Replace(panel->confirmBtnTex, btn2);
  panel->_tryCallBack = std::move(tryCallBack);
  panel->_confirmCallBack = std::move(confirmCallBack);
}

void TipCommonInPackage::HideTip() { HideIfAllowed(*s_onlyPanel<TipCommonInPackage>); }
void TipCommonInPackage::SetSibling() { BringToFront(*s_onlyPanel<TipCommonInPackage>); }

// These forward to TipInPackage and so act on its single panel. Hide therefore concerns whichever
// tip was shown last, whoever showed it, and does nothing if that tip may not close by itself.
void PackageTip::Show(const std::string& key, bool canAutoClose, const std::string& describe,
                      Callback<> onButton) {
  TipInPackage::ShowTip(key, canAutoClose, describe, std::move(onButton));
}

void PackageTip::ShowVersion(const std::string& key, bool canAutoClose, const std::string& describe,
                             Callback<> onButton) {
  TipInPackage::ShowVersionTip(key, canAutoClose, describe, std::move(onButton));
}

void PackageTip::Hide() { TipInPackage::HideTip(); }

}  // namespace thornvale
