/*
 * Makes elves, animals and the farm dog wander, stand and play acts as tasks of a behaviour tree.
 * A planning task writes a list of cells into the mover's AutoWalkData; a walking task then finds
 * the figure's own cell on that list and moves it cell by cell from OnUpdate, so planning has to
 * come first. AnimationInternalCountDown puts the act's id and wait into tree variables, from
 * which FarmElfIdleInternalAnimation takes the id and FarmElfAutoWalk the wait. Work that ends
 * later, by timer or turn, reports through a status field that OnUpdate returns.
 */
#include "characters/ai/elf_tasks.h"

#include <algorithm>

#include "buildings/building_utils.h"
#include "characters/animals/animal.h"
#include "characters/animator_controller.h"
#include "characters/dog/farm_dog_ai.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_talker.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "config/common_cfg.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "player/utility.h"
#include "tables/Artificial.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

using engine::TaskStatus;

constexpr const char* kStand = "EatIdleState";
constexpr const char* kWalk = "Story_Walk";
constexpr const char* kWaitVariable = "CurrentArtificialWaitTime";
constexpr const char* kActVariable = "CurrentArtificial";
// Five steps make a list of six cells, as the start is stored too.
constexpr int kWalkSteps = 5;
constexpr float kPlanSeconds = 0.5f;
// Neighbours by index: 0 is -x, 1 is +y, 2 is +x and 3 is -y.
constexpr Vec3i kAround[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
// FallbackPoint probes in this order, so at equal distance an earlier ray wins.
constexpr Vec2i kRays[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};

// Relies on kAround keeping opposite ways two places apart: 0 (-x) gives 2 (+x), and 3 (-y) gives
// 1 (+y).
int Opposite(int direction) { return direction < 2 ? direction + 2 : direction - 2; }

// The dog's moves: 0 is +x, 1 -x, 2 +y and 3 -y, each the opposite of its pair.
constexpr Vec2i kDogMoves[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// Indexed by a move of kDogMoves, so the two tables must change together.
constexpr int kDogOpposite[] = {1, 0, 3, 2};
constexpr int kDogStepsLeast = 5;
// Range leaves out its upper end, so the longest walk drawn has 14 steps.
constexpr int kDogStepsMost = 15;
constexpr int kDogKennel = 43050185;
constexpr float kDogHeight = 0.5f;

// Wandering keeps off the water's edge.
bool Walkable(int sid, Vec3i cell) {
  const Handle<World> world = World::Current();
  return world && world->CheckWanderWalk(sid, cell.x, cell.y);
}

// An empty list means no limit. The cell is compared with its z set to 0, so a limit stored with
// another z matches nothing.
bool Allowed(const std::vector<Vec3i>& limits, Vec3i cell) {
  return limits.empty() || std::ranges::count(limits, Vec3i(cell.x, cell.y, 0)) > 0;
}

// Where on a planned walk a figure standing on that cell is, by its x and y; -1 when off it.
int StepOf(const std::vector<Vec3i>& walk, Vec3i here) {
  // If a cell occurs twice on the walk, the first index is returned.
  const auto at = std::ranges::find_if(
      walk, [here](Vec3i cell) { return cell.x == here.x && cell.y == here.y; });
  return at == walk.end() ? -1 : static_cast<int>(at - walk.begin());
}

}  // namespace

std::map<int, Vec3i> QualifyingSteps(Vec3i current, Vec3i previous,
                                     const std::vector<int>& blackList,
                                     const std::function<bool(Vec3i)>& qualifies) {
  std::map<int, Vec3i> found;
  for (int direction = 0; direction < 4; ++direction) {
    const Vec3i cell = current + kAround[direction];
    // The black list holds indices of kAround, not cells.
    if (cell == previous || std::ranges::count(blackList, direction) > 0) continue;
    if (qualifies(cell)) found.emplace(direction, cell);
  }
  return found;
}

bool TakeRandomStep(const std::map<int, Vec3i>& found, Vec3i& current,
                    std::vector<int>& blackList) {
  if (found.empty()) return false;
  auto pick = found.begin();
  // Map iterators cannot jump, hence the advance. Range leaves out its upper end, so the iterator
  // stays short of end().
  std::advance(pick, engine::Random::Range(0, static_cast<int>(found.size())));
  // The list lasts for the whole walk, so a way once ruled out stays out. After a step +y and a
  // step +x it holds 3 and 0, and just +y and +x remain: the walk can bend but cannot circle back.
  blackList.push_back(Opposite(pick->first));
  current = pick->second;
  return true;
}

bool PlanWalk(Vec3i start, std::vector<Vec3i>& walk, const ChooseStep& choose) {
  Vec3i current = start;
  Vec3i previous{0, 0, 0};
  // The caller's list is rewritten in place, so an earlier plan is lost even when this one fails.
  walk.clear();
  walk.push_back(current);
  std::vector<int> blackList;
  for (int step = 0; step < kWalkSteps; ++step) {
    // choose changes current through its reference, so the old cell is saved first to become
    // previous.
    const Vec3i from = current;
    if (!choose(current, previous, blackList)) return false;
    walk.push_back(current);
    previous = from;
  }
  return true;
}

// Derived tasks use ai without a null test, relying on GetOrAdd, so an override of OnStart has to
// call this before it touches ai.
void BaseAIElf::OnStart() { ai = GetNode()->GetOrAdd<FarmElf_AI>(); }

void BaseAIDog::OnStart() { ai = GetNode()->GetOrAdd<FarmDog_AI>(); }

void BaseCommon::OnStart() {
  // Unlike the movers above, this component is not added when absent, so common can stay empty and
  // derived tasks test it.
  common = GetNode()->Get<FarmElfAI_Common>();
  if (common && !common->Ava) common->Ava = GetNode()->Get<McAvatar>();
}

void FarmElfIdle::OnStart() {
  BaseCommon::OnStart();
  if (common) AnimatorController::PlayAnimationWithPriority(common->Ava, kStand, false);
}

void FarmElfCommonAction::OnStart() {
  BaseCommon::OnStart();
  const Handle<McAvatar> avatar = common ? common->Ava : nullptr;
  AnimatorController::PlayAnimationWithPriority(avatar, actionStr, false);
  // With no avatar, or without isWaitPlayEnd, the length is 0 and the first OnUpdate already
  // succeeds.
  const float length = isWaitPlayEnd && avatar ? avatar->ClipLength(actionStr) : 0;
  _endsAt = engine::Clock::Time() + length;
}

TaskStatus FarmElfCommonAction::OnUpdate() {
  return engine::Clock::Time() >= _endsAt ? TaskStatus::Success : TaskStatus::Running;
}

void FarmElfWait::OnStart() {
  if (const Handle<FarmElf_Talker> talker = GetNode()->Get<FarmElf_Talker>()) {
    // Zero from the talker leaves the wait's own settings alone. Otherwise both fields are written
    // before Wait::OnStart, so that the base starts with them.
    if (const float seconds = talker->GetRandomWaitingTime(); seconds != 0) {
      randomWait = false;
      waitTime = seconds;
    }
  }
  Wait::OnStart();
}

void FarmElfGetAutoTarget::OnStart() {
  BaseAIElf::OnStart();
  _taskStatus = TaskStatus::Running;
  if (IsAnimal() && ai->IsBusy()) {
    _taskStatus = TaskStatus::Failure;
    return;
  }
  // A figure out of the active tree succeeds without planning, and its walk list stays as it was.
  if (!GetNode()->ActiveInTree()) {
    _taskStatus = TaskStatus::Success;
    return;
  }
  // The flag is raised by a plan that could not be completed. This start then moves the figure
  // instead of planning, and clearing the flag lets the following start plan from wherever the
  // figure then stands.
  if (!needFindPath) return Plan();
  MoveToCentre(IsAnimal());
  needFindPath = false;
}

std::map<int, Vec3i> FarmElfGetAutoTarget::Qualifying(Vec3i current, Vec3i previous,
                                                      const std::vector<int>& blackList) const {
  // The limit list is read through ai at each test, so ai must be set before anything is planned.
  return QualifyingSteps(current, previous, blackList, [this](Vec3i cell) {
    return Walkable(ai->Sid(), cell) && Allowed(ai->GetLimitPosList(), cell);
  });
}

bool FarmElfGetAutoTarget::ChooseNext(Vec3i& current, Vec3i previous, std::vector<int>& blackList) {
  return TakeRandomStep(Qualifying(current, previous, blackList), current, blackList);
}

void FarmElfGetAutoTarget::Plan() {
  const bool complete =
      PlanWalk(WorldUtil::WorldPos2CellPos(GetNode()->Position()), ai->AutoWalkData(),
               [this](Vec3i& current, Vec3i previous, std::vector<int>& blackList) {
                 return ChooseNext(current, previous, blackList);
               });
  if (!complete) {
    _taskStatus = TaskStatus::Failure;
    needFindPath = true;
  }
  // After a complete plan the task stays Running for this half second, although the list is ready
  // at once.
  Timer::OpenOneTimerWithSecond(kPlanSeconds,
                                {Ref<engine::BehaviorTask>(this),
                                 [this](const Payload&) { _taskStatus = TaskStatus::Success; }});
}

void FarmElfGetAutoTarget::MoveToCentre(bool animal) {
  // These are whole numbers from -5 to 4, as Range leaves out its upper end.
  const Vec3 offset(engine::Random::Range(-5, 5), engine::Random::Range(-5, 5), 0);
  FarmElfAIController& characters = FarmElfAIController::Instance();
  const Vec3i cell = animal ? characters.CalculateBornPositionWithoutCamera(ai->Sid(), offset)
                            : characters.CalculateBornPosition(ai->Sid(), offset);
  ai->StartMoveToTarget(cell);
}

// Looks outward along eight rays for the nearest ring with a cell that is both walkable and on the
// limit list. From (10, 4), ring 2 probes (8, 6), (10, 6), (12, 6), (12, 4) and so on. Cells
// between the rays, such as (11, 6), are not probed, and when nothing is found the current cell
// comes back.
Vec3i AnimalGetAutoTarget::FallbackPoint(Vec3i current) const {
  const std::vector<Vec3i>& limits = ai->GetLimitPosList();
  if (limits.empty()) return current;
  // Ring 0 probes the current cell itself, so a cell that already qualifies is returned unchanged.
  for (int ring = 0; ring < 1000; ++ring) {
    for (const Vec2i ray : kRays) {
      const Vec3i probe{current.x + ring * ray.x, current.y + ring * ray.y, 0};
      if (probe.x >= 0 && probe.y >= 0 && Walkable(ai->Sid(), probe) &&
          std::ranges::count(limits, probe) > 0)
        return probe;
    }
  }
  return current;
}

bool AnimalGetAutoTarget::ChooseNext(Vec3i& current, Vec3i previous, std::vector<int>& blackList) {
  std::map<int, Vec3i> found = Qualifying(current, previous, blackList);
  // These are neighbours of the fallback cell, not of the current one, so two cells in a row on an
  // animal's walk can lie more than one cell apart.
  if (found.empty()) found = Qualifying(FallbackPoint(current), previous, blackList);
  if (found.empty()) return false;
  const int count = static_cast<int>(found.size());
  // The same count of one or two choices twice running ends the plan: 2 after 2 stops it, while 2
  // after 3, or 3 after 3, goes on. The stored count outlives a walk, so a first step is compared
  // with a count from an earlier plan.
  if (count == mLastPointCount && count < 3) return false;
  mLastPointCount = count;
  return TakeRandomStep(found, current, blackList);
}

void FarmElfAutoWalk::PlayIdle() {
  AnimatorController::PlayAnimationWithPriority(ai->Ava(), kStand, false);
}

// Used for an empty walk list alone; Finish plays kStand for animals too.
void AnimalAutoWalk::PlayIdle() {
  if (const Handle<Animal> animal = GetNode()->Get<Animal>()) animal->PlayerIdle();
}

void FarmElfAutoWalk::OnStart() {
  BaseAIElf::OnStart();
  // Cleared first, so that after an early return below OnUpdate reports the status and moves
  // nothing.
  _stepping = false;
  const std::vector<Vec3i>& walk = ai->AutoWalkData();
  if (walk.empty()) {
    PlayIdle();
    status = TaskStatus::Success;
    return;
  }
  status = TaskStatus::Running;
  AnimatorController::PlayAnimationWithPriority(ai->Ava(), kWalk, false);
  // The walk is taken up from the figure's present cell, which need not be the first on the list.
  index = StepOf(walk, ai->CurrentCell());
  if (index < 0) {
    status = TaskStatus::Success;
    return;
  }
  NextStep();
}

void FarmElfAutoWalk::NextStep() {
  const std::vector<Vec3i>& walk = ai->AutoWalkData();
  // index is the cell last reached. With six cells it runs from 0 to 5, and at 5 the walk is over.
  // The size is cast before the subtraction, so an empty list gives -1 rather than a huge unsigned
  // number.
  if (ai->IsBusy() || index >= static_cast<int>(walk.size()) - 1 || !Utility::IsSelfCityScene())
    return Finish();
  ++index;
  const Vec3i target = walk.at(index);
  // Tested again although the planner did so, because the world can change between planning and
  // this step.
  if (!Walkable(ai->Sid(), target)) return Finish();
  const Vec3 goal = SubWorld4FarmElf::GetCenterPos(Vec3i(target.x, target.y, 0));
  // The empty callback means the step does not wait for this turn, in contrast to the one in
  // Finish.
  ai->RotateToDirection(walk.at(index - 1), target, {});
  _from = ai->GetPosition();
  _delta = goal - _from;
  _t0 = TimeUtil::GetNowTimeStampMillisecond();
  _stepping = true;
}

TaskStatus FarmElfAutoWalk::OnUpdate() {
  // Between steps nothing moves. After Finish the status is still Running until the turn calls
  // back.
  if (!_stepping) return status;
  if (ai->IsBusy()) {
    _stepping = false;
    Finish();
    return status;
  }
  const int64_t elapsed = TimeUtil::GetNowTimeStampMillisecond() - _t0;
  const float wait = Owner() ? Owner()->GetVariable<float>(kWaitVariable) : 0;
  // The wait is in seconds and elapsed in milliseconds: a wait of 3 ends the walk at 3001.
  // NextStep restarts _t0, so the time runs per step and not over the whole walk. The figure stops
  // where it is, even between two cells.
  if (wait * 1000 < elapsed) {
    _t0 = TimeUtil::GetNowTimeStampMillisecond();
    Finish();
    return status;
  }
  // moveSpeed serves as seconds per cell, so a larger value is slower: at 0.5, 125 ms gives f =
  // 0.25. The cap at 1 keeps a late frame from passing the goal.
  const float f = std::min(static_cast<float>(elapsed) / (ai->moveSpeed * 1000), 1.f);
  ai->SetPosition(_from + _delta * f);
  if (f >= 1) {
    // Cleared before NextStep, which sets it again if there is another cell to walk to.
    _stepping = false;
    NextStep();
  }
  return status;
}

// Stops the movement at once, but the task succeeds only when the turn to face down has called
// back.
void FarmElfAutoWalk::Finish() {
  _stepping = false;
  AnimatorController::PlayAnimationWithPriority(ai->Ava(), kStand, false);
  ai->RotateToDirection(CConst::ElfDirection::Down, {Ref<engine::BehaviorTask>(this),
                                                     [this] { status = TaskStatus::Success; }});
}

void FarmDogGetAutoTarget::OnStart() {
  BaseAIDog::OnStart();
  _taskStatus = TaskStatus::Failure;
  const Vec3i current = WorldUtil::WorldPos2CellPos(GetNode()->Position());
  // This comparison takes z into account, unlike StepOf.
  const bool byKennel = std::ranges::count(ai->specialPoint, current) > 0;
  if (byKennel && !BuildingUtils::HasBuildingInMap(kDogKennel)) {
    _taskStatus = TaskStatus::Success;
    return;
  }
  RandomWalk(current);
}

// A move once made forbids its opposite for the rest of the walk, tried or not.
void FarmDogGetAutoTarget::RandomWalk(Vec3i current) {
  std::vector<Vec3i> walk{current};
  std::vector<int> allowed{0, 1, 2, 3};
  Vec2i offset{0, 0};
  const int steps = engine::Random::Range(kDogStepsLeast, kDogStepsMost);
  for (int step = 0; step < steps; ++step) {
    // A fresh copy for this step: a way blocked here can be tried again from the next cell,
    // whereas what leaves allowed is gone for good.
    std::vector<int> candidates = allowed;
    while (!candidates.empty()) {
      const int drawn =
          candidates.at(engine::Random::Range(0, static_cast<int>(candidates.size())));
      // Done before the target is tested. If 0 (+x) is drawn and blocked, 1 (-x) leaves allowed;
      // if 1 is drawn next from the candidates, 0 leaves as well, and later steps have just the
      // two y moves. Once allowed is empty the remaining steps add no cell, so the walk can be
      // shorter than the number drawn.
      std::erase(allowed, kDogOpposite[drawn]);
      const Vec2i moved = offset + kDogMoves[drawn];
      const Vec3i target{current.x + moved.x, current.y + moved.y, current.z};
      if (Walkable(0, target)) {
        walk.push_back(target);
        offset = moved;
        break;
      }
      // Dropping the blocked way makes the inner loop end after at most four draws.
      std::erase(candidates, drawn);
    }
  }
  ai->AutoWalkData() = std::move(walk);
  _taskStatus = TaskStatus::Success;
}

void FarmDogAutoWalk::OnStart() {
  BaseAIDog::OnStart();
  _stepping = false;
  const std::vector<Vec3i>& walk = ai->AutoWalkData();
  if (walk.empty()) {
    status = TaskStatus::Success;
    return;
  }
  status = TaskStatus::Running;
  AnimatorController::PlayAnimationWithPriority(ai->Ava(), "Dog_Story_Walk", false);
  index = StepOf(walk, WorldUtil::WorldPos2CellPos(GetNode()->Position()));
  if (index < 0) {
    status = TaskStatus::Success;
    return;
  }
  NextStep();
}

void FarmDogAutoWalk::NextStep() {
  // A busy dog begins no step and does not go through Finish, so its status and its place on the
  // list stay as they are.
  if (ai->IsBusy()) return;
  const std::vector<Vec3i>& walk = ai->AutoWalkData();
  if (index >= static_cast<int>(walk.size()) - 1) return Finish();
  if (!Utility::IsSelfCityScene()) return;
  ++index;
  const Vec3i from = walk.at(index - 1);
  const Vec3i target = walk.at(index);
  // Special cells are entered without the walk test; an old list kept by the planner can hold
  // them.
  if (std::ranges::count(ai->specialPoint, target) == 0 && !Walkable(0, target)) return Finish();
  // When no facing comes back the former changeDirection stays, and Finish goes by it.
  if (const auto facing = FarmDog_AI::RunFacing(from, target)) {
    changeDirection = CommonCfg::Instance().GetFarmElfDirection(*facing);
    ai->Ava()->ShowFacing(changeDirection);
  }
  _from = GetNode()->Position();
  _delta = SubWorld4FarmElf::GetCenterPos(Vec3i(target.x, target.y, 0)) - _from;
  _t0 = TimeUtil::GetNowTimeStampMillisecond();
  _stepping = true;
}

TaskStatus FarmDogAutoWalk::OnUpdate() {
  if (!_stepping) return status;
  if (ai->IsBusy()) {
    _stepping = false;
    return status;
  }
  const int64_t elapsed = TimeUtil::GetNowTimeStampMillisecond() - _t0;
  const float f = std::min(static_cast<float>(elapsed) / (ai->MOVE_SPEED * 1000), 1.f);
  // The height is fixed on each update, so the z of the goal has no effect. As with the elf,
  // MOVE_SPEED is a time in seconds per cell.
  GetNode()->SetPosition({_from.x + _delta.x * f, _from.y + _delta.y * f, kDogHeight});
  if (f >= 1) {
    _stepping = false;
    NextStep();
  }
  return status;
}

// It ends its walk facing down the way it looked.
void FarmDogAutoWalk::Finish() {
  AnimatorController::PlayAnimationWithPriority(ai->Ava(), "Dog_BarkState", false);
  CommonCfg& directions = CommonCfg::Instance();
  // Directions are floats, so they are compared by squared distance; 1e-10 means equal to within
  // 0.00001.
  const auto same = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
  if (same(changeDirection, directions.GetFarmElfDirection(CConst::ElfDirection::UpLeft)))
    ai->Ava()->ShowFacing(directions.GetFarmElfDirection(CConst::ElfDirection::DownLeft));
  if (same(changeDirection, directions.GetFarmElfDirection(CConst::ElfDirection::UpRight)))
    ai->Ava()->ShowFacing(directions.GetFarmElfDirection(CConst::ElfDirection::DownRight));
  status = TaskStatus::Success;
}

void AnimationInternalCountDown::OnAwake() {
  // One child is refused as well as three, since CurrentChildIndex can return 0 or 1.
  if (ChildCount() != 2) throw engine::ContentError("Must length is less or equal 2.");
}

void AnimationInternalCountDown::OnStart() {
  BehaviorParent::OnStart();
  if (!_common) _common = GetNode()->Get<FarmElfAI_Common>();
}

// The wait between acts runs from the last act chosen, for the time that row drew. The composite
// keeps that time itself: the tree resets its variables each time it restarts, which would put
// the tree's default wait in place of the row's.
int AnimationInternalCountDown::CurrentChildIndex() {
  if (!_common || !_common->Config()) return 0;
  const double now = engine::Clock::RealTime();
  // _played lets the first act come without a wait. After that, with an act chosen at 100 and a
  // wait of 4, child 0 is returned until 104.
  if (_played && now - _lastPlayAnimationTime < _wait) return 0;
  const Ref<Artificial_Artificial> row = _common->GetWillArtificial();
  if (!row) return 0;
  _wait = FarmElfAI_Common::RandomIntervial(row);
  // Written before the index is returned, so the child that runs next finds the new act and wait.
  // Rows of another type than 1 set them too and begin a wait of their own.
  Owner()->SetVariable(kActVariable, row->id);
  Owner()->SetVariable(kWaitVariable, _wait);
  _lastPlayAnimationTime = now;
  _played = true;
  return row->type == 1 ? 1 : 0;
}

void FarmElfIdleInternalAnimation::OnStart() {
  BaseCommon::OnStart();
  _status = TaskStatus::Running;
  const int id = Owner()->GetVariable<int>(kActVariable);
  Ref<Artificial_Data> act;
  for (const Ref<Artificial_Data>& row : Artificial_Data::All()) {
    // The loop runs on after a match, so of several rows with one id the last is played.
    if (row->Artificial_id == id) act = row;
  }
  if (!common || !common->Ava || !common->FarmAi() || !common->Ava->getAnimator()) {
    _status = TaskStatus::Success;
    return;
  }
  AnimatorController::PlayAnimationWithPriority(common->Ava, kStand, false);
  if (!act) {
    // A row without acts ends at once rather than never.
    _status = TaskStatus::Success;
    return;
  }
  common->FarmAi()->RotateToDirection(CConst::ElfDirection::Down,
                                      {Ref<engine::BehaviorTask>(this), [this, act] {
                                         // Tested again because the turn ends later, when the
                                         // character may be gone. The act is captured by value for
                                         // the same reason.
                                         if (!common || !common->Ava) {
                                           _status = TaskStatus::Success;
                                           return;
                                         }
                                         PlayAct(act->Acttype, act->Action, act->Action_time);
                                       }});
}

void FarmElfIdleInternalAnimation::PlayAct(int acttype, const std::string& action, float seconds) {
  if (acttype < 0 || acttype > 3) {
    // An act of another kind plays nothing, and the task ends rather than waiting for ever.
    _status = TaskStatus::Success;
    return;
  }
  AnimatorController::PlayAnimationWithPriority(common->Ava, action, true);
  _timer = Timer::OpenOneTimerWithSecond(seconds,
                                         {Ref<engine::BehaviorTask>(this), [this](const Payload&) {
                                            _timer = 0;
                                            BackToDefault();
                                          }});
  // An id of 0 is taken as no timer opened; without this test nothing would end the task.
  if (_timer == 0) BackToDefault();
}

void FarmElfIdleInternalAnimation::BackToDefault() {
  if (common && common->Ava)
    AnimatorController::PlayAnimationWithPriority(common->Ava, kStand, false);
  _status = TaskStatus::Success;
}

void FarmElfIdleInternalAnimation::OnEnd() {
  // Still Running here means the tree cut the act short, so the figure is put back into its idle
  // state.
  if (_status == TaskStatus::Running) BackToDefault();
  // An open timer would otherwise fire later and end a new run of this same task.
  if (Timer::IsTimerOpen(_timer)) Timer::CloseOneTimer(_timer);
  _timer = 0;
}

void RandomSelectorByWeight::OnAwake() {
  if (useSeed) engine::Random::Seed(static_cast<uint64_t>(seed));
  childIndexList.clear();
  for (int i = 0; i < ChildCount(); ++i) {
    // Children without a weight count as 1: weights {3, 1} with three children give the pool 0, 0,
    // 0, 1, 2. A weight of 0 or less leaves the child out.
    const int weight = i < static_cast<int>(weights.size()) ? weights[i] : 1;
    for (int n = 0; n < weight; ++n) childIndexList.push_back(i);
  }
}

void RandomSelectorByWeight::OnStart() {
  BehaviorParent::OnStart();
  ShuffleChilden();
}

// Draws from the first n entries and swaps the drawn one behind them, so each entry is used once
// and the pool is whole for the next start. A child of weight 3 has three entries and can be run
// three times if it keeps failing.
void RandomSelectorByWeight::ShuffleChilden() {
  for (int n = static_cast<int>(childIndexList.size()); n > 0; --n) {
    const int drawn = engine::Random::Range(0, n);
    childrenExecutionOrder.push_back(childIndexList[drawn]);
    std::swap(childIndexList[drawn], childIndexList[n - 1]);
  }
}

bool RandomSelectorByWeight::CanExecute() {
  // CurrentChildIndex takes back() of the order, which needs a non-empty list, so this test has to
  // come before it.
  return !childrenExecutionOrder.empty() && LastChildStatus() != TaskStatus::Success;
}

void RandomSelectorByWeight::OnChildExecuted(int, TaskStatus) {
  // The entry goes whatever the result was; success is caught by the status test in CanExecute.
  if (!childrenExecutionOrder.empty()) childrenExecutionOrder.pop_back();
}

void RandomSelectorByWeight::OnReset() {
  seed = 0;
  useSeed = false;
}

// The strings are what a tree asset refers to, so changing one cuts off the assets that use it,
// while renaming a class does not.
void RegisterCharacterTasks() {
  engine::RegisterBehaviorTask<FarmElfIdle>("FarmElfIdle");
  engine::RegisterBehaviorTask<FarmElfCommonAction>("FarmElfCommonAction");
  engine::RegisterBehaviorTask<FarmElfWait>("FarmElfWait");
  engine::RegisterBehaviorTask<FarmElfGetAutoTarget>("FarmElfGetAutoTarget");
  engine::RegisterBehaviorTask<AnimalGetAutoTarget>("AnimalGetAutoTarget");
  engine::RegisterBehaviorTask<FarmElfAutoWalk>("FarmElfAutoWalk");
  engine::RegisterBehaviorTask<AnimalAutoWalk>("AnimalAutoWalk");
  engine::RegisterBehaviorTask<FarmDogGetAutoTarget>("FarmDogGetAutoTarget");
  engine::RegisterBehaviorTask<FarmDogAutoWalk>("FarmDogAutoWalk");
  engine::RegisterBehaviorTask<AnimationInternalCountDown>("AnimationInternalCountDown");
  engine::RegisterBehaviorTask<FarmElfIdleInternalAnimation>("FarmElfIdleInternalAnimation");
  engine::RegisterBehaviorTask<RandomSelectorByWeight>("RandomSelectorByWeight");
}

}  // namespace thornvale
