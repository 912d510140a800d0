/*
 * Walks an animal from cell to cell along a randomly chosen path and turns it to face each step.
 * Update plans a path when there is none and hands over to NextStep, which checks the next cell
 * and records the start, the distance and the time. While _stepping is set, Update only calls
 * Step, which moves the animal by elapsed time and on arrival asks NextStep for another cell.
 * Turning runs beside this as a tween. Setting _isBusy halts the walk, even between two cells.
 */
#include "characters/animals/animal_ai.h"

#include <algorithm>

#include "characters/ai/elf_tasks.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_util.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "config/common_cfg.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kTurnSeconds = 0.5f;

// The same facing, turned no more than half a circle from `from`.
Vec3 ShortestWay(Vec3 from, Vec3 to) {
  // Works on each angle alone: from 350 to 10 the target becomes 370, a turn of 20 and not 340
  // back. Results may thus lie outside 0 to 360.
  for (int axis = 0; axis < 3; ++axis) {
    while (to[axis] - from[axis] > 180) to[axis] -= 360;
    while (to[axis] - from[axis] < -180) to[axis] += 360;
  }
  return to;
}

}  // namespace

int AnimalAi::Sid() {
  if (!_farmElfAICommon) _farmElfAICommon = GetNode()->Get<FarmElfAI_Common>();
  return _farmElfAICommon ? _farmElfAICommon->Sid() : 0;
}

Handle<McAvatar> AnimalAi::Ava() { return GetNode()->GetOrAdd<McAvatar>(); }

Vec3 AnimalAi::GetPosition() const {
  const Vec3 at = GetNode()->Position();
  return {at.x, at.y, 0};
}

void AnimalAi::SetPosition(float x, float y, float z) { GetNode()->SetPosition({x, y, z}); }

void AnimalAi::Update() {
  if (_stepping) return Step();
  if (!mIsStartMove) return;
  if (_autoWalkData.empty()) Plan();
  // A path of one cell leads nowhere, so it is planned again, also when the call above has just
  // produced it.
  if (_autoWalkData.size() == 1) Plan();
  if (_autoWalkData.empty()) return;
  const Vec3i here = WorldUtil::WorldPos2CellPos(GetPosition());
  // Takes the step from the cell underfoot, so an interrupted walk goes on from where the animal
  // stands. Off the path, _step keeps its value.
  const auto at = std::ranges::find_if(
      _autoWalkData, [here](Vec3i cell) { return cell.x == here.x && cell.y == here.y; });
  if (at != _autoWalkData.end()) _step = static_cast<int>(at - _autoWalkData.begin());
  if (_step < static_cast<int>(_autoWalkData.size())) NextStep();
}

void AnimalAi::Plan() {
  const int sid = Sid();
  PlanWalk(WorldUtil::WorldPos2CellPos(GetPosition()), _autoWalkData,
           [this, sid](Vec3i& current, Vec3i previous, std::vector<int>& blackList) {
             const Handle<World> world = World::Current();
             // Without a world no cell qualifies.
             _tempList = QualifyingSteps(current, previous, blackList, [&world, sid](Vec3i cell) {
               return world && world->CheckWanderWalk(sid, cell.x, cell.y);
             });
             return TakeRandomStep(_tempList, current, blackList);
           });
}

void AnimalAi::NextStep() {
  if (_isBusy) return;
  // On the last cell the walk ends: with three cells, that is at step 2.
  if (_step >= static_cast<int>(_autoWalkData.size()) - 1) {
    mIsStartMove = false;
    return;
  }
  ++_step;
  const Vec3i target = _autoWalkData.at(_step);
  const Handle<World> world = World::Current();
  // A blocked cell leaves mIsStartMove set, so the next Update finds the step again and retries.
  if (!world || !world->CheckWanderWalk(Sid(), target.x, target.y)) return;
  const Vec3 goal = SubWorld4FarmElf::GetCenterPos(Vec3i(target.x, target.y, 0));
  RotateToDirection(_autoWalkData.at(_step - 1), target, {});
  // Measured from the actual position, so a start off the centre still ends on the target's
  // centre.
  _from = GetPosition();
  _delta = goal - _from;
  _t0 = TimeUtil::GetNowTimeStampMillisecond();
  _stepping = true;
}

void AnimalAi::Step() {
  if (_isBusy) {
    _stepping = false;
    return;
  }
  const int64_t elapsed = TimeUtil::GetNowTimeStampMillisecond() - _t0;
  // moveSpeed is the seconds a cell takes: at 2, 500 ms give 0.25. The cap at 1 prevents
  // overshooting after a slow frame.
  const float f = std::min(static_cast<float>(elapsed) / (moveSpeed * 1000), 1.f);
  const Vec3 at = _from + _delta * f;
  SetPosition(at.x, at.y, at.z);
  if (f < 1) return;
  _stepping = false;
  NextStep();
}

void AnimalAi::RotateToDirection(Vec3i from, Vec3i to, Callback<> callback) {
  RotateToDirection(DirectionOfStep(from, to), std::move(callback));
}

void AnimalAi::RotateToDirection(CConst::ElfDirection direction, Callback<> callback) {
  const Vec3 end = CommonCfg::Instance().GetFarmElfDirection(direction);
  if (SameFacing(_facing, end)) {
    if (callback) callback();
    return;
  }
  // _facing follows the tween at every tick, so a new turn carries on from the angle reached.
  if (_roleRotationTween) _roleRotationTween->Kill();
  _roleRotationTween = engine::TweenValue(_facing, ShortestWay(_facing, end), kTurnSeconds,
                                          {this, [this](Vec3 now) {
                                             _facing = now;
                                             Ava()->ShowFacing(now);
                                           }});
  if (callback) _roleRotationTween->OnComplete(std::move(callback));
}

// The tween's callback uses this object, so it is stopped before the base class cleans up.
void AnimalAi::OnDestroy() {
  _stepping = false;
  if (_roleRotationTween) _roleRotationTween->Kill();
  baseObject::OnDestroy();
}

}  // namespace thornvale
