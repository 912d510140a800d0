/*
 * Keeps one character trailing another by remembering cells. While the follower is idle, Update
 * compares the target's cell with the one last seen; on a change it picks a goal and asks
 * FarmElf_AI to walk there. If the walk is refused, the follower is set down beside the target
 * instead. Initialize must come first, and Dispose makes Update idle again by clearing the
 * target's id.
 */
#include "characters/farm_elf_follow_target.h"

#include "characters/ai/elf_tasks.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "engine/base/random.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

// Doubles as the answer for no cell, which is why FreeNeighbours rejects a real neighbour at the
// origin.
constexpr Vec3i kNowhere{0, 0, 0};

// The side neighbours of the cell that are not locked, other than `except`.
std::vector<Vec3i> FreeNeighbours(Vec3i cell, Vec3i except) {
  const Handle<World> world = World::Current();
  std::vector<Vec3i> free;
  for (const auto& [direction, around] : QualifyingSteps(cell, except, {}, [&world](Vec3i one) {
         return one != kNowhere && world && !world->IsLockTile(one);
       }))
    free.push_back(around);
  return free;
}

Vec3i AnyOf(const std::vector<Vec3i>& cells) {
  // The upper bound of Range is exclusive, so size() never becomes an index.
  return cells.empty() ? kNowhere
                       : cells.at(engine::Random::Range(0, static_cast<int>(cells.size())));
}

}  // namespace

void FarmElf_followTarget::Initialize(int targetCid) {
  if (targetCid == 0) throw std::invalid_argument("Target Cid must greater than zero.");
  _ai = GetNode()->Get<FarmElf_AI>();
  if (!_ai) throw std::runtime_error("Ai is null in this GameObject '" + GetNode()->name + "' .");
  // Set only after both checks, so a fresh component whose Initialize threw stays idle in Update.
  _targetCid = targetCid;
  _aiController = &FarmElfAIController::Instance();
  _pause = false;
  _target = nullptr;
  _lastTargetCellPoint = _selfTargetCellPoint = _tempSelfTargetCellPoint = kNowhere;
}

void FarmElf_followTarget::Dispose() {
  _aiController = nullptr;
  _pause = false;
  _targetCid = 0;
  _target = nullptr;
  _lastTargetCellPoint = _selfTargetCellPoint = _tempSelfTargetCellPoint = kNowhere;
}

bool FarmElf_followTarget::Moving() const { return _ai && _ai->IsBusy(); }

void FarmElf_followTarget::Update() {
  if (_pause || Moving() || _targetCid == 0) return;
  // The order matters: the first check fills _target, which the second dereferences. The second
  // also records the new cell, so it reports each change only once.
  if (!CheckTargetIsExist() || !CheckTargetIsMove()) return;
  // If the target goes from (5, 5) to (6, 5), the follower is sent to (5, 5). If the target then
  // steps back to (5, 5), the two would meet, so a free neighbour is drawn instead.
  _selfTargetCellPoint = _selfTargetCellPoint == _lastTargetCellPoint
                             ? GetSurroundedCanMovePoint(_lastTargetCellPoint)
                             : _tempSelfTargetCellPoint;
  StartMove();
}

bool FarmElf_followTarget::CheckTargetIsExist() {
  if (!_aiController) return false;
  // Looked up again on each idle Update until the character is found, then kept.
  if (!_target) _target = _aiController->GetHeroByCid(_targetCid);
  return static_cast<bool>(_target);
}

Vec3i FarmElf_followTarget::TargetCell() const {
  return WorldUtil::WorldPos2CellPos(_target->GetNode()->Position());
}

bool FarmElf_followTarget::CheckTargetIsMove() {
  const Vec3i now = TargetCell();
  if (now == _lastTargetCellPoint) return false;
  // Cells crossed while the follower was walking are not seen, so this is the last cell sampled,
  // not always the one the target left last.
  _tempSelfTargetCellPoint = _lastTargetCellPoint;
  _lastTargetCellPoint = now;
  return true;
}

Vec3i FarmElf_followTarget::GetSurroundedCanMovePoint(Vec3i cell) const {
  return AnyOf(FreeNeighbours(cell, _target ? TargetCell() : kNowhere));
}

void FarmElf_followTarget::StartMove() {
  if (!_ai->StartMoveToTarget(_selfTargetCellPoint)) ResetSelf();
}

void FarmElf_followTarget::ResetSelf() {
  _pause = true;
  const Vec3i beside = AnyOf(FreeNeighbours(TargetCell(), kNowhere));
  if (beside != kNowhere) GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(beside));
  _pause = false;
}

}  // namespace thornvale
