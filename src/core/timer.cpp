/*
 * Runs countdowns and daily callbacks on a clock that starts at the device's time and moves in 20
 * ms steps of real time. One shared host holds them, and opening either kind wakes its coroutine,
 * which goes on frame by frame until both tables are empty. Each frame first marks the countdowns
 * that are due, then removes the closed ones and fires the due ones, so no callback runs while the
 * table is being walked. Closing therefore marks and queues an entry, which stays findable until
 * that second pass.
 */
#include "core/timer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace thornvale {
namespace {

constexpr int64_t kStepTicks = 20 * TimeSpan::kTicksPerMillisecond;
constexpr float kDailyCheckSeconds = 1;

struct TimerData {
  int64_t length = 0;
  int64_t end = 0;
  Timer::Handler callBack;
  Payload userData;
  bool loop = false;
  bool paused = false;
  bool running = true;
  // Closed without its callback, which it then never runs, even when it was due in this frame.
  bool closed = false;
};

struct DailyTimer {
  TimeSpan timeOfDay;
  Timer::Handler callBack;
  Payload arg;
};

// Real time in whole fixed steps. The nudge keeps a sum of frames from falling just short of one.
int64_t SteppedTicks() {
  // A frame sum of 0.0599999 s gives 2.999995 steps; with the nudge it counts as 3 steps, 600,000
  // ticks, instead of 2.
  const double steps = Clock::RealTime() * TimeSpan::kTicksPerSecond / kStepTicks;
  return static_cast<int64_t>(steps + 1e-3) * kStepTicks;
}

class Host : public RefCounted, public Singleton<Host> {
 public:
  Host() { StartClock(); }

  void StartClock() {
    clockOrigin = DateTime::Now().Ticks() - SteppedTicks();
    _lastRefreshTime = Now();
  }
  int64_t Now() const { return clockOrigin + SteppedTicks(); }

  TimerData* Find(int id) {
    const auto found = timers.find(id);
    return found == timers.end() ? nullptr : &found->second;
  }
  TimerData* FindRunning(int id) {
    TimerData* timer = Find(id);
    return timer && timer->running ? timer : nullptr;
  }
  // What the callback holds is let go only once the table is whole again.
  void Remove(int id) { timers.extract(id); }

  void Fire(int id) {
    const TimerData* found = Find(id);
    if (!found) return;
    // A copy, since the callback may remove its own entry, by RecycleTimer or ClearAllTimer, while
    // its function and data are in use.
    const TimerData timer = *found;
    Log::Guard([&] { timer.callBack(timer.userData); });
  }

  void Wake() {
    if (_ticking.IsDone()) _ticking = Tick();
  }

  int64_t clockOrigin = 0;
  int lastId = 0;
  std::map<int, TimerData> timers;
  std::vector<int> toFire;
  std::vector<int> toDrop;
  std::vector<DailyTimer> dailyTimers;

 private:
  Task<> Tick() {
    // Time that passed while nothing was waiting must not count as the passing of a daily hour.
    _lastRefreshTime = Now();
    while (!timers.empty() || !dailyTimers.empty()) {
      co_await NextFrame();
      JudgeTimers();
      FinishTimers();
      Guarded("daily timer", [this] { CheckDailyTimers(); });
    }
  }

  void JudgeTimers() {
    const int64_t now = Now();
    for (auto& [id, timer] : timers) {
      if (!timer.running || timer.paused || now < timer.end) continue;
      timer.running = timer.loop;
      // Counted from now, not from the old end: a 100 ms loop found due at 120 ms ends next at 220
      // ms, and a long frame gives one call, not several.
      if (timer.loop) timer.end = now + timer.length;
      toFire.push_back(id);
    }
  }

  void FinishTimers() {
    for (const int id : std::exchange(toDrop, {})) Remove(id);
    // The queue is taken whole, so an id queued by a callback waits for the next frame.
    for (const int id : std::exchange(toFire, {})) {
      // A callback that cleared the table may have given the id to a new timer, and one that
      // ran before may have closed this one.
      if (const TimerData* timer = FindRunning(id); timer && !timer->loop) continue;
      if (const TimerData* timer = Find(id); timer && timer->closed) {
        Remove(id);
        continue;
      }
      Fire(id);
      if (!FindRunning(id)) Remove(id);
    }
  }

  void CheckDailyTimers() {
    _dailyTime += Clock::RealDeltaTime();
    if (_dailyTime < kDailyCheckSeconds) return;
    _dailyTime = 0;
    // A copy, since a callback may add a daily timer. The last time moves on only after the loop,
    // so that all are checked over the same span.
    for (const DailyTimer& daily : std::vector(dailyTimers)) {
      if (Timer::CheckDailyReset(_lastRefreshTime, daily.timeOfDay)) daily.callBack(daily.arg);
    }
    _lastRefreshTime = Now();
  }

  Task<> _ticking;
  float _dailyTime = 0;
  int64_t _lastRefreshTime = 0;
};

}  // namespace

void Timer::InitializeTimer() { Host::Instance().StartClock(); }

int Timer::OpenOneTimerWithSecond(float totalTime, Handler callBack, Payload userData, bool loop) {
  // Written this way round to refuse NaN as well. A positive time under one tick counts as one, as
  // 0 would open nothing.
  if (!(totalTime > 0)) return 0;
  return OpenOneTimerWithMillisecond(std::max<int64_t>(ToTicks(totalTime), 1), std::move(callBack),
                                     std::move(userData), loop);
}

int Timer::OpenOneTimerWithMillisecond(int64_t totalTime, Handler callBack, Payload userData,
                                       bool loop) {
  if (totalTime < 1) return 0;
  Host& host = Host::Instance();
  // After ClearAllTimer the ids start over, while cleared timers may still await their callbacks.
  do ++host.lastId;
  while (host.Find(host.lastId));
  host.timers[host.lastId] = {totalTime, host.Now() + totalTime, callBack.EndingWithSpan(),
                              std::move(userData), loop};
  host.Wake();
  return host.lastId;
}

void Timer::CloseOneTimer(int onlyId, bool isTrgger) {
  Host& host = Host::Instance();
  // A timer that ends in this frame is no longer running while the frame fires the timers that
  // end in it: closed by one of their callbacks, it must not fire after.
  if (TimerData* due = host.Find(onlyId); due && !due->running && !isTrgger) due->closed = true;
  TimerData* timer = host.FindRunning(onlyId);
  if (!timer) return;
  // The entry is not erased here, as ClearAllTimer calls this while it walks the table.
  timer->running = false;
  timer->closed = !isTrgger;
  (isTrgger ? host.toFire : host.toDrop).push_back(onlyId);
}

void Timer::CloseOneTimerImmediately(int onlyId, bool isTrgger) {
  if (!IsTimerOpen(onlyId)) return;
  // Closes first, so the callback finds its timer no longer open; the queued entry is still there
  // for Fire.
  CloseOneTimer(onlyId);
  if (isTrgger) Host::Instance().Fire(onlyId);
}

void Timer::RecycleTimer(int onlyId) { Host::Instance().Remove(onlyId); }

// Daily timers stay. With the callbacks, the entries wait for the next frame: if 1 and 2 wait, a
// timer opened before then gets 3.
void Timer::ClearAllTimer(bool isTrigger) {
  Host& host = Host::Instance();
  if (host.timers.empty()) return;
  host.lastId = 0;
  for (const int id : std::exchange(host.toDrop, {})) host.Remove(id);
  if (isTrigger) {
    for (const auto& [id, timer] : host.timers) CloseOneTimer(id, true);
  } else {
    host.toFire.clear();
    const auto dropped = std::exchange(host.timers, {});
  }
}

bool Timer::IsTimerOpen(int onlyId) { return Host::Instance().FindRunning(onlyId) != nullptr; }

float Timer::GetRemainTimeToFloat(int onlyId) { return ToSecond(GetRemainTimeToLong(onlyId)); }

int64_t Timer::GetRemainTimeToLong(int onlyId) {
  const TimerData* timer = Host::Instance().Find(onlyId);
  return timer ? timer->end - s_ServerTimeStamp() : 0;
}

void Timer::Reset(int onlyId) {
  if (TimerData* timer = Host::Instance().FindRunning(onlyId))
    timer->end = s_ServerTimeStamp() + timer->length;
}

void Timer::TimerPause(int onlyId) {
  if (TimerData* timer = Host::Instance().FindRunning(onlyId)) timer->paused = true;
}

// A 5 s timer paused after 2 s and continued after 9 s is already over and fires in the next
// frame.
void Timer::TimerContinue(int onlyId) {
  if (TimerData* timer = Host::Instance().FindRunning(onlyId)) timer->paused = false;
}

void Timer::AppendTime(int onlyId, float delayTime) {
  if (TimerData* timer = Host::Instance().FindRunning(onlyId)) timer->end += ToTicks(delayTime);
}

// Moving the clock and the ends together keeps what is left: 30 s stay 30 s after a jump of an
// hour. Daily timers do see the jump.
void Timer::RefreshServerTime(int64_t ticks) {
  Host& host = Host::Instance();
  host.clockOrigin += ticks;
  for (auto& [id, timer] : host.timers) {
    if (timer.running) timer.end += ticks;
  }
}

int64_t Timer::s_ServerTimeStamp() { return Host::Instance().Now(); }

int64_t Timer::ToTicks(float seconds) {
  // Some 3,000 years: any longer and the sum with the clock would overflow.
  constexpr float kLongest = 1e11f;
  return static_cast<int64_t>(std::fmax(std::fmin(seconds, kLongest), -kLongest) * 1000 * 10000);
}

float Timer::ToSecond(int64_t ticks) { return static_cast<float>(ticks) / 1000 / 10000; }

bool Timer::CheckDailyReset(int64_t lastRefreshTicks, TimeSpan node) {
  if (lastRefreshTicks <= 0) return false;
  const DateTime last(lastRefreshTicks);
  const DateTime now = GetDateTime();
  // Strict on one side only, so the exact moment counts once: for 05:00, a check at 05:00:00 says
  // no, and the next, at 05:00:01 with 05:00:00 as the last, says yes.
  return now.TimeOfDay() > node && (last.Day() != now.Day() || last.TimeOfDay() <= node);
}

bool Timer::CheckDailyReset(int64_t lastRefreshTicks, int hours, int minutes, int seconds) {
  return CheckDailyReset(lastRefreshTicks,
                         TimeSpan::FromSeconds((hours * 60 + minutes) * 60 + seconds));
}

// Nothing removes a daily timer, so the coroutine has work from then on. An hour already past
// today is first met tomorrow.
void Timer::AddCheckDailyTimer(TimeSpan timeSpan, Handler callBack, Payload arg) {
  if (!arg.HasValue()) return Log::Error("you arg is error");
  Host& host = Host::Instance();
  host.dailyTimers.push_back({timeSpan, callBack.EndingWithSpan(), std::move(arg)});
  host.Wake();
}

}  // namespace thornvale
