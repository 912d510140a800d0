/*
 * Turns each frame's touches, and wheel turns made while no finger is down, into state reports for
 * taps, pans, pinches and long presses. Gestures::Update hands the touches to each recognizer,
 * whose Update keeps the shared focus, time and velocity before Recognize judges them. Recognize
 * speaks through Report, which makes rivals give way on Began and resets the recognizer after
 * Ended or Failed.
 */
#include "engine/input/gesture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

constexpr float kScalePerWheelNotch = 1.1f;

RunLocal<std::vector<Ref<GestureRecognizer>>> recognizers;

bool Any(const std::vector<Touch>& touches, TouchPhase phase) {
  return std::ranges::count(touches, phase, &Touch::phase) > 0;
}

// The fingers are held until now, or until the window saw the last of them leave.
double HeldUntil(const std::vector<Touch>& touches) {
  double until = 0;
  for (const Touch& touch : touches) {
    if (touch.phase != TouchPhase::Ended) return Clock::RealTime();
    until = std::max(until, touch.time);
  }
  return until;
}

// The latest landing starts the clock: with fingers landing at 1.0 s and 1.4 s, a pinch counts
// from 1.4.
double LandedAt(const std::vector<Touch>& touches) {
  double landed = 0;
  for (const Touch& touch : touches) landed = std::max(landed, touch.time);
  return landed;
}

Vec2 Middle(const std::vector<Touch>& touches, int count) {
  Vec2 sum{};
  for (int i = 0; i < count; ++i) sum += touches[i].position;
  return sum / static_cast<float>(count);
}

template <class Kind>
bool IsA(const GestureRecognizer& recognizer) {
  return dynamic_cast<const Kind*>(&recognizer) != nullptr;
}

}  // namespace

void GestureRecognizer::Reset() {
  _state = GestureState::Possible;
  _following = false;
}

bool GestureRecognizer::Running() const {
  return _state == GestureState::Began || _state == GestureState::Executing;
}

float GestureRecognizer::UnitsMoved() const {
  return glm::distance(_focus, _startFocus) / kPixelsPerUnit;
}
double GestureRecognizer::SecondsHeld() const { return _heldUntil - _startTime; }

void GestureRecognizer::Report(GestureState state) {
  // Drops reports from a recognizer that follows nothing, so abandoning an idle one is silent.
  if (!_following) return;
  if (state == GestureState::Began) Gestures::GiveWayTo(*this);
  _state = state;
  Guarded("a gesture", [&] { stateUpdated.Invoke(*this); });
  // Comes after the listeners, so that they still read the final state and focus.
  if (state == GestureState::Ended || state == GestureState::Failed) Reset();
}

void GestureRecognizer::Abandon() {
  // Cleared before the report, so that listeners find no speed left to carry on with.
  _velocity = {};
  Report(Running() ? GestureState::Ended : GestureState::Failed);
}

void GestureRecognizer::Update(const std::vector<Touch>& touches) {
  const int count = static_cast<int>(touches.size());
  const int needed = FingersNeeded();
  const bool landed = Any(touches, TouchPhase::Began);
  if (!_following) {
    // A finger must land in this very frame: the one left over from a pinch does not start a pan.
    if (count != needed || !landed) return;
    _following = true;
    _touchCount = count;
    _startTime = LandedAt(touches);
    _focus = _startFocus = Middle(touches, needed);
    _delta = _velocity = {};
    Report(GestureState::Possible);
  }
  if (count != needed || Any(touches, TouchPhase::Canceled)) return Abandon();

  _heldUntil = std::max(_startTime, HeldUntil(touches));
  const Vec2 focus = Middle(touches, needed);
  _delta = focus - _focus;
  _focus = focus;
  // Smoothed, because the frame of the release often has no movement of its own.
  if (const float seconds = Clock::RealDeltaTime(); seconds > 0) {
    // A frame of 0.02 s closes 0.4 of the gap to the current speed; from 0.05 s on, the cap of 1
    // replaces the old value outright.
    _velocity += (_delta / seconds - _velocity) * std::min(1.f, seconds * 20);
  }
  Recognize(touches, Any(touches, TouchPhase::Ended));
}

void TapRecognizer::Recognize(const std::vector<Touch>&, bool lifted) {
  if (UnitsMoved() > thresholdUnits || SecondsHeld() > thresholdSeconds) {
    Report(GestureState::Failed);
  } else if (lifted) {
    Report(GestureState::Ended);
  }
}

void PanRecognizer::Recognize(const std::vector<Touch>&, bool lifted) {
  // Running() is asked afresh after each report, so one frame can bring Began, Executing and Ended
  // in turn.
  if (!Running() && UnitsMoved() > thresholdUnits) Report(GestureState::Began);
  if (Running() && Delta() != Vec2{}) Report(GestureState::Executing);
  if (lifted) Report(Running() ? GestureState::Ended : GestureState::Failed);
}

void PinchRecognizer::Recognize(const std::vector<Touch>& touches, bool lifted) {
  // At least one pixel, as the span later becomes a divisor.
  const float span = std::max(1.f, glm::distance(touches[0].position, touches[1].position));
  _multiplier = 1;
  if (Any(touches, TouchPhase::Began)) _span = span;
  if (!Running() && std::abs(span - _span) > thresholdUnits * kPixelsPerUnit) {
    Report(GestureState::Began);
  }
  if (Running() && span != _span) {
    // The span stays as it was at landing until the pinch begins, so the first report covers the
    // whole change: 200 to 230 pixels gives 1.15.
    _multiplier = span / std::exchange(_span, span);
    Report(GestureState::Executing);
    _multiplier = 1;
  }
  if (lifted) Report(Running() ? GestureState::Ended : GestureState::Failed);
}

void PinchRecognizer::TurnWheel(float notches) {
  _focus = _startFocus = Input::PointerPosition();
  Report(GestureState::Began);
  // Powers let opposite turns cancel out: two notches up give 1.21, two down its inverse.
  _multiplier = std::pow(kScalePerWheelNotch, notches);
  Report(GestureState::Executing);
  _multiplier = 1;
  Report(GestureState::Ended);
}

void LongPressRecognizer::Recognize(const std::vector<Touch>&, bool lifted) {
  if (Running()) {
    if (Delta() != Vec2{}) Report(GestureState::Executing);
    if (lifted) Report(GestureState::Ended);
  } else if (lifted || UnitsMoved() > thresholdUnits) {
    Report(GestureState::Failed);
  } else if (SecondsHeld() >= minimumSeconds) {
    Report(GestureState::Began);
  }
}

void Gestures::Add(Ref<GestureRecognizer> recognizer) {
  recognizers->push_back(std::move(recognizer));
}

void Gestures::Remove(const Ref<GestureRecognizer>& recognizer) {
  if (std::erase(*recognizers, recognizer) > 0) recognizer->Reset();
}

void Gestures::Update() {
  const std::vector<Touch>& touches = Input::Touches();
  // Walks a copy, as listeners may add or remove recognizers meanwhile.
  for (const auto& recognizer : std::vector(*recognizers)) {
    recognizer->Update(touches);
    const auto pinch = RefCast<PinchRecognizer>(recognizer);
    if (pinch && touches.empty() && Input::Wheel() != 0) {
      // Report would stay silent without this; the closing Ended clears it again.
      recognizer->_following = true;
      recognizer->_touchCount = 2;
      pinch->TurnWheel(Input::Wheel());
    }
  }
}

void Gestures::GiveWayTo(const GestureRecognizer& winner) {
  for (const auto& other : std::vector(*recognizers)) {
    // The pan keeps following here; once it begins, its own call ends the long press.
    const bool mayFollow = IsA<LongPressRecognizer>(winner) && IsA<PanRecognizer>(*other);
    if (&*other != &winner && !mayFollow) other->Abandon();
  }
}

}  // namespace engine
