/*
 * Runs the one hover tip that all controls share: the pooled view, its owner, its timer and the
 * frame it opened in sit in a single record. LoadTip fills that record. Touches, releases, the
 * timer and disabling lead to DisposeTip, which empties the record through CloseTip and then runs
 * the callbacks.
 */
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_kinds.h"

#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/tips/tip_common_view.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kTipPath[] = "Prefab/UI/_Common/Tips/TipCommon";

struct SharedTip {
  Handle<TipCommonView> view;
  // The control that opened the tip, whose close callback is owed when it closes.
  Handle<TipControl> owner;
  Ref<Tween> autoClose;
  int64_t openedInFrame = 0;
};
constinit RunLocal<SharedTip> shared;

}  // namespace

void TipControl::SetTip(TipData tipData) {
  _tipData = std::move(tipData);
  _isUse = true;
  DisposeTip();
  UnBindEvent(LocalMessageType::OnTapUGUIEvent);
  BindEvent(LocalMessageType::OnTapUGUIEvent, {this, &TipControl::OnTouch});
}

void TipControl::OnTouch() {
  // The press that opened a tip is also announced as a touch.
  if (shared->openedInFrame != Clock::FrameCount()) DisposeTip();
}

void TipControl::LoadTip() {
  if (!_tipData) return;
  TipKinds::Instance().CloseAll();
  // The old view has to go before the record is overwritten below, or the handle needed to unspawn
  // it would be lost.
  if (shared->view) DisposeTip();
  _tipData->ShowCallBack();

  PlayUISound("1064");
  const Handle<Node> node = UIPool::Spawn(kTipPath, kTipPath, Game::UI()->ToastNode());
  node->SetLocalScale(1);
  node->SetActive(true);
  shared->view = node->GetOrAdd<TipCommonView>();
  shared->owner = Handle<TipControl>(this);
  shared->openedInFrame = Clock::FrameCount();
  shared->view->SetData(*_tipData, GetNode());
}

void TipControl::DisposeTip() {
  const bool wasShown = static_cast<bool>(shared->view);
  // The touch that closes the tip may be the press on its go-to button, whose click never comes.
  const Callback<> pendingGoTo = wasShown ? shared->view->OnSkip() : Callback<>();
  // CloseTip clears the view, so the shown state and the go-to action are read before it. The
  // callbacks run after it, so they find no tip showing and can open another.
  CloseTip();
  if (wasShown && _tipData) _tipData->CloseCallBack();
  pendingGoTo();
}

// Each field is emptied before its old value is used, so a repeated call, or one with no tip open,
// does nothing.
void TipControl::CloseTip() {
  shared->owner = {};
  if (const auto view = std::exchange(shared->view, {})) UIPool::UnSpawn(view->GetNode());
  if (const auto timer = std::exchange(shared->autoClose, {})) timer->Kill();
}

bool TipControl::DisposeShownTip() {
  if (!shared->view) return false;
  if (const Handle<TipControl> owner = shared->owner) {
    owner->DisposeTip();
  } else {
    CloseTip();
  }
  return true;
}

void TipControl::FunClick() {
  Game::Guide()->Next();
  LoadTip();
  if (!Game::Guide()->HasGoingGuide()) StartAutoClose();
}

void TipControl::Show(float duration) {
  if (duration <= 0) return;
  // The fraction is cut off, so 2.9 gives 2. The value stays and also times later clicks on this
  // control.
  _disposeTime = static_cast<int>(duration);
  LoadTip();
  StartAutoClose();
}

void TipControl::StartAutoClose() {
  // The timer sits in the shared record so that whichever control closes the tip also kills it;
  // left running, it could close a later tip.
  shared->autoClose = DelayedCall(_disposeTime, {this, &TipControl::DisposeTip}, false);
}

void TipControl::OnPointerClick(PointerEvent&) {
  if (OpensOn(TipTrigger::Click)) FunClick();
}

void TipControl::OnPointerDown(PointerEvent&) {
  if (OpensOn(TipTrigger::Pressed)) LoadTip();
}

void TipControl::OnPointerUp(PointerEvent&) {
  if (OpensOn(TipTrigger::Pressed)) DisposeTip();
}

void TipControl::OnDisable() {
  DisposeTip();
  UnBindEvent(LocalMessageType::OnTapUGUIEvent);
}

}  // namespace thornvale
