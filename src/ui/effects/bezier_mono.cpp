/*
 * Moves a node along a curve frame by frame and then calls back; Play sets the path that Update
 * follows.
 */
#include "ui/effects/bezier_mono.h"

#include "engine/base/clock.h"
#include "util/tools.h"

namespace thornvale {
namespace {

constexpr float kNearEnough = 0.5f;

}  // namespace

void BezierMono::Play(Vec3 start, Vec3 control, Vec3 end, float duration, Callback<> finish) {
  pos0 = start;
  pos1 = control;
  pos2 = end;
  time = duration;
  _finish = std::move(finish);
  _moving = true;
}

void BezierMono::Update() {
  if (!_moving) return;
  _elapsed += Clock::DeltaTime();
  if (_elapsed < time && glm::distance(GetNode()->Position(), pos2) >= kNearEnough) {
    GetNode()->SetPosition(Tools::CalculateCubicBezierPoint(_elapsed / time, pos0, pos1, pos2));
    return;
  }
  // State is reset and the callback taken out before it runs, so a finish that calls Play keeps
  // its new curve.
  _moving = false;
  _elapsed = 0;
  std::exchange(_finish, nullptr)();
}

}  // namespace thornvale
