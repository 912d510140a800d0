/*
 * Keeps the arguments a hint's gesture opens with and closes it at the next touch message. The
 * derived views call the base onOpen first, since that fills what Args() returns, then start their
 * motion.
 */
#include "guide/manual/manual_guide_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kPressSeconds = 0.45f;
constexpr float kPressed = 0.84f;

}  // namespace

void ManualGuideView::onOpen(const Payload& arg) {
  _args = arg.GetOr<std::shared_ptr<const ManualGuideArguments>>();
  BindEvent(LocalMessageType::TouchScreen, {this, [this] { CloseView(); }});
}

void GestureTweener::InitUI() { _hand = Find("Picture"); }

void GestureTweener::onOpen(const Payload& arg) {
  ManualGuideView::onOpen(arg);
  _hand->SetLocalScale(Vec3(1));
  // One leg takes 0.45 s from scale 1 to 0.84 and the next runs back; the -1 makes it endless, so
  // onClose has to kill it.
  TweenScale(_hand, kPressed, kPressSeconds)
      ->SetEase(Ease::InOutSine)
      ->SetLoops(-1, LoopType::Yoyo);
}

void GestureTweener::onClose() {
  KillTweens(_hand);
  ManualGuideView::onClose();
}

void GestureAnimator::InitUI() { _animator = gameobject->GetInChildren<engine::Animator>(); }

void GestureAnimator::onOpen(const Payload& arg) {
  ManualGuideView::onOpen(arg);
  const auto* args = dynamic_cast<const Arguments*>(Args());
  if (!args || !_animator) return;
  if (!_animator->Play(args->stateName)) _animator->Play(args->clipName);
}

}  // namespace thornvale
