#pragma once

#include <functional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/task.h"

namespace engine {

class Node;

// Restart begins each pass anew, Yoyo plays every other pass backwards, and Incremental goes on
// from where the last pass ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A change over time. It plays from the next animation step after it is made, need not be kept,
// and is killed when it completes or when its target is destroyed:
//
//   TweenScale(icon, 1.4f, 0.1f)->SetEase(Ease::OutBack)->OnComplete({this, &View::Close});
//   co_await TweenFade(group, 0, 0.3f)->Finished();
//
// The start value is read when it starts, after its delay. The ease is OutQuad unless set.
class Tween : public RefCounted {
 public:
  static constexpr int kForever = -1;

  Ref<Tween> SetEase(Curve ease);
  Ref<Tween> SetDelay(float seconds);
  Ref<Tween> SetLoops(int passes, LoopType type = LoopType::Restart);
  // Runs on real time, whatever the game's time scale.
  Ref<Tween> SetUnscaled(bool unscaled = true);
  Ref<Tween> SetSpeed(float speed);
  // The end value is added to the start value.
  Ref<Tween> SetRelative();
  // Jumps to the given value now and goes from there to the present one.
  Ref<Tween> From();
  // What KillTweens finds it by, and whose destruction kills it.
  Ref<Tween> SetTarget(Owner target);
  // Off, it stays after completing and can be restarted or played backwards.
  Ref<Tween> SetAutoKill(bool autoKill);
  // A number that its maker tells it by; 0 unless set.
  Ref<Tween> SetId(int id);
  int Id() const { return _id; }

  Ref<Tween> OnStart(Callback<> callback);
  Ref<Tween> OnUpdate(Callback<> callback);
  Ref<Tween> OnPassComplete(Callback<> callback);
  Ref<Tween> OnComplete(Callback<> callback);
  // However it ends; after OnComplete when it completes.
  Ref<Tween> OnKill(Callback<> callback);
  // Ends when the tween completes or is killed.
  Task<> Finished();

  Ref<Tween> Play();
  Ref<Tween> Pause();
  void PlayForward();
  void PlayBackwards();
  void Restart();
  // Back to the start values, paused.
  void Rewind();
  // Jumps to the end and runs the callbacks; one that loops forever is left alone.
  void Complete();
  void Kill(bool complete = false);

  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return !_killed && !_paused; }
  bool IsComplete() const { return _complete; }
  // All passes, without the delay.
  double Duration() const;
  double Elapsed() const { return _position; }

 protected:
  Tween(Owner target, double seconds, Ease ease);

  // Reads the start value.
  virtual void Begin() {}
  // Shows eased progress: 0 is the start value, 1 the end value.
  virtual void Apply(float progress) = 0;
  // Before a pass that starts over.
  virtual void StartOver();
  virtual void KillParts() {}
  // Lets go of everything it holds.
  virtual void Release();
  virtual bool IsOrphaned() const { return !_target.IsAlive(); }

  double _seconds;
  int _passes = 1;
  bool _relative = false;
  bool _reversed = false;

 private:
  friend class Sequence;
  friend class TweenRunner;

  void Advance();
  void Seek(double position);
  void ShowPass(int pass, double share);
  void ReturnToStart();
  void EnsureBegun();
  void WakeWaiters();
  Ref<Tween> Store(Callback<>& slot, Callback<> callback);
  static void Notify(const Callback<>& callback);

  Owner _target;
  Curve _ease;
  LoopType _loopType = LoopType::Restart;
  Callback<> _onStart, _onUpdate, _onPassComplete, _onComplete, _onKill;
  std::vector<CompletionSource<>> _waiters;
  double _delay = 0;
  double _waited = 0;
  double _position = 0;
  float _speed = 1;
  int _pass = 0;
  int _id = 0;
  int _jumps = 0;  // Counts seeks, so that a step notices one made by its own callbacks.
  bool _unscaled = false;
  bool _autoKill = true;
  bool _begun = false;
  bool _started = false;
  bool _paused = false;
  bool _backwards = false;
  bool _complete = false;
  bool _killed = false;
  bool _nested = false;
};

// Tweens, waits and calls on one time line. It takes over the tweens that it is given, and skips
// those whose target is gone.
//
//   TweenSequence()->Append(TweenMove(coin, top, 0.3f))->Join(TweenScale(coin, 2, 0.3f))
//       ->AppendInterval(0.5f)->AppendCallback({this, &View::Arrive});
class Sequence : public Tween {
 public:
  explicit Sequence(Owner target) : Tween(std::move(target), 0, Ease::Linear) {}

  Ref<Sequence> Append(Ref<Tween> tween);
  // Starts together with the step appended last.
  Ref<Sequence> Join(Ref<Tween> tween);
  Ref<Sequence> Insert(double at, Ref<Tween> tween);
  Ref<Sequence> AppendInterval(double seconds);
  Ref<Sequence> AppendCallback(Callback<> callback);
  Ref<Sequence> InsertCallback(double at, Callback<> callback);

 private:
  struct Step {
    double at;
    Ref<Tween> tween;
  };

  void Apply(float progress) override;
  void StartOver() override;
  void KillParts() override;
  void Release() override;
  bool IsOrphaned() const override;

  std::vector<Step> _steps;  // By starting time.
  double _lastAppended = 0;
};

Ref<Sequence> TweenSequence(Owner target = {});
// On real time unless told otherwise.
Ref<Tween> DelayedCall(float seconds, Callback<> callback, bool unscaled = true);

// Kills the tweens made for this very node, component or object, other than those in sequences.
void KillTweens(const Owner& target, bool complete = false);
// Holds the same tweens where they are, or lets them play on from there.
void PauseTweens(const Owner& target, bool paused);
bool IsTweening(const Owner& target);
void KillAllTweens();
// For the frame loop.
void UpdateTweens();

Ref<Tween> TweenValue(float from, float to, float seconds, Callback<void(float)> set);
Ref<Tween> TweenValue(Vec2 from, Vec2 to, float seconds, Callback<void(Vec2)> set);
Ref<Tween> TweenValue(Vec3 from, Vec3 to, float seconds, Callback<void(Vec3)> set);
Ref<Tween> TweenValue(Color from, Color to, float seconds, Callback<void(Color)> set);

// In the world, in the parent's space, and from the anchors.
Ref<Tween> TweenMove(Handle<Node> node, Vec3 to, float seconds);
Ref<Tween> TweenMoveX(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenMoveY(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenLocalMove(Handle<Node> node, Vec3 to, float seconds);
Ref<Tween> TweenLocalMoveX(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenLocalMoveY(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenAnchoredMove(Handle<Node> node, Vec2 to, float seconds);
Ref<Tween> TweenAnchoredMoveX(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenAnchoredMoveY(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenSizeDelta(Handle<Node> node, Vec2 to, float seconds);

Ref<Tween> TweenScale(Handle<Node> node, Vec3 to, float seconds);
Ref<Tween> TweenScale(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenScaleX(Handle<Node> node, float to, float seconds);
Ref<Tween> TweenScaleY(Handle<Node> node, float to, float seconds);
// To these local angles as they stand: from 0 to 720 is two turns.
Ref<Tween> TweenRotate(Handle<Node> node, Vec3 to, float seconds);
// To these local angles the short way round on each axis, from wherever it stands as it starts:
// from 10 to 350 turns 20 degrees back through 0.
Ref<Tween> TweenRotateShortest(Handle<Node> node, Vec3 to, float seconds);

// In `hops` arcs of that height.
Ref<Tween> TweenJump(Handle<Node> node, Vec3 to, float height, int hops, float seconds);
Ref<Tween> TweenLocalJump(Handle<Node> node, Vec3 to, float height, int hops, float seconds);

// From where it is through the points, at an even pace.
enum class PathShape { Straight, Smooth };
Ref<Tween> TweenPath(Handle<Node> node, std::vector<Vec3> points, float seconds,
                     PathShape shape = PathShape::Straight);
Ref<Tween> TweenLocalPath(Handle<Node> node, std::vector<Vec3> points, float seconds,
                          PathShape shape = PathShape::Straight);

// These die down and end where they began. A punch swings along one direction and a shake at
// random; `rate` is swings a second.
Ref<Tween> TweenPunchPosition(Handle<Node> node, Vec3 punch, float seconds, int rate = 10);
Ref<Tween> TweenPunchScale(Handle<Node> node, Vec3 punch, float seconds, int rate = 10);
Ref<Tween> TweenPunchRotation(Handle<Node> node, Vec3 punch, float seconds, int rate = 10);
Ref<Tween> TweenShakePosition(Handle<Node> node, Vec3 strength, float seconds, int rate = 10);
Ref<Tween> TweenShakeScale(Handle<Node> node, Vec3 strength, float seconds, int rate = 10);
Ref<Tween> TweenShakeRotation(Handle<Node> node, Vec3 strength, float seconds, int rate = 10);
// A shake of `vibrato` swings in all, however long it lasts. Each swing may turn up to
// `randomness` degrees off the straight way back; with `fadeOut` each is weaker than the last,
// without it all swing at full strength.
struct ShakeStyle {
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};
Ref<Tween> TweenShakeRotation(Handle<Node> node, Vec3 strength, float seconds, ShakeStyle style);
Ref<Tween> TweenShakeScale(Handle<Node> node, Vec3 strength, float seconds, ShakeStyle style);

// Any value of up to four numbers. `get` and `set` are called only while the target lives.
Ref<Tween> TweenProperty(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set,
                         Vec4 to, float seconds);

// Of a component with a `color`, such as an image, a text or a sprite renderer.
template <class T>
Ref<Tween> TweenColor(Handle<T> target, Color to, float seconds) {
  const auto get = [target] {
    const Color& color = target->color;
    return Vec4(color.r, color.g, color.b, color.a);
  };
  const auto set = [target](Vec4 v) { target->color = {v.r, v.g, v.b, v.a}; };
  return TweenProperty(target, get, set, {to.r, to.g, to.b, to.a}, seconds);
}

// Of a float member: `TweenField(camera, &Camera::orthographicSize, 8, 0.5f)`.
template <class T, class Base>
Ref<Tween> TweenField(Handle<T> target, float Base::* field, float to, float seconds) {
  return TweenProperty(
      target, [=] { return Vec4((*target).*field); }, [=](Vec4 v) { (*target).*field = v.x; },
      Vec4(to), seconds);
}

// Of a component with a `color`, or with an `alpha` such as a canvas group.
template <class T>
Ref<Tween> TweenFade(Handle<T> target, float to, float seconds) {
  if constexpr (requires { target->alpha; }) {
    return TweenField(target, &T::alpha, to, seconds);
  } else {
    return TweenProperty(
        target, [=] { return Vec4(target->color.a); }, [=](Vec4 v) { target->color.a = v.x; },
        Vec4(to), seconds);
  }
}

class Slider;

// Of a slider's value, without telling its listeners: `TweenSliderValue(bar, 0, 1, 0.2f)`.
Ref<Tween> TweenSliderValue(Handle<Slider> slider, float from, float to, float seconds);

}  // namespace engine
