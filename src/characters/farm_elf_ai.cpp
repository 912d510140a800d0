#include "characters/farm_elf_ai.h"

#include <utility>

#include "characters/ai/ai_collection_event.h"
#include "characters/animals/animal.h"
#include "characters/animator_controller.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_util.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "config/common_cfg.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/angles.h"
#include "engine/behavior/behavior_tree.h"
#include "services/entities/entity_service.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr size_t kLongestWalk = 8;
constexpr int kFlashIndex = 4;
constexpr size_t kShortenedWalk = 6;
constexpr const char* kRun = "Story_Run";
constexpr const char* kStand = "EatIdleState";

int SquaredDistance(Vec3i a, Vec3i b) {
  const Vec3i d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

Handle<McAvatar> FarmElf_AI::Ava() {
  if (!_avatar) _avatar = GetNode()->GetOrAdd<McAvatar>();
  return _avatar;
}

int FarmElf_AI::Sid() {
  if (!_farmElfAICommon) _farmElfAICommon = GetNode()->Get<FarmElfAI_Common>();
  return _farmElfAICommon ? _farmElfAICommon->Sid() : 0;
}

void FarmElf_AI::SetPosition(Vec3 position) { GetNode()->SetPosition({position.x, position.y, Z}); }

Vec3 FarmElf_AI::GetPosition() const {
  const Vec3 at = GetNode()->Position();
  return {at.x, at.y, 0};
}

Vec3i FarmElf_AI::CurrentCell() const { return WorldUtil::WorldPos2CellPos(GetPosition()); }

void FarmElf_AI::PlayState(const std::string& state, bool immediately) {
  AnimatorController::PlayAnimationWithPriority(Ava(), state, immediately);
}

Handle<engine::BehaviorTree> FarmElf_AI::Behaviour() {
  if (!_behaviour) _behaviour = GetNode()->Get<engine::BehaviorTree>();
  return _behaviour;
}

void FarmElf_AI::StartOrStopBehaviour(bool isStart) {
  const Handle<engine::BehaviorTree> tree = Behaviour();
  ++_behaviourSwitches;
  if (!tree || tree->Enabled() == isStart) return;
  if (isStart) {
    tree->EnableBehavior();
  } else {
    tree->DisableBehavior(true);
  }
}

bool FarmElf_AI::IsIdle() {
  const Handle<engine::BehaviorTree> tree = Behaviour();
  return !_isBusy && tree && tree->Enabled();
}

void FarmElf_AI::Start() {
  const Handle<engine::Animator> animator = GetNode()->GetInChildren<engine::Animator>();
  if (animator) animator->GetNode()->GetOrAdd<AICollectionEvent>();
}

// Shown again, an idle character goes on with its tree: one switched off here would stand
// frozen after every story scene that hid the characters.
// Shown again, a character that is not at work takes up its tree. Were the tree left off, a
// character hidden and shown again would stand frozen: hiding gives its jobs up and turns the tree
// on, and nothing else turns it back on.
void FarmElf_AI::OnEnable() {
  StartOrStopBehaviour(!_isBusy);
  BindEvent(LocalMessageType::CC_BuildingChanged);
}

// Put away with the game, a character drops its jobs unreported: their buildings are going too.
void FarmElf_AI::OnDisable() {
  if (GameApp::IsShuttingDown()) _collectEventList.clear();
  ClearWork();
  UnBindEvent(LocalMessageType::CC_BuildingChanged);
  if (_animalEntityID == 0) return;
  if (const Handle<Animal> animal = GetNode()->Get<Animal>()) animal->OnAiDisable();
}

void FarmElf_AI::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_BuildingChanged)) OnEnterOtherGrid(CurrentCell());
}

bool FarmElf_AI::CanWalk(Vec3i cell) {
  const Handle<World> world = World::Current();
  return world && world->CheckPosWalk(Sid(), cell.x, cell.y);
}

// A walk may end on a building that it is not allowed to cross, but never in the water, where no
// building stands: an elf sent to a cell of the pond, to step out under the task's hand, stood in
// the middle of it.
bool FarmElf_AI::IsDryLand(Vec3i cell) {
  const Handle<World> world = World::Current();
  return world && world->IsDryLand(cell.x, cell.y);
}

// Each walk carries its own caller: a jump that outlives ClearWork still tells its caller when it
// lands, and only the walk under way gives the elf back to its tree, so that an old jump's landing
// never ends a walk begun after it.
bool FarmElf_AI::StartMoveToTarget(Vec3i cell, Callback<void(bool)> callBack) {
  if (_isBusy) return false;
  _isBusy = true;
  StartOrStopBehaviour(false);
  const int walk = ++_goalWalks;
  _goalWalk = walk;
  const auto ended = Callback<void(bool)>(this, [this, walk, callBack](bool arrived) {
    if (walk == _goalWalk) GiveUpTheGoal();
    if (callBack) callBack(arrived);
  });
  if (MoveToTarget(cell, ended)) return true;
  ended(false);
  return false;
}

void FarmElf_AI::LetAHoldStopTheWalk() { _walkThatAHoldStops = _goalWalk; }

void FarmElf_AI::GiveUpTheGoal() {
  _goalWalk = 0;
  _isBusy = false;
  StartOrStopBehaviour(true);
}

// Stopped where it is; its walk's end never comes.
void FarmElf_AI::StopTheWalkHere() {
  StopRun(false);
  KillTurnAndStep();
  ArriveStanding();
  GiveUpTheGoal();
}

bool FarmElf_AI::MoveToTarget(Vec3i target, Callback<void(bool)> callBack) {
  if (!GetNode()->ActiveInTree()) {
    ClearWork();
    return false;
  }
  if (target == Vec3i(0, 0, 0) || !IsDryLand(target)) return false;
  const Vec3i cur = CurrentCell();
  if (SquaredDistance(cur, target) >= areaMoveCheck) {
    Jump(cur, target, std::move(callBack));
    return true;
  }
  std::vector<Vec3i> path =
      InternalGetAStarPoints(target, [this](Vec3i cell) { return CanWalk(cell); });
  if (path.empty()) return false;
  _runPath = std::move(path);
  const int flashIndex = CalibrationRunPath();
  _runIndex = 0;
  PlayState(kRun);
  _runCor = StartRoutine(StartRun(0, flashIndex, {}, {this, [this, callBack] {
                                                        ArriveStanding();
                                                        if (callBack) callBack(true);
                                                      }}));
  return true;
}

void FarmElf_AI::Jump(Vec3i from, Vec3i target, Callback<void(bool)> callBack) {
  PlayState(kRun);
  RotateToDirection(from, target, {this, [this, target, callBack] {
                                     Ava()->DisplayImediate(false);
                                     SetPosition(WorldUtil::CellPos2WorldPos(target));
                                     PlayState(kStand);
                                     FaceDownAfterWalk();
                                     Ava()->FadeIn(kFadeSeconds);
                                     Ava()->ShowAndHideShadow(true);
                                     if (callBack) callBack(true);
                                   }});
}

void FarmElf_AI::ArriveStanding() {
  Ava()->DisplayImediate(true);
  Ava()->ShowAndHideShadow(true);
  PlayState(kStand);
  FaceDownAfterWalk();
}

void FarmElf_AI::FaceDownAfterWalk() {
  const Vec3 down = CommonCfg::Instance().GetFarmElfDirection(CConst::ElfDirection::Down);
  if (!mIs3D || SameFacing(_facing, down)) return;
  KillTurnAndStep();
  TurnTo(down, kTurnSeconds, {});
}

std::vector<Vec3i> FarmElf_AI::InternalGetAStarPoints(Vec3i target,
                                                      const std::function<bool(Vec3i)>& isCanUse) {
  return FindPathOnLand(CurrentCell(), target, [target, isCanUse](Vec3i cell) {
    return cell == target || isCanUse(cell);
  });
}

// A long walk shows as a fade out, a jump to the path's second-to-last cell and a fade in.
int FarmElf_AI::CalibrationRunPath() {
  if (!mIs3D || _runPath.size() <= kLongestWalk) return -1;
  while (_runPath.size() > kShortenedWalk) _runPath.erase(_runPath.begin() + kFlashIndex);
  return kFlashIndex;
}

Task<> FarmElf_AI::StartRun(int lastCount, int flashIndex, Callback<> enterNewPoint,
                            Callback<> finished) {
  _fading = false;
  while (_runIndex < static_cast<int>(_runPath.size()) - 1 - lastCount) {
    ++_runIndex;
    const Vec3 goal = SubWorld4FarmElf::GetCenterPos(_runPath.at(_runIndex));
    RotateToDirection(_runPath.at(_runIndex - 1), _runPath.at(_runIndex), {});
    if (enterNewPoint) enterNewPoint();
    if (_runIndex == flashIndex) {
      SetPosition(goal);
      continue;
    }
    const Vec3 start = GetPosition();
    _moveToTargetTween =
        engine::TweenValue(0.f, 1.f, workSpeed,
                           {this,
                            [this, start, goal, flashIndex](float t) {
                              SetPosition(start + (goal - start) * std::clamp(t, 0.f, 1.f));
                              StepFade(flashIndex);
                            }})
            ->SetEase(engine::Ease::Linear);
    co_await Delay(workSpeed);
  }
  _runCor = {};
  if (finished) finished();
}

void FarmElf_AI::StepFade(int flashIndex) {
  if (flashIndex == -1) return;
  if (_runIndex >= flashIndex) {
    Ava()->ShowAndHideShadow(true);
    Ava()->FadeEffect(kFadeSeconds, 0, false);
    return;
  }
  if (!_fading) {
    _fading = true;
    Ava()->FadeEffect(kFadeSeconds, 1, false);
  }
  if (_runIndex > 0) Ava()->ShowAndHideShadow(false);
}

void FarmElf_AI::StopRun(bool fadeIn) {
  if (_runCor.IsDone()) return;
  _runCor.Cancel();
  _runCor = {};
  if (!fadeIn) return;
  Ava()->FadeIn(kFadeSeconds);
  Ava()->ShowAndHideShadow(true);
}

void FarmElf_AI::KillTurnAndStep() {
  if (_roleRotationTween) _roleRotationTween->Kill();
  if (_moveToTargetTween) _moveToTargetTween->Kill();
}

// The turn takes the short way round and ends on the angles asked for, not a whole turn off them.
Ref<engine::Tween> FarmElf_AI::TurnTo(Vec3 angles, float seconds, Callback<> done) {
  if (_roleRotationTween) _roleRotationTween->Kill();
  _roleRotationTween = engine::TweenValue(_facing, engine::NearestAngles(_facing, angles), seconds,
                                          {this, [this](Vec3 now) {
                                             _facing = now;
                                             Ava()->ShowFacing(now);
                                           }});
  _roleRotationTween->OnComplete({this, [this, angles, done = std::move(done)] {
                                    _facing = angles;
                                    Ava()->ShowFacing(angles);
                                    if (done) done();
                                  }});
  return _roleRotationTween;
}

void FarmElf_AI::RotateToDirection(Vec3i curPos, Vec3i target, Callback<> callBack) {
  RotateToDirection(DirectionOfStep(curPos, target), std::move(callBack));
}

void FarmElf_AI::RotateToDirection(CConst::ElfDirection direction, Callback<> callBack) {
  if (!mIs3D) {
    mDirection = direction;
    if (_roleRotationTween) _roleRotationTween->Kill();
    if (callBack) callBack();
    if (const Handle<Animal> animal = GetNode()->Get<Animal>()) animal->SetAnimalAction();
    return;
  }
  const Vec3 goal = CommonCfg::Instance().GetFarmElfDirection(direction);
  if (SameFacing(_facing, goal)) {
    if (callBack) callBack();
    return;
  }
  TurnTo(goal, kTurnSeconds, std::move(callBack));
}

void FarmElf_AI::RotateToDirection(CConst::ElfDirection direction) {
  if (_roleRotationTween) _roleRotationTween->Kill();
  _facing = CommonCfg::Instance().GetFarmElfDirection(direction);
  Ava()->ShowFacing(_facing);
}

void FarmElf_AI::OnEnterOtherGrid(Vec3i lastV3Int) {
  if (_isWork) return;
  if (CanWalk(lastV3Int)) {
    _lastCellPoint = lastV3Int;
  } else if (!CutsACornerOnItsWay()) {
    ClearWork();
  }
}

// A step from one cell of a walk to the next that goes across the corner of a cell that the elf
// may not walk on, as a step out from behind the barn does, goes on to the next cell: dropped
// there, the walk left the elf standing in the barn's corner, hidden behind what stood in front.
bool FarmElf_AI::CutsACornerOnItsWay() {
  if (_runCor.IsDone() || _runIndex <= 0 || _runIndex >= static_cast<int>(_runPath.size()))
    return false;
  return CanWalk(_runPath.at(_runIndex));
}

void FarmElf_AI::ClearWork() {
  std::vector<CollectEvent> dropped = std::move(_collectEventList);
  _collectEventList.clear();
  for (const CollectEvent& job : dropped) {
    if (job.cancelAct) job.cancelAct();
  }
  if (_tick == Tick::Work) _tick = Tick::None;
  _isWork = false;
  _isBusy = false;
  _goalWalk = 0;
  StartOrStopBehaviour(true);
  StopRun(true);
  if (_moveToTargetTween) _moveToTargetTween->Kill();
}

void FarmElf_AI::ClickClear() {
  StopRun(false);
  _autoWalkData.clear();
  KillTurnAndStep();
}

// An elf that waits by its ask, which a tap showed, is held as well: the ask went as the camera
// glided to the elf, and the elf walked off under the hand that the newcomer was reaching for.
// An elf on its way to a spot that a tap on the grass sent it to stops there too: it walked on
// under the hand, and a tap where the hand had pointed a moment before fell on the grass behind it.
// A walk that a feature sent, as to place a building box, goes on, and the elf is not held.
void FarmElf_AI::HoldStill(float seconds) {
  if (_goalWalk != 0 && _goalWalk == _walkThatAHoldStops) StopTheWalkHere();
  if (_isBusy || _isWork || !Behaviour()) return;
  _wanderAfterTheHold = IsIdle() || (IsHeld() && _wanderAfterTheHold);
  const bool walking = !_runCor.IsDone();
  ClickClear();
  // Held in the fading steps of a long walk, the elf stood faded half away without its shadow.
  if (walking) ArriveStanding();
  StartOrStopBehaviour(false);
  _holding = ++_holds;
  _heldAt = _behaviourSwitches;
  StartRoutine(WanderOnAfter(seconds, _holding));
}

bool FarmElf_AI::IsHeld() const { return _holding != 0 && _heldAt == _behaviourSwitches; }

void FarmElf_AI::ProlongTheHold(float seconds) {
  if (!IsHeld()) return;
  _holding = ++_holds;
  StartRoutine(WanderOnAfter(seconds, _holding));
}

bool FarmElf_AI::WanderOnAfterTheHold() {
  if (!IsHeld()) return false;
  _wanderAfterTheHold = true;
  return true;
}

Task<> FarmElf_AI::WanderOnAfter(float seconds, int hold) {
  co_await Delay(seconds);
  if (hold != _holding) co_return;
  _holding = 0;
  if (_heldAt == _behaviourSwitches && _wanderAfterTheHold) StartOrStopBehaviour(true);
}

void FarmElf_AI::AnimalClick() {
  if (!mIs3D && mAnimalAct) mAnimalAct();
}

void FarmElf_AI::HideAnimalTag() {
  if (_animalEntityID > 0) Injected<IEntityService>()->HideEntity(_animalEntityID);
}

std::string FarmElf_AI::GetElfRoleType() const {
  const std::string& name = GetNode()->name;
  if (name.find("Role_Carrot_B_Farm") != std::string::npos) return "男主角";
  if (name.find("Role_Rose_B_Farm") != std::string::npos) return "女主角";
  return "非男女主角";
}

}  // namespace thornvale
