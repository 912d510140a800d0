/*
 * Moves a displayed number to a new value in timed steps. SetCount either writes the number at
 * once or starts CountBy, which advances mCurCount towards mTargetCount and shows every step. As
 * mCurCount is the number reached so far, a new count goes on from there. The running routine is
 * stopped before another starts, so two never write to the label together.
 */
#include "ui/common/currency_blank.h"

#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/entities/entity_service_extension.h"
#include "ui/tween/ui_tweener.h"

namespace thornvale {
namespace {

constexpr float MinDeltaTime = 0.01f;
constexpr char REWARD_EFFECT[] = "Prefab/Effect/ui_huode";
constexpr float kEffectSeconds = 2;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

void CurrencyBlank::Init(int count, int maxValue, bool showsIconEffect) {
  _maxValue = maxValue;
  currencyIconIsShowEffect = showsIconEffect;
  // Forced, because the count may equal the old one while the label still lacks the new maximum.
  SetCount(count, false, true);
}

void CurrencyBlank::SetCount(int count, bool anim, bool force) {
  if (anim && count > mCurCount) PlayRiseEffect();
  // While counting, an equal number is merely one passed on the way, so the routine still has to
  // be stopped.
  if (!_counting && count == mCurCount && !force) return;
  StopCounting();
  mTargetCount = count;
  if (!anim || !IsRunning() || count == mCurCount) return ShowCount(mCurCount = count);

  deltaTime = std::max(deltaTime, MinDeltaTime);
  const int steps = std::max(static_cast<int>(maxProcessTime / deltaTime), 1);
  // Rounded up so that the steps suffice. With the defaults there are 10: from 0 to 95 the step is
  // 10, and the last one is cut to 5.
  const int step = CeilToInt(std::abs(static_cast<double>(count) - mCurCount) / steps);
  Pulse();
  _counting = true;
  StartRoutine(CountBy(count > mCurCount ? step : -step));
}

Task<> CurrencyBlank::CountBy(int step) {
  while (!forceBreak && mCurCount != mTargetCount) {
    const int left = mTargetCount - mCurCount;
    // Limits the step to what is left, in either direction, so the loop meets its target exactly.
    mCurCount += step > 0 ? std::min(step, left) : std::max(step, left);
    ShowCount(mCurCount);
    co_await Delay(deltaTime);
  }
  // Taken once and reset, so it does not carry over to the next count.
  if (const int real = std::exchange(_realTargetCount, 0); real > 0) ShowCount(mCurCount = real);
  _counting = false;
}

// The next count starts from the number shown here: one from the number before would first jump
// back to a figure that is no longer true.
void CurrencyBlank::Refresh(int count) {
  StopCounting();
  ShowCount(mTargetCount = mCurCount = count);
  forceBreak = true;
}

void CurrencyBlank::Stop() {
  forceBreak = false;
  StopCounting();
}

void CurrencyBlank::StopCounting() {
  StopRoutines();
  _counting = false;
}

// Hiding ends the routine, which must not leave a number from halfway.
void CurrencyBlank::OnDisable() {
  if (std::exchange(_counting, false)) ShowCount(mCurCount = mTargetCount);
}

void CurrencyBlank::PlayRiseEffect() {
  if (const Handle<UITweener> tweener = Get<UITweener>()) {
    tweener->SetEnabled(true);
    tweener->PlayForward();
  }
  if (currencyIcon && currencyIconIsShowEffect) {
    ShowParticleEntity(REWARD_EFFECT, currencyIcon, {0, 0, 0}, kEffectSeconds);
  }
}

void CurrencyBlank::Pulse() {
  if (!countTxt || countScaleEffect == 1) return;
  if (countSequence) countSequence->Kill();
  const Handle<Node> label = countTxt->GetNode();
  // A pulse cut off midway would otherwise be the start of the next. Two yoyo loops go up and back
  // in 0.3 seconds.
  label->SetLocalScale(1);
  countSequence = TweenScale(label, countScaleEffect, kPulseSeconds)->SetLoops(2, LoopType::Yoyo);
  if (!textEffectBg) return;
  KillTweens(textEffectBg);
  textEffectBg->SetAlpha(0.5f);
  TweenFade(textEffectBg, 0, 1);
}

void CurrencyBlank::ShowCount(int count) {
  if (!countTxt) return;
  // Negative counts show as 0, though mCurCount keeps them. A count of 7 reads "7/10" with a
  // maximum of 10, and "7" with none.
  const int shown = std::max(count, 0);
  countTxt->SetText(_maxValue >= 1 ? Format("{0}/{1}", shown, _maxValue) : std::to_string(shown));
}

}  // namespace thornvale
