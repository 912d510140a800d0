/*
 * Moves a factor between 0 and 1 over time and hands the eased result to the derived class through
 * OnUpdate. Update or FixedUpdate leads to Step, which waits out the delay, advances _factor and
 * lets Wrap fold it back for repeating styles. Sample then eases it, or Finish samples the end and
 * runs the callbacks. Clearing _started makes the next step count the delay afresh.
 */
#include "ui/tween/ui_tweener.h"

#include <numbers>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/widgets/button.h"

namespace thornvale {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInstantSpeed = 1000;
constexpr float kHoldSlowdown = 10000;

float Squared(float value) { return value * value; }

// Four parabolas that meet at 1. After the first rise the curve dips to 0.75, 0.9375 and 0.984375,
// each dip a quarter as deep as the one before.
float Bounce(float x) {
  constexpr float kSteepness = 7.5625f;
  if (x < 0.363636f) return kSteepness * Squared(x);
  if (x < 0.727272f) return kSteepness * Squared(x - 0.545454f) + 0.75f;
  if (x < 0.909090f) return kSteepness * Squared(x - 0.818181f) + 0.9375f;
  return kSteepness * Squared(x - 0.9545454f) + 0.984375f;
}

float Eased(TweenMethod method, float v) {
  switch (method) {
    case TweenMethod::EaseIn:
      return 1 - std::sin(kPi / 2 * (1 - v));
    case TweenMethod::EaseOut:
      return std::sin(kPi / 2 * v);
    case TweenMethod::EaseInOut:
      return v - std::sin(2 * kPi * v) / (2 * kPi);
    case TweenMethod::BounceIn:
      return Bounce(v);
    case TweenMethod::BounceOut:
      return 1 - Bounce(1 - v);
    default:
      return v;
  }
}

// A second pass over the eased value. For EaseInOut, 0.25 lies at -0.5 from the middle, becomes
// -0.75 and ends as 0.125. Linear and bounce values pass unchanged.
float Steepened(TweenMethod method, float v) {
  if (method == TweenMethod::EaseIn) return Squared(v);
  if (method == TweenMethod::EaseOut) return 1 - Squared(1 - v);
  if (method != TweenMethod::EaseInOut) return v;
  const float fromMiddle = 2 * v - 1;
  return std::copysign(1 - Squared(1 - std::abs(fromMiddle)), fromMiddle) * 0.5f + 0.5f;
}

}  // namespace

void EventDelegates::Set(Callback<> callback) {
  Clear();
  Add(std::move(callback));
}

void EventDelegates::Add(Callback<> callback, bool oneShot) {
  if (!callback || std::ranges::count(_entries, callback, &Entry::callback) > 0) return;
  _entries.push_back({std::move(callback), oneShot});
}

void EventDelegates::Remove(const Callback<>& callback) {
  std::erase_if(_entries, [&](const Entry& entry) { return entry.callback == callback; });
  for (Entry& entry : _running) {
    // Blanked rather than erased, because Execute walks this list by index; Add drops the empty
    // entry afterwards.
    if (entry.callback == callback) entry.callback = nullptr;
  }
}

void EventDelegates::Execute() {
  // The list is emptied first, so a one-shot callback can be added again while it runs. Those to
  // keep are put back through Add, which skips any that were added meanwhile.
  _running = std::exchange(_entries, {});
  for (size_t i = 0; i < _running.size(); ++i) Guarded("finish callback", _running[i].callback);
  for (const Entry& entry : std::exchange(_running, {})) {
    if (!entry.oneShot) Add(entry.callback);
  }
}

void UITweener::Awake() {
  if (triggerType == TweentriggerType::_onOpen) {
    const Handle<TweenOpen> driver = GetNode()->GetOrAdd<TweenOpen>();
    driver->InitTween(this);
    if (isPlayerPause) driver->AddPlayerPause();
  }
  if (const auto button = Get<Button>(); button && triggerType == TweentriggerType::_onClick) {
    button->onClick.Add({this, &UITweener::Replay});
  }
  if (isNewLoop) GetNode()->GetOrAdd<TweenLoop>();
}

void UITweener::Start() {
  if (StartsByItself()) {
    StepWithFrame();
  } else if (!_started) {
    SetEnabled(false);
  }
}

void UITweener::OnDisable() {
  _started = false;
  // A tween that waits for its trigger stays off when the node comes back.
  if (!StartsByItself()) SetEnabled(false);
}

bool UITweener::StartsByItself() const {
  return triggerType == TweentriggerType::NON || triggerType == TweentriggerType::_onOpen;
}

void UITweener::Prepare(float seconds, float wait) {
  _started = false;
  _forward = true;
  _factor = 0;
  duration = seconds;
  delay = wait;
  style = TweenStyle::Once;
  animationCurve = {};
  // Callbacks of an earlier use are dropped here, so callers of Begin add theirs afterwards.
  onFinished.Clear();
  SetEnabled(true);
}

void UITweener::Play(bool forward) {
  _forward = forward;
  SetEnabled(true);
  if (!useFixedUpdate) StepWithFrame();
}

void UITweener::Toggle() {
  _forward = _factor <= 0;
  SetEnabled(true);
}

void UITweener::ResetToBeginning(bool) {
  _started = false;
  _factor = 0;
  Sample(0, false);
}

void UITweener::Replay() {
  ResetToBeginning();
  PlayForward();
}

void UITweener::StopTime(float seconds) {
  // An earlier hold would otherwise restore the speed while the new one is still running.
  StopRoutines();
  StartRoutine(Hold(seconds));
}

Task<> UITweener::Hold(float seconds) {
  _slowdown = kHoldSlowdown;
  co_await Delay(seconds);
  _slowdown = 1;
}

float UITweener::amountPerDelta() const {
  const float speed = duration > 0 ? 1 / (duration * _slowdown) : kInstantSpeed;
  return _forward ? speed : -speed;
}

void UITweener::Sample(float factor, bool isFinished) {
  const float eased = Eased(method, Clamp01(factor));
  OnUpdate(animationCurve.Evaluate(steeperCurves ? Steepened(method, eased) : eased), isFinished);
}

void UITweener::Update() {
  if (!useFixedUpdate) StepWithFrame();
}

void UITweener::FixedUpdate() {
  if (useFixedUpdate) Step(Clock::Time(), Clock::kFixedDeltaTime);
}

void UITweener::StepWithFrame() {
  // A tween on fixed update takes the scaled clock even when Start steps it, since _startTime and
  // the later steps must be on the same clock.
  if (ignoreTimeScale && !useFixedUpdate) return Step(Clock::RealTime(), Clock::RealDeltaTime());
  Step(Clock::Time(), Clock::DeltaTime());
}

void UITweener::Step(double now, float elapsed) {
  if (!std::exchange(_started, true)) {
    // The first step sets the start time and adds nothing, so time before the run is not counted.
    _startTime = now + delay;
    elapsed = 0;
  }
  if (now < _startTime) return;

  _factor += duration == 0 ? 1 : amountPerDelta() * elapsed * timeScale;
  Wrap();
  if (style == TweenStyle::Once && (duration == 0 || _factor > 1 || _factor < 0)) return Finish();
  Sample(_factor, false);
}

void UITweener::Wrap() {
  if (style == TweenStyle::Loop && _factor > 1) _factor = glm::fract(_factor);
  if (style == TweenStyle::PingPong && (_factor > 1 || _factor < 0)) {
    // 1.3 becomes 0.7 on the way back, and -0.2 becomes 0.2 on the way forward.
    _factor = _factor > 1 ? 1 - glm::fract(_factor) : glm::fract(-_factor);
    _forward = !_forward;
  }
}

void UITweener::Finish() {
  _factor = Clamp01(_factor);
  Sample(_factor, true);
  // Disabled before the callbacks run, so a callback can play the tween again and it stays on.
  SetEnabled(false);
  if (std::exchange(_finishing, true)) return;
  onFinished.Execute();
  _finishing = false;
}

void TweenOpen::InitTween(Handle<UITweener> tween) {
  _tweens.push_back(tween);
  tween->Replay();
}

void TweenOpen::e_PausePlayer(bool paused) {
  if (!GetNode()->ActiveInTree()) return;
  for (const Handle<UITweener>& tween : _tweens) {
    if (paused) {
      tween->SetEnabled(false);
    } else {
      tween->PlayForward();
    }
  }
}

void TweenOpen::OnEnable() {
  for (const Handle<UITweener>& tween : _tweens) {
    if (tween) tween->Replay();
  }
}

Task<> TweenLoop::Repeat() {
  std::vector<Handle<UITweener>> tweens = GetNode()->GetAll<UITweener>();
  std::erase_if(tweens, [](const Handle<UITweener>& tween) { return !tween->isNewLoop; });
  float period = 0;
  // Delays of 0.5 and 1.5 make all of them replay every 2 seconds; durations do not count.
  for (const Handle<UITweener>& tween : tweens) period += tween->delay;
  while (true) {
    co_await Delay(period);
    for (const Handle<UITweener>& tween : tweens) tween->Replay();
  }
}

// Takes the longest, not the sum: 0.2 + 0.5 and 0 + 0.6 give 0.7. A null node or no match gives 0.
float GetUITweenLifeAniTime(Handle<Node> node, TweentriggerType trigger) {
  if (!node) return 0;
  float seconds = 0;
  for (const Handle<UITweener>& tween : node->GetAll<UITweener>()) {
    if (tween->triggerType == trigger) seconds = std::max(seconds, tween->delay + tween->duration);
  }
  return seconds;
}

}  // namespace thornvale
