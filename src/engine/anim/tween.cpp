/*
 * Advances tweens frame by frame, alone or in sequences. The constructor registers a tween with
 * the runner, whose Update calls Advance. Advance turns frame time into a position, Seek turns
 * that into passes and callbacks, and ShowPass hands eased progress to Apply. A Sequence is a
 * tween whose Apply seeks its steps, which the runner drops once they are nested. Callbacks may
 * seek or kill the very tween that runs them, so `_jumps` tells a Seek under way that it is out of
 * date.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

// Frame times that add up to a duration must reach it, whatever their rounding.
constexpr double kTimeSlack = 1e-6;

// Changes nothing: it is there for its callbacks.
class Wait : public Tween {
 public:
  explicit Wait(float seconds) : Tween({}, seconds, Ease::Linear) {}

 private:
  void Apply(float) override {}
};

}  // namespace

// The tweens that are not part of a sequence.
class TweenRunner {
 public:
  // Drops what the tweens hold without running OnKill or waking waiters. Without Release, a
  // callback that holds a Ref to its own tween would keep it alive.
  ~TweenRunner() {
    for (const auto& tween : std::exchange(_tweens, {})) {
      tween->_killed = true;
      tween->Release();
    }
  }

  void Add(Tween* tween) { _tweens.emplace_back(tween); }

  void Update() {
    // Over a copy, because callbacks may make tweens, which grow the list; those wait for the next
    // call. IsFree is asked for each in turn, as an earlier one may have killed or nested it.
    for (const auto& tween : std::vector(_tweens)) {
      if (IsFree(tween) && !Guarded("a tween", [&] { tween->Advance(); })) tween->Kill();
    }
    std::erase_if(_tweens, [](const auto& tween) { return !IsFree(tween); });
  }

  std::vector<Ref<Tween>> Of(const Owner& target) const {
    std::vector<Ref<Tween>> found;
    // Otherwise an empty owner would match the tweens made without a target, such as delayed
    // calls.
    if (target == Owner()) return found;
    for (const auto& tween : _tweens) {
      if (IsFree(tween) && tween->_target == target) found.push_back(tween);
    }
    return found;
  }

  void KillAll() {
    for (const auto& tween : std::vector(_tweens)) tween->Kill();
  }

 private:
  static bool IsFree(const Ref<Tween>& tween) { return !tween->_killed && !tween->_nested; }

  std::vector<Ref<Tween>> _tweens;
};

namespace {
RunLocal<TweenRunner> runner;
}

Tween::Tween(Owner target, double seconds, Ease ease)
    : _seconds(std::max(0.0, seconds)), _target(std::move(target)), _ease(ease) {
  runner->Add(this);
}

Ref<Tween> Tween::SetEase(Curve ease) {
  _ease = std::move(ease);
  return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
  _delay = std::max(0.f, seconds);
  return this;
}

Ref<Tween> Tween::SetLoops(int passes, LoopType type) {
  _passes = passes < 0 ? kForever : std::max(1, passes);
  _loopType = type;
  return this;
}

Ref<Tween> Tween::SetUnscaled(bool unscaled) {
  _unscaled = unscaled;
  return this;
}

Ref<Tween> Tween::SetSpeed(float speed) {
  _speed = std::max(0.f, speed);
  return this;
}

Ref<Tween> Tween::SetRelative() {
  _relative = true;
  return this;
}

Ref<Tween> Tween::From() {
  _reversed = true;
  if (!_killed && !IsOrphaned()) {
    // Reads the start value now rather than after the delay; Seek will not read it again.
    EnsureBegun();
    Apply(0);
  }
  return this;
}

Ref<Tween> Tween::SetId(int id) {
  _id = id;
  return this;
}

Ref<Tween> Tween::SetTarget(Owner target) {
  _target = std::move(target);
  return this;
}

Ref<Tween> Tween::SetAutoKill(bool autoKill) {
  _autoKill = autoKill;
  return this;
}

Ref<Tween> Tween::OnStart(Callback<> callback) { return Store(_onStart, std::move(callback)); }
Ref<Tween> Tween::OnUpdate(Callback<> callback) { return Store(_onUpdate, std::move(callback)); }
Ref<Tween> Tween::OnPassComplete(Callback<> callback) {
  return Store(_onPassComplete, std::move(callback));
}
Ref<Tween> Tween::OnComplete(Callback<> callback) {
  return Store(_onComplete, std::move(callback));
}
Ref<Tween> Tween::OnKill(Callback<> callback) { return Store(_onKill, std::move(callback)); }

Ref<Tween> Tween::Store(Callback<>& slot, Callback<> callback) {
  if (!_killed) slot = callback.EndingWithSpan();
  return this;
}

Task<> Tween::Finished() {
  return _killed || _complete ? Task<>() : _waiters.emplace_back().task();
}

Ref<Tween> Tween::Play() {
  _paused = _complete && !_backwards;
  return this;
}

Ref<Tween> Tween::Pause() {
  _paused = true;
  return this;
}

void Tween::PlayForward() {
  _backwards = false;
  Play();
}

void Tween::PlayBackwards() {
  _backwards = true;
  Play();
}

void Tween::Restart() {
  Rewind();
  PlayForward();
}

void Tween::Rewind() {
  ReturnToStart();
  _waited = 0;
  _paused = true;
}

void Tween::Complete() {
  if (_passes != kForever && !_complete) Seek(Duration());
}

void Tween::Kill(bool complete) {
  const Ref<Tween> keep(this);
  if (complete) Complete();
  // Complete may have killed it already, by auto-kill. Setting the flag before the callbacks makes
  // a Kill from within them return at once, and the new jump count stops a Seek under way.
  if (_killed) return;
  _killed = true;
  ++_jumps;
  KillParts();
  Notify(_onKill);
  WakeWaiters();
  Release();
}

double Tween::Duration() const {
  return _passes == kForever ? std::numeric_limits<double>::infinity() : _seconds * _passes;
}

void Tween::Release() {
  _onStart = _onUpdate = _onPassComplete = _onComplete = _onKill = {};
  _target = {};
}

void Tween::Advance() {
  // Before the pause test, so that a paused tween goes too when its target does.
  if (IsOrphaned()) return Kill();
  if (_paused) return;
  double step = (_unscaled ? Clock::RealDeltaTime() : Clock::DeltaTime()) * _speed;
  if (_backwards) {
    Seek(std::max(0.0, _position - step));
    if (_backwards && _position <= 0) _paused = true;
    return;
  }
  if (!_started) {
    _waited += step;
    if (_waited + kTimeSlack < _delay) return;
    // What runs over the delay counts as play: a delay of 0.5 with 0.52 waited starts 0.02 in.
    step = std::max(0.0, _waited - _delay);
  }
  Seek(_position + step);
}

// Any callback may kill or restart the tween, which ends this step.
void Tween::Seek(double position) {
  if (_killed || IsOrphaned()) return;
  const Ref<Tween> keep(this);
  const auto interrupted = [this, jumps = ++_jumps] { return _jumps != jumps || IsOrphaned(); };
  if (!std::exchange(_started, true)) Notify(_onStart);
  if (interrupted()) return;
  EnsureBegun();

  const bool atEnd = position + kTimeSlack >= Duration();
  _position = atEnd ? Duration() : position;
  const double passes = _seconds > 0 ? _position / _seconds : 0;
  // The end belongs to the last pass: three passes of 2 seconds at 6 give pass 2 with a full
  // share, not the start of pass 3.
  const int pass = atEnd ? _passes - 1 : TruncateToInt(passes);
  // A long step ends each pass that it skips. From pass 0 to second 5 of 2-second passes, passes 0
  // and 1 end with their callbacks, then pass 2 shows its half. Going backwards, none of this
  // runs.
  while (_pass < pass) {
    ShowPass(_pass, 1);
    if (!interrupted()) Notify(_onPassComplete);
    if (interrupted()) return;
    ++_pass;
    if (_loopType != LoopType::Yoyo) StartOver();
  }
  _pass = pass;
  ShowPass(pass, atEnd ? 1 : passes - pass);
  if (!interrupted()) Notify(_onUpdate);
  // Only the first arrival at the end goes on from here; a seek back clears the flag, so that a
  // later arrival counts again.
  if (interrupted() || std::exchange(_complete, atEnd) || !atEnd) return;

  _paused = true;
  Notify(_onPassComplete);
  Notify(_onComplete);
  if (interrupted()) return;
  // A nested one stays, since its sequence may play it again.
  if (_autoKill && !_nested) return Kill();
  WakeWaiters();
}

// With a linear ease, an Incremental tween halfway through pass 2 applies 2.5, and a Yoyo one a
// quarter into pass 1 applies 0.75.
void Tween::ShowPass(int pass, double share) {
  if (_loopType == LoopType::Yoyo && pass % 2 == 1) share = 1 - share;
  const float progress = _ease.Evaluate(static_cast<float>(share) * _ease.EndTime());
  Apply(_loopType == LoopType::Incremental ? progress + static_cast<float>(pass) : progress);
}

void Tween::ReturnToStart() {
  if (_killed) return;
  ++_jumps;
  if (_started && !IsOrphaned()) StartOver();
  // `_begun` stays set, so a replay uses the start value first read.
  _started = _complete = false;
  _position = _pass = 0;
}

void Tween::StartOver() {
  if (_begun) Apply(0);
}

void Tween::EnsureBegun() {
  if (!std::exchange(_begun, true)) Begin();
}

void Tween::Notify(const Callback<>& callback) { Guarded("a tween's callback", callback); }

void Tween::WakeWaiters() {
  for (const auto& waiter : std::exchange(_waiters, {})) waiter.SetResult();
}

Ref<Sequence> Sequence::Append(Ref<Tween> tween) {
  // Joined steps start here too: after appending 0.3 and then 0.5 seconds, the second step and its
  // joiners start at 0.3.
  _lastAppended = _seconds;
  return Join(std::move(tween));
}

Ref<Sequence> Sequence::Join(Ref<Tween> tween) { return Insert(_lastAppended, std::move(tween)); }

Ref<Sequence> Sequence::Insert(double at, Ref<Tween> tween) {
  if (!tween || tween->_nested || _killed) return this;
  tween->_nested = true;
  // An endless step would leave the sequence without an end. The delay moves into the starting
  // time, because Seek does not wait. Length and delay are read only here, so they must be set
  // before.
  if (tween->_passes == kForever) tween->_passes = 1;
  at += tween->_delay;
  _seconds = std::max(_seconds, at + tween->Duration());
  _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::at), {at, std::move(tween)});
  return this;
}

Ref<Sequence> Sequence::AppendInterval(double seconds) {
  _lastAppended = _seconds;
  _seconds += std::max(0.0, seconds);
  return this;
}

Ref<Sequence> Sequence::AppendCallback(Callback<> callback) {
  return Append(DelayedCall(0, std::move(callback)));
}

Ref<Sequence> Sequence::InsertCallback(double at, Callback<> callback) {
  return Insert(at, DelayedCall(0, std::move(callback)));
}

// Takes back the steps that lie ahead, latest first, so that where several move one value, the
// earliest start value is left. Then it seeks the others in order of time.
void Sequence::Apply(float progress) {
  const double time = Clamp01(progress) * _seconds;
  const int jumps = _jumps;
  // By index and by copy, because a step's callback may kill or extend the sequence.
  for (size_t i = _steps.size(); i-- > 0 && jumps == _jumps;) {
    const Step step = _steps[i];
    if (step.at <= time + kTimeSlack) break;
    if (step.tween->_started) step.tween->ReturnToStart();
  }
  for (size_t i = 0; jumps == _jumps && i < _steps.size(); ++i) {
    const Step step = _steps[i];
    if (step.at > time + kTimeSlack) break;
    const double position = std::max(0.0, time - step.at);
    // A finished step is sought again only when time has gone back into it, so that its callbacks
    // do not repeat.
    if (!step.tween->_complete || position + kTimeSlack < step.tween->Duration()) {
      step.tween->Seek(position);
    }
  }
}

void Sequence::StartOver() {
  const std::vector<Step> steps = _steps;
  for (size_t i = steps.size(); i-- > 0;) steps[i].tween->ReturnToStart();
}

void Sequence::KillParts() {
  for (const Step& step : std::exchange(_steps, {})) step.tween->Kill();
}

void Sequence::Release() {
  for (const Step& step : std::exchange(_steps, {})) step.tween->Release();
  Tween::Release();
}

// One that ends still owes its callbacks; an endless one has no reason to outlive what it moves.
bool Sequence::IsOrphaned() const {
  return Tween::IsOrphaned() ||
         (_passes == kForever &&
          std::ranges::any_of(_steps, [](const Step& step) { return step.tween->IsOrphaned(); }));
}

Ref<Sequence> TweenSequence(Owner target) { return MakeRef<Sequence>(std::move(target)); }

Ref<Tween> DelayedCall(float seconds, Callback<> callback, bool unscaled) {
  // Tied to the pass, not to completion, so that SetLoops(3) gives three calls.
  return MakeRef<Wait>(seconds)->SetUnscaled(unscaled)->OnPassComplete(std::move(callback));
}

void KillTweens(const Owner& target, bool complete) {
  for (const auto& tween : runner->Of(target)) tween->Kill(complete);
}

void PauseTweens(const Owner& target, bool paused) {
  for (const auto& tween : runner->Of(target)) {
    if (paused) {
      tween->Pause();
    } else {
      tween->Play();
    }
  }
}

bool IsTweening(const Owner& target) { return !runner->Of(target).empty(); }
void KillAllTweens() { runner->KillAll(); }
void UpdateTweens() { runner->Update(); }

}  // namespace engine
