/*
 * Plays the staged reveal of a reward popup: the title first, then the cells one after another,
 * then the button. PlayRewardAnimation stops the old reveal, hides the parts and starts Reveal,
 * which starts one RevealCell for each reward. All these routines belong to the shared `reveal`,
 * so one StopAll ends them together, and a reveal in one popup also ends that of another.
 */
#include "ui/common/reward_animation.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr float kTitleSeconds = 0.4f;
constexpr float kIconSeconds = 0.3f;
constexpr float kCaptionDelaySeconds = 0.5f;
constexpr float kButtonSeconds = 0.4f;

// The steps of the one reveal that runs.
RunLocal<Routines> reveal;

void Shrink(Handle<Node> node) {
  if (node) node->SetLocalScale(0);
}

void Grow(Handle<Node> node, float seconds) {
  if (node) TweenScale(node, 1.0f, seconds);
}

// The tween has to go first, or it would keep changing the scale after it is set to 1.
void FinishGrowing(Handle<Node> node) {
  if (!node) return;
  KillTweens(node);
  node->SetLocalScale(1);
}

void HideEverything(const RewardAnimationData& data) {
  SelfSetActive(data.tileImage, false);
  Shrink(data.buttonobj);
  for (const RewardItemViewData& cell : data.viewList) {
    SelfSetActive(cell.effectobj, false);
    SelfSetActive(cell.endShowObj2, false);
    Shrink(cell.endShowObj);
    Shrink(cell.iconobj);
  }
}

// The cell is taken by value because the routine goes on after the loop that started it, and it
// needs its own copy across the waits.
Task<> RevealCell(RewardItemViewData cell, float delay, Callback<void(Handle<Node>)> onShown) {
  co_await DelayReal(delay);
  SelfSetActive(cell.effectobj, true);
  if (cell.itemTransform) onShown(cell.itemTransform);
  Grow(cell.iconobj, kIconSeconds);
  SelfSetActive(cell.endShowObj, true);
  Grow(cell.endShowObj, kIconSeconds);
  // A cell without an icon ends here, so its endShowObj2 is not shown by this routine.
  if (!cell.iconobj) co_return;
  co_await DelayReal(kIconSeconds + kCaptionDelaySeconds);
  SelfSetActive(cell.endShowObj2, true);
}

Task<> Reveal(RewardAnimationData data, Callback<void(Handle<Node>)> onShown) {
  co_await Delay(kTitleSeconds);
  SelfSetActive(data.tileImage, true);
  float delay = 0;
  for (const RewardItemViewData& cell : data.viewList) {
    reveal->Start(RevealCell(cell, delay, onShown));
    // Each cell starts as the one before has finished growing. Three cells start at 0, 0.3 and 0.6
    // seconds and the button at 0.9, while the last caption follows at about 1.4.
    delay += kIconSeconds;
  }
  co_await DelayReal(delay);
  Grow(data.buttonobj, kButtonSeconds);
}

}  // namespace

void UIUtil::PlayRewardAnimation(RewardAnimationData data,
                                 Callback<void(Handle<Node>)> updateSnaptPos) {
  // Stopped before anything is hidden, or a waiting step of the old reveal could show a part
  // again.
  reveal->StopAll();
  if (data.tileSpine) {
    data.tileSpine->ClearTracks();
    data.tileSpine->SetToSetupPose();
    data.tileSpine->SetAnimation(0, "reward", false);
  }
  // Has to come before the data is moved into the routine.
  HideEverything(data);
  reveal->Start(Reveal(std::move(data), std::move(updateSnaptPos)));
}

void UIUtil::StopAllAnimations(const RewardAnimationData& data) {
  reveal->StopAll();
  if (data.tileSpine) data.tileSpine->ClearTracks();
  SelfSetActive(data.tileImage, true);
  FinishGrowing(data.buttonobj);
  for (const RewardItemViewData& cell : data.viewList) {
    FinishGrowing(cell.iconobj);
    FinishGrowing(cell.endShowObj);
    for (const auto& part : {cell.iconobj, cell.effectobj, cell.endShowObj2}) {
      SelfSetActive(part, true);
    }
  }
}

}  // namespace thornvale
