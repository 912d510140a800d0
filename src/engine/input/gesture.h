#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/input/input.h"

namespace engine {

enum class GestureState { Possible, Began, Executing, Ended, Failed };

// Watches the touches for one gesture. It reports Possible when its first finger lands, then
// Began, Executing (each frame it moves) and Ended, or Failed; a tap goes straight to Ended. One
// gesture runs at a time: the others fail when it begins, except that a pinch takes over from a
// pan and a pan may follow a long press.
class GestureRecognizer : public RefCounted {
 public:
  // Thresholds are in units of this many pixels, about a finger's width on the reference screen.
  static constexpr float kPixelsPerUnit = 100;

  Signal<GestureRecognizer&> stateUpdated;

  GestureState State() const { return _state; }
  // The middle of the fingers in screen pixels: now, and when they landed.
  Vec2 Focus() const { return _focus; }
  Vec2 StartFocus() const { return _startFocus; }
  Vec2 Delta() const { return _delta; }
  Vec2 Velocity() const { return _velocity; }  // Pixels a second.
  int TouchCount() const { return _touchCount; }
  // Drops the gesture in progress without a report; the next one starts when a finger lands.
  void Reset();

 protected:
  // Called each frame while fingers are followed; `lifted` when the gesture's fingers are leaving.
  virtual void Recognize(const std::vector<Touch>& touches, bool lifted) = 0;
  virtual int FingersNeeded() const { return 1; }
  void Report(GestureState state);
  bool Running() const;
  float UnitsMoved() const;
  // From the landing until now or the release, by when the window saw them rather than by frames.
  double SecondsHeld() const;

  Vec2 _focus{};
  Vec2 _startFocus{};

 private:
  friend class Gestures;
  void Update(const std::vector<Touch>& touches);
  void Abandon();

  GestureState _state = GestureState::Possible;
  Vec2 _delta{};
  Vec2 _velocity{};
  double _startTime = 0;
  double _heldUntil = 0;
  int _touchCount = 0;
  bool _following = false;
};

class TapRecognizer : public GestureRecognizer {
 public:
  float thresholdSeconds = 0.4f;
  float thresholdUnits = 0.3f;

 private:
  void Recognize(const std::vector<Touch>& touches, bool lifted) override;
};

// One finger moving.
class PanRecognizer : public GestureRecognizer {
 public:
  float thresholdUnits = 0.2f;

 private:
  void Recognize(const std::vector<Touch>& touches, bool lifted) override;
};

// Two fingers moving apart or together; a turn of the mouse wheel is a whole pinch in one frame.
class PinchRecognizer : public GestureRecognizer {
 public:
  float thresholdUnits = 0.15f;

  // The fingers' distance over that of the previous report: above 1 when they spread.
  float ScaleMultiplier() const { return _multiplier; }

 private:
  friend class Gestures;
  void Recognize(const std::vector<Touch>& touches, bool lifted) override;
  int FingersNeeded() const override { return 2; }
  void TurnWheel(float notches);

  float _multiplier = 1;
  float _span = 0;
};

class LongPressRecognizer : public GestureRecognizer {
 public:
  float minimumSeconds = 0.6f;
  float thresholdUnits = 0.35f;

 private:
  void Recognize(const std::vector<Touch>& touches, bool lifted) override;
};

// The recognizers that are fed each frame, in the order they were added.
class Gestures {
 public:
  static void Add(Ref<GestureRecognizer> recognizer);
  static void Remove(const Ref<GestureRecognizer>& recognizer);
  // Once a frame, from Input::BeginFrame.
  static void Update();

 private:
  friend class GestureRecognizer;
  static void GiveWayTo(const GestureRecognizer& winner);
};

}  // namespace engine
