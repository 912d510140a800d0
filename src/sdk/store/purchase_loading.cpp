/*
 * Opens and closes a blocking view under one key, with a spinner built once in InitUI, played on
 * opening and paused on closing.
 */
#include "sdk/store/purchase_loading.h"

#include "engine/anim/tween.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "PurchaseLoading";
constexpr float kHalfTurnSeconds = 1;
constexpr float kShowAfterSeconds = 0.5f;
constexpr float kGiveUpSeconds = 10;

}  // namespace

void PurchaseLoading::Show() { OpenView(kKey); }

void PurchaseLoading::Hide() { BaseUIView::CloseView(kKey); }

void PurchaseLoading::InitUI() {
  _image = Find("Image");
  if (_spin) _spin->Kill();
  const auto spin = TweenSequence(_image);
  // Two even half turns end where they began, so the loop runs without a jump, one turn in 2
  // seconds.
  spin->Append(TweenRotate(_image, {0, 0, -180}, kHalfTurnSeconds)->SetEase(Ease::Linear));
  spin->Append(TweenRotate(_image, {0, 0, -360}, kHalfTurnSeconds)->SetEase(Ease::Linear));
  _spin = spin->SetLoops(Tween::kForever)->SetAutoKill(false);
}

// The spinner shows only once the wait has lasted a moment.
void PurchaseLoading::onOpen(const Payload&) {
  if (_spin) _spin->Play();
  // Hidden at each opening, since an earlier one may have left it showing; a wait under half a
  // second shows no spinner.
  _image->SetActive(false);
  DelayedCall(kShowAfterSeconds, {this, [this] { _image->SetActive(true); }});
}

void PurchaseLoading::onClose() {
  if (_spin) _spin->Pause();
  BaseBlocker::onClose();
}

Task<> PurchaseLoading::DeleyToClose() {
  co_await Delay(kGiveUpSeconds);
  Hide();
}

}  // namespace thornvale
