#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace thornvale {

// When a tween plays by itself. All but NON and _onOpen wait until they are played.
ENGINE_ENUM(TweentriggerType, NON, _selected, _unSelect, _onClick, _onOpen, _onRefresh, _OnClose,
            _OnShow, _OnHide);
ENGINE_ENUM(TweenMethod, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut);
ENGINE_ENUM(TweenStyle, Once, Loop, PingPong);
ENGINE_ENUM(TweenDirection, Reverse = -1, Toggle, Forward);

// What is called when something has finished. A callback that throws does not stop the others.
class EventDelegates {
 public:
  void Set(Callback<> callback);
  // A callback that is already there is not added again.
  void Add(Callback<> callback, bool oneShot = false);
  void Remove(const Callback<>& callback);
  void Clear() { _entries.clear(); }
  // What the callbacks add meanwhile waits for the next time.
  void Execute();

 private:
  struct Entry {
    Callback<> callback;
    bool oneShot;
  };

  std::vector<Entry> _entries;
  std::vector<Entry> _running;
};

// The base of the components that animate one value of their node; see value_tweens.h. It runs
// while it is enabled.
class UITweener : public Component {
 public:
  TweenMethod method = TweenMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  TweentriggerType triggerType = TweentriggerType::NON;
  bool isNewLoop = false;  // Takes part in its node's TweenLoop.
  bool isPlayerPause = false;
  int triggerGroup = 0;
  int tweenGroup = 0;
  Curve animationCurve;  // Applied after the method.
  bool ignoreTimeScale = true;
  bool steeperCurves = false;
  bool useFixedUpdate = false;
  float delay = 0;
  float duration = 1;
  float timeScale = 1;
  EventDelegates onFinished;

  void Fields(auto& visit) {
    visit("method", method);
    visit("playStyle", style);
    visit("trigger", triggerType);
    visit("isNewLoop", isNewLoop);
    visit("isPlayerPause", isPlayerPause);
    visit("triggerGroup", triggerGroup);
    visit("tweenGroup", tweenGroup);
    visit("curve", animationCurve);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("steeperCurves", steeperCurves);
    visit("useFixedUpdate", useFixedUpdate);
    visit("delay", delay);
    visit("duration", duration);
    visit("timeScale", timeScale);
  }

  // Goes on from where it stands, and takes the first step at once.
  virtual void Play(bool forward = true);
  // Only the tweens that run on the engine's own call back.
  virtual void Play(bool forward, Callback<> /*callback*/) { Play(forward); }
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  // Always to the start value, also after playing in reverse.
  void ResetToBeginning(bool isFactorZero = true);
  void Replay();
  // Stands all but still for that long.
  void StopTime(float seconds);
  void Sample(float factor, bool isFinished);

  float tweenFactor() const { return _factor; }
  void SetTweenFactor(float factor) { _factor = Clamp01(factor); }
  float amountPerDelta() const;
  TweenDirection direction() const {
    return _forward ? TweenDirection::Forward : TweenDirection::Reverse;
  }

  void SetOnFinished(Callback<> callback) { onFinished.Set(std::move(callback)); }
  void AddOnFinished(Callback<> callback) { onFinished.Add(std::move(callback)); }
  void RemoveOnFinished(const Callback<>& callback) { onFinished.Remove(callback); }

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // The node's T of group 0, or a new one, set to play once from the start.
  template <class T>
  static Handle<T> Begin(Handle<Node> node, float duration, float delay = 0) {
    const std::vector<Handle<T>> present = node->GetAll<T>();
    const auto found = std::ranges::find(present, 0, [](auto& tween) { return tween->tweenGroup; });
    const Handle<T> tween = found == present.end() ? node->Add<T>() : *found;
    tween->Prepare(duration, delay);
    return tween;
  }

 protected:
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Update() override;
  void FixedUpdate() override;
  bool StartsByItself() const;
  void Prepare(float seconds, float wait);
  void Step(double now, float elapsed);
  void StepWithFrame();
  void Wrap();
  void Finish();
  Task<> Hold(float seconds);

  bool _started = false;
  bool _forward = true;
  bool _finishing = false;
  double _startTime = 0;
  float _factor = 0;
  float _slowdown = 1;
};

// Replays its node's opening tween whenever it is enabled.
class TweenOpen : public Component {
 public:
  void InitTween(Handle<UITweener> tween);
  void AddPlayerPause() { isPausePlayer = true; }
  void e_PausePlayer(bool paused);

  bool isPausePlayer = false;

 protected:
  void OnEnable() override;

 private:
  std::vector<Handle<UITweener>> _tweens;
};

// Replays the `isNewLoop` tweens of its node, as often as their delays add up to.
class TweenLoop : public Component {
 protected:
  void OnEnable() override { StartRoutine(Repeat()); }
  void OnDisable() override { StopRoutines(); }

 private:
  Task<> Repeat();
};

// How long the tweens of that trigger on this very node take.
float GetUITweenLifeAniTime(Handle<Node> node, TweentriggerType trigger);

}  // namespace thornvale
