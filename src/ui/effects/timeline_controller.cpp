/*
 * Runs a timeline and calls _eventFinish once it has stopped within a frame of its end, judged by
 * the last time above zero that Update noted.
 */
#include "ui/effects/timeline_controller.h"

#include "engine/base/clock.h"

namespace thornvale {

void TimelineController::Start() {
  if (!director) director = Get<Timeline>();
  if (IsPlayOnStart) Play();
}

void TimelineController::Play() {
  if (!director) director = Get<Timeline>();
  _timeKeeper = 0;
  director->Play();
}

void TimelineController::Update() {
  // With a duration of 2 s, a noted 1.99 and a frame of 0.016 reach 2.006, which counts as the
  // end.
  if (director && !director->IsPlaying() &&
      director->Duration() <= _timeKeeper + Clock::DeltaTime()) {
    _eventFinish();
  }
  if (!director) return;
  if (director->Time() > 0) _timeKeeper = director->Time();
  if (!std::exchange(ResetTimeline, false)) return;
  _timeKeeper = 0;
  director->Stop();
  Start();
}

}  // namespace thornvale
