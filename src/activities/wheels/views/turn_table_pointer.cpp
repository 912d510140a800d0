/*
 * Chains three rotation tweens on its own node. Spin starts WindUp, whose kill callback is Steady,
 * whose kill callback is Land, whose completion runs the caller's callback. The _turning flag
 * tells a phase that ran out from one that was cut off, so Stop and Finish clear it before they
 * kill a tween. The cursor's shake is a separate tween, timed to fill the phase it goes with.
 */
#include "activities/wheels/views/turn_table_pointer.h"

#include <algorithm>

#include "activities/wheels/turn_table_const.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"

namespace thornvale {
namespace {

// Shakes of the cursor per turn of the pointer, and how far each swings.
constexpr int kShakesPerTurn = 12;
const Vec3 kPunch{0, 0, 15};
constexpr int kVibrato = 10;

}  // namespace

void TurnTablePointer::Bind(Handle<Node> cursor, Handle<Node> tuning) {
  _cursor = std::move(cursor);
  _tuning = std::move(tuning);
}

void TurnTablePointer::Spin(int index, int cells, Callback<> landed) {
  Stop();
  _index = index;
  _cells = cells;
  _landed = std::move(landed);
  _turning = true;
  WindUp();
}

float TurnTablePointer::RandomStop() const {
  return TurnTableConst::StopAngle(_index, _cells, Random::Range(0.0f, 1.0f));
}

void TurnTablePointer::Shake(int times, float seconds) {
  StopShake();
  if (!_cursor || times <= 0) return;
  _tweenShake = TweenPunchRotation(_cursor, kPunch, seconds, kVibrato)->SetLoops(times);
}

void TurnTablePointer::StopShake() {
  if (_tweenShake) _tweenShake->Kill();
  _tweenShake = nullptr;
  if (!_cursor) return;
  KillTweens(_cursor);
  // A punch that is cut off midway leaves the cursor tilted, so it is set upright again.
  _cursor->SetLocalAngles({0, 0, 0});
}

void TurnTablePointer::WindUp() {
  const int turns = SerializableData::GetInt(_tuning, "PreRotateCount", 2);
  const float seconds = SerializableData::GetFloat(_tuning, "PreDuration", 2);
  const float from = GetNode()->LocalAngles().z;
  _tweenRotate = TweenRotate(GetNode(), {0, 0, -(from + turns * 360.0f)}, seconds)
                     ->SetEase(Ease::InQuad)
                     ->OnKill({this, &TurnTablePointer::Steady});
  // Two turns in 2 seconds make 24 shakes of 1/12 second. The floor of 1 avoids a division by zero
  // when the tuning gives no turns; Shake then starts nothing.
  Shake(turns * kShakesPerTurn, seconds / std::max(1, turns * kShakesPerTurn));
}

void TurnTablePointer::Steady() {
  if (!_turning) return;
  const float seconds = SerializableData::GetFloat(_tuning, "LoopSpeed", 1);
  const int turns = SerializableData::GetInt(_tuning, "LoopNumber", 1);
  constexpr int kSteadyShakes = kShakesPerTurn / 4;
  _tweenRotate = TweenRotate(GetNode(), {0, 0, -360}, seconds)
                     ->SetRelative()
                     ->SetEase(Ease::Linear)
                     ->SetLoops(turns, LoopType::Incremental)
                     ->OnKill({this, &TurnTablePointer::Land});
  // One turn of 1 second gets 3 shakes of 1/3 second, so the shaking lasts as long as the loops.
  Shake(turns * kSteadyShakes, seconds / kSteadyShakes);
}

void TurnTablePointer::Land() {
  if (!_turning) return;
  const int turns = SerializableData::GetInt(_tuning, "LastRotateCount", 5);
  const float seconds = SerializableData::GetFloat(_tuning, "LastDuration", 2);
  // Whole turns toward lower angles plus the stop angle: 5 turns and a stop at 100 degrees give
  // -1700, the same direction as 100.
  _tweenRotate = TweenRotate(GetNode(), {0, 0, -(turns * 360.0f - RandomStop())}, seconds)
                     ->SetEase(Ease::OutQuad)
                     ->OnComplete({this, [this] {
                                     // The callback is emptied before it runs, so a Spin started
                                     // from inside it keeps its own callback.
                                     if (_landed) std::exchange(_landed, {})();
                                   }});
  Shake(turns * kShakesPerTurn, seconds / std::max(1, turns * kShakesPerTurn));
}

void TurnTablePointer::Finish() {
  _turning = false;
  _landed = {};
  if (const Ref<engine::Tween> rotation = std::exchange(_tweenRotate, nullptr))
    rotation->Kill(true);
  StopShake();
  KillTweens(GetNode(), true);
  GetNode()->SetLocalAngles({0, 0, RandomStop()});
}

void TurnTablePointer::Stop() {
  _turning = false;
  _landed = {};
  if (const Ref<engine::Tween> rotation = std::exchange(_tweenRotate, nullptr)) rotation->Kill();
  StopShake();
}

}  // namespace thornvale
