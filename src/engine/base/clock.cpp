/*
 * Moves the frame times forward in BeginFrame alone, so that they hold still within a frame. Game
 * time is capped and scaled, while real time takes the full step. The calendar reads the system
 * clock until Simulate is called; from then on it counts from the given moment by real time, with
 * a fixed offset from UTC.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct SimulatedCalendar {
  int64_t unixMilliseconds;
  double setAtRealTime;
  int utcOffsetSeconds;
};

struct ClockState {
  int64_t frame = 0;
  double time = 0;
  double realTime = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::optional<SimulatedCalendar> calendar;
};

RunLocal<ClockState> state;

}  // namespace

void Clock::BeginFrame(double realSeconds) {
  // Capped before it is scaled, so at a scale of 2 a frame may advance by twice kMaxDeltaTime.
  const double step = std::min<double>(realSeconds, kMaxDeltaTime) * state->scale;
  ++state->frame;
  state->realTime += realSeconds;
  state->realDelta = static_cast<float>(realSeconds);
  state->time += step;
  state->delta = static_cast<float>(step);
}

int64_t Clock::FrameCount() { return state->frame; }
double Clock::Time() { return state->time; }
float Clock::DeltaTime() { return state->delta; }
double Clock::RealTime() { return state->realTime; }
float Clock::RealDeltaTime() { return state->realDelta; }
float Clock::TimeScale() { return state->scale; }
// A negative scale counts as 0: game time stops rather than runs back.
void Clock::SetTimeScale(float scale) { state->scale = std::max(scale, 0.0f); }

int64_t Clock::UnixMilliseconds() {
  if (const auto& calendar = state->calendar) {
    // Set at real time 10, the calendar is 2500 milliseconds further on at 12.5.
    return calendar->unixMilliseconds +
           std::llround((state->realTime - calendar->setAtRealTime) * 1000);
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds(int64_t unixMilliseconds) {
  if (const auto& calendar = state->calendar) return calendar->utcOffsetSeconds;
  const std::time_t seconds = unixMilliseconds / 1000;
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

int Clock::StandardUtcOffsetSeconds(int64_t unixMilliseconds) {
  if (const auto& calendar = state->calendar) return calendar->utcOffsetSeconds;
  constexpr std::time_t kMonth = 30 * 24 * 3600;
  const std::time_t seconds = unixMilliseconds / 1000;
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  const int current = static_cast<int>(local.tm_gmtoff);
  // Summer time lasts less than a year: some month around this moment is on standard time.
  for (int month = 0; month < 12 && local.tm_isdst > 0; ++month) {
    // Looks ahead in steps of 30 days, up to 360, and takes the offset of the first probe on
    // standard time.
    const std::time_t probe = seconds + (month + 1) * kMonth;
    if (localtime_r(&probe, &local) && local.tm_isdst == 0)
      return static_cast<int>(local.tm_gmtoff);
  }
  // Reached when the moment is not on summer time to begin with, or when no probe found standard
  // time.
  return current;
}

void Clock::Simulate(int64_t unixMilliseconds, int utcOffsetSeconds) {
  state->calendar = {unixMilliseconds, state->realTime, utcOffsetSeconds};
}

}  // namespace engine
