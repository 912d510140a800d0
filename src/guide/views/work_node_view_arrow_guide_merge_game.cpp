/*
 * Loops a hand through press, drag and lift to show a move on the merge board. Reset shows the
 * root and starts the Progress routine; Hide, which onClose also calls, stops the tween and the
 * routine.
 */
#include "guide/views/work_node_view_arrow_guide_merge_game.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "ui/view_kit.h"
#include "util/animation_extensions.h"

namespace thornvale {

void WorkNodeView_ArrowGuide_MergeGame::InitUI() {
  _handAnimator = Find<engine::Animator>("Hand");
  _root = Find("Root");
}

void WorkNodeView_ArrowGuide_MergeGame::onClose() {
  BaseToast::onClose();
  Hide();
}

void WorkNodeView_ArrowGuide_MergeGame::Reset(Vec3 originPos, Vec3 targetPos) {
  _root->SetActive(true);
  _loop = StartRoutine(Progress(originPos, targetPos));
}

void WorkNodeView_ArrowGuide_MergeGame::Hide() {
  if (_root) {
    KillTweens(_root);
    _root->SetActive(false);
  }
  // Without this the routine would wake from its wait and play the next step on the hidden hand.
  if (_loop) _loop->Cancel();
  _loop.reset();
}

Task<> WorkNodeView_ArrowGuide_MergeGame::Progress(Vec3 originPos, Vec3 targetPos) {
  while (_root && _handAnimator) {
    _root->SetPosition(originPos);
    _handAnimator->Play(PressAniName, 0.f);
    // Waits out the whole press clip, so that the drag starts only once the finger is down.
    co_await Delay(GetClipLength(_handAnimator, PressAniName));
    _handAnimator->Play(MoveAniName, 0.f);
    TweenLocalMove(_root, targetPos + Offset, _moveTime)->SetEase(Ease::Linear);
    // The same time as the tween, so the lift begins as the slide ends.
    co_await Delay(_moveTime);
    _handAnimator->Play(PutUpAniName, 0.f);
    co_await Delay(GetClipLength(_handAnimator, PutUpAniName));
  }
}

}  // namespace thornvale
