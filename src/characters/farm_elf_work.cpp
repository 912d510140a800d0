/*
 * Carries a character through queued collecting jobs and through timed meals, celebrations and
 * feedings. A job joins the queue and stays at its front while the character runs, or is moved, to
 * the building, steps to one side of it and works; when its time is up it leaves and the next one
 * begins. The timed states share one tick kind and one end time, so a single one runs at a time,
 * driven by FixedUpdate. Queued work goes first: it drops a meal still in its delay, and a meal
 * asked for while jobs wait is not begun. The behaviour tree is stopped meanwhile and started
 * again afterwards.
 */
#include <algorithm>
#include <exception>

#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_controller.h"
#include "characters/farm_elf_util.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "config/common_cfg.h"
#include "core/constants/c_const.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/errors.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/render/renderer.h"
#include "player/utility.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "tables/CharacterStatic.h"
#include "tables/Ground.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

// Compared with a squared distance, so it means three cells: an offset of (2, 2) gives 8 and is
// walked, while (3, 1) gives 10 and is not.
constexpr int kWalkToWork = 9;
constexpr float kToolSeconds = 1;
constexpr float kEatDelay = 2.1f;
constexpr float kCelebrateDelay = 0.1f;
constexpr int64_t kDefaultJobMilliseconds = 4000;
constexpr float kSideStepSeconds = 0.3f;
constexpr Vec3 kEatFacing{20, 180, 0};
constexpr const char* kTool = "BindPos_weapon_r_01";
constexpr const char* kDefaultWork = "work_wood";
constexpr const char* kRun = "Story_Run";
constexpr const char* kStand = "EatIdleState";
constexpr const char* kEatFood = "EatFood";

int SquaredDistance(Vec3i a, Vec3i b) {
  const Vec3i d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Whatever is not of the building type counts as a beach item here.
bool IsBeach(const Ref<BuildingModel>& model) {
  return model->modelType != ModelType::BuildingModelType;
}

// Row cells along x and Col along y, swapped for a turned building; 1 by 1 for a beach item.
Vec2i Extents(const Ref<BuildingModel>& model, bool beachIsOne) {
  // AdjustWorkPos passes false and so gets a beach item's real size from its row, while the path
  // search and the jump treat the item as a single cell.
  if (beachIsOne && IsBeach(model)) return {1, 1};
  const Ref<Ground_tile> row = Ground_tile::Get(model->cid);
  if (!row) return {1, 1};
  // A row of Row 3 and Col 2 covers 3 by 2 cells, and 2 by 3 once turned.
  return model->isTurn ? Vec2i(row->Col, row->Row) : Vec2i(row->Row, row->Col);
}

int64_t Now() { return TimeUtil::GetServerSeconds(); }

}  // namespace

bool CollectEvent::SameJob(const CollectEvent& other) const {
  // Jobs are matched by the building's sid, not by type or callbacks. A job without a model
  // matches nothing, itself included.
  return model && other.model && model->sid == other.model->sid;
}

void FarmElf_AI::StartCollect(Ref<BuildingModel> model, int type, float referenceTime,
                              Callback<bool()> startCallBack, Callback<void(float, bool)> updateAct,
                              Callback<> endAct, Callback<> cancelAct) {
  Ava()->DisplayImediate(true);
  // This ends a meal that has already begun. One still in its delay has no eatFoodEvent yet, and
  // Queue drops it through CancelDelayedStart.
  if (eatFoodEvent) CancelEatFood();
  Queue({std::move(model), type, referenceTime, std::move(updateAct), std::move(startCallBack),
         std::move(endAct), std::move(cancelAct)},
        false);
}

void FarmElf_AI::StartCollectBeach(Ref<BuildingModel> model, int type, float referenceTime,
                                   Callback<bool()> startCallBack,
                                   Callback<void(float, bool)> updateAct, Callback<> endAct,
                                   Callback<> cancelAct) {
  try {
    Queue({std::move(model), type, referenceTime, std::move(updateAct), std::move(startCallBack),
           std::move(endAct), std::move(cancelAct)},
          true);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    ClearWork();
  }
}

void FarmElf_AI::Queue(CollectEvent job, bool) {
  // A second job for a building already in the queue is ignored, and none of its callbacks is
  // called.
  if (std::ranges::any_of(_collectEventList,
                          [&job](const CollectEvent& queued) { return queued.SameJob(job); }))
    return;
  if (!CanTakeWork()) {
    ClearWork();
    // The job never joined the queue, so ClearWork cannot tell it: it is told here that it was
    // dropped, or its building would wait for a character that is not there.
    if (job.cancelAct) job.cancelAct();
    return;
  }
  // A delayed start of eating or feeding must not overrun this job.
  CancelDelayedStart();
  // The tree is stopped only on the change from idle to busy; later jobs find the character
  // already taken from it.
  if (!_isBusy) {
    _isBusy = true;
    StartOrStopBehaviour(false);
  }
  _isWork = true;
  _collectEventList.push_back(std::move(job));
  // Only a job that finds the queue empty starts at once. The others wait for WorkTick to finish
  // the one before them and call CollectNext.
  if (_collectEventList.size() == 1) CollectNext();
}

bool FarmElf_AI::CanTakeWork() const { return GetNode()->ActiveInTree(); }

void FarmElf_AI::CollectNext() {
  if (_collectEventList.empty()) return;
  // The last run and turn are ended first, or they would go on moving the figure against the new
  // job.
  StopRun(false);
  if (_roleRotationTween) _roleRotationTween->Kill();
  // The job is read but not taken out: StartWork, BeginWork and WorkTick all look for it at the
  // front.
  const CollectEvent& job = _collectEventList.front();
  if (!RunForWork(job.model, job.referenceTime))
    StartRoutine(JumpNextFrame(job.model, job.referenceTime));
}

// The model is taken by value, because the coroutine goes on a frame later, when the queue entry
// that it came from may be gone.
Task<> FarmElf_AI::JumpNextFrame(Ref<BuildingModel> model, float referenceTime) {
  co_await NextFrame();
  JumpWorkPos(model, referenceTime);
  FarmElfController::Instance().GenerateElfEff(GetNode(),
                                               BuildingUtils::GetOrder(model->cellPos, 1, 1));
}

std::function<bool(Vec3i)> FarmElf_AI::WorkCellTest(const Ref<BuildingModel>& model) {
  // The beach test keeps only a copy of the item's cell and asks the current world at each call,
  // refusing the cell when there is no world. The other test holds this character and must not
  // outlive it.
  if (IsBeach(model)) {
    const Vec3i item = model->cellPos;
    return [item](Vec3i cell) {
      const Handle<World> world = World::Current();
      return world && world->CheckBeachPosWalk(cell.x, cell.y, item.x, item.y);
    };
  }
  return [this](Vec3i cell) { return CanWalk(cell); };
}

// Returns false only when the building is near but no path reaches it, and CollectNext then makes
// the character jump there. True means that the approach has begun; the work itself starts later,
// from the callback at its end.
bool FarmElf_AI::RunForWork(const Ref<BuildingModel>& model, float referenceTime) {
  PlayState(kRun);
  const Vec3i cur = CurrentCell();
  if (SquaredDistance(cur, model->cellPos) <= kWalkToWork) {
    std::vector<Vec3i> path = FootprintPath(model, WorkCellTest(model));
    if (path.empty()) return false;
    // The path is stored only once it is known not to be empty, and the index goes back to 0 with
    // it, so that the run never starts partway along a new path.
    _runPath = std::move(path);
    _runIndex = 0;
    const int flashIndex = CalibrationRunPath();
    // During the run the queue's front is looked up afresh at each report, since the job may have
    // been dropped on the way. The value 0.001 tells the caller of a job whose timer has not yet
    // started.
    _runCor = StartRoutine(StartRun(1, flashIndex,
                                    {this,
                                     [this] {
                                       if (!_collectEventList.empty() &&
                                           _collectEventList.front().updateAct)
                                         _collectEventList.front().updateAct(0.001f, false);
                                     }},
                                    {this, [this, model, referenceTime] {
                                       Ava()->DisplayImediate(true);
                                       Ava()->ShowAndHideShadow(true);
                                       AdjustWorkPos(model, referenceTime);
                                     }}));
    return true;
  }
  // Farther away than three cells no path is sought: the character turns towards the building, is
  // set on its origin cell, and takes the side step from there.
  RotateToDirection(cur, model->cellPos,
                    {this, [this, model, referenceTime] {
                       SetPosition(WorldUtil::CellPos2WorldPos(model->cellPos));
                       AdjustWorkPos(model, referenceTime);
                     }});
  return true;
}

// The first cell of the footprint, x before y, that a path reaches.
std::vector<Vec3i> FarmElf_AI::FootprintPath(const Ref<BuildingModel>& model,
                                             const std::function<bool(Vec3i)>& test) {
  // Extents would quietly fall back to 1 by 1 for a missing row, so a building without one is
  // refused here before its footprint is used.
  if (!IsBeach(model) && !Ground_tile::Get(model->cid))
    throw std::runtime_error(Format("Ground Data is null {0}", model->cid));
  const Vec2i extents = Extents(model, true);
  const Vec3i origin = model->cellPos;
  // A 2 by 2 footprint at (10, 5) is tried as (10, 5), (10, 6), (11, 5) and (11, 6); the search
  // stops at the first path found.
  for (int i = 0; i < extents.x; ++i) {
    for (int j = 0; j < extents.y; ++j) {
      const Vec3i goal = origin + Vec3i(i, j, 0);
      // The origin is let through even when the test refuses it, as the building itself may make
      // that cell unwalkable. The other cells of the footprint have to pass the test.
      std::vector<Vec3i> path = FindPathOnLand(
          CurrentCell(), goal, [origin, test](Vec3i cell) { return cell == origin || test(cell); });
      if (!path.empty()) return path;
    }
  }
  return {};
}

// Used when no path was found, so it does not test the cells. The side is the one on which the
// character already stands, and an x equal to the centre counts as the right.
void FarmElf_AI::JumpWorkPos(const Ref<BuildingModel>& model, float referenceTime) {
  const float centre = SubWorld4FarmElf::GetCenterPos(model->cellPos).x;
  const Vec2i extents = Extents(model, true);
  const Vec3i origin = model->cellPos;
  // The point is drawn in from the footprint's corner towards the building by a tenth of a tile.
  const float inset = CConst::Tile_Width * 0.1f;
  Vec3 point;
  if (GetPosition().x >= centre) {
    point =
        WorldUtil::CellPos2WorldPosNotOffset(origin + Vec3i(extents.x, 0, 0)) - Vec3(inset, 0, 0);
    RotateToDirection(CConst::ElfDirection::Left);
    _isLeft = false;
  } else {
    point =
        WorldUtil::CellPos2WorldPosNotOffset(origin + Vec3i(0, extents.y, 0)) + Vec3(inset, 0, 0);
    RotateToDirection(CConst::ElfDirection::Right);
    _isLeft = true;
  }
  SetPosition(point);
  // There is no side step to wait for after a jump, so the work starts at once.
  StartWork(referenceTime);
}

void FarmElf_AI::AdjustWorkPos(const Ref<BuildingModel>& model, float referenceTime) {
  const Vec2i extents = Extents(model, false);
  const Vec3i origin = model->cellPos;
  const float centre =
      IsBeach(model) ? BuildingUtils::GetBeachObjectCenterWorldPos(origin, extents.x, extents.y).x
                     : BuildingUtils::GetBuildingCenterWorldPos(origin, model->cid).x;
  const float inset = CConst::Tile_Width * 0.1f;
  const Vec3 left =
      WorldUtil::CellPos2WorldPosNotOffset(origin + Vec3i(0, extents.y, 0)) + Vec3(inset, 0, 0);
  const Vec3 right =
      WorldUtil::CellPos2WorldPosNotOffset(origin + Vec3i(extents.x, 0, 0)) - Vec3(inset, 0, 0);
  const auto test = WorkCellTest(model);
  const bool leftFree = test(WorldUtil::WorldPos2CellPos(left));
  const bool rightFree = test(WorldUtil::WorldPos2CellPos(right));
  // With both sides free the character keeps to the one it is on. Otherwise the right is taken if
  // it is free, and the left if it is not, even when the left is blocked as well.
  _isLeft = leftFree && rightFree ? GetPosition().x < centre : !rightFree;
  const Vec3 point = _isLeft ? left : right;
  _facing = CommonCfg::Instance().GetFarmElfDirection(GetPosition(), point);
  Ava()->ShowFacing(_facing);
  const float distance = glm::length(Vec2(point) - Vec2(GetPosition()));
  // The time grows with the distance up to one tile and then stays the same: half a tile takes
  // 0.15 seconds, while one tile and two tiles both take 0.3.
  const float seconds =
      std::min(distance * kSideStepSeconds / CConst::Tile_Width, kSideStepSeconds);
  // Both axes move linearly for the same time, which makes the path a straight line. Only the y
  // tween carries the completion, so that the work starts once and not twice.
  engine::TweenMoveX(GetNode(), point.x, seconds)->SetEase(engine::Ease::Linear);
  engine::TweenMoveY(GetNode(), point.y, seconds)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete({this, [this, referenceTime] {
                      RotateToDirection(_isLeft ? CConst::ElfDirection::Right
                                                : CConst::ElfDirection::Left);
                      StartWork(referenceTime);
                    }});
}

void FarmElf_AI::StartWork(float referenceTime) {
  // The queue may have been emptied during the run or the side step, and then there is nothing
  // left to start.
  if (_collectEventList.empty()) return;
  // A copy, so that the job's callback stays valid even if calling it changes the queue. A job
  // without a start callback counts as accepted; one whose callback returns false clears the work.
  const CollectEvent job = _collectEventList.front();
  if (job.StartAction && !job.StartAction()) return ClearWork();
  try {
    BeginWork(referenceTime);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    Log::Warning(Format("FarmElf_AI Exception = {0} Message =  {1} StackTrace = {2}",
                        Log::Describe(error), error.what(), engine::StackTrace()));
    ClearWork();
  }
}

// Throws when the job's type has no row; StartWork catches that, logs it and clears the work, so
// the character is not left busy without a timer.
void FarmElf_AI::BeginWork(float referenceTime) {
  const Ref<CharacterStatic_AI> row = CharacterStatic_AI::Get(_collectEventList.front().type);
  if (!row)
    throw std::runtime_error(
        Format("There is no CharacterStatic_AI {0}", _collectEventList.front().type));
  PlayState(row->Animation.empty() ? kDefaultWork : row->Animation);
  if (!row->Particle.empty()) {
    const int tool =
        ShowParticleEntity(EntityUtilKeys::GetParticleFullPath(row->Particle), kToolSeconds);
    // The tool is only for show: if no entity is found for the id, the job runs without it.
    if (const Handle<Entity> effect = Injected<IEntityService>()->GetEntity(tool)) {
      for (const Handle<engine::Renderer>& renderer :
           effect->GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive))
        renderer->sortingLayer = "Entity";
      // Attached before its local values are reset, because those are measured from the parent:
      // set earlier, they would be relative to the wrong node.
      Ava()->attachObject(kTool, effect->GetNode());
      effect->GetNode()->SetLocalPosition({0, 0, 0});
      effect->GetNode()->SetLocalAngles({0, 0, 0});
      effect->GetNode()->SetLocalScale({1, 1, 1});
    }
  }
  StartTimedJob(static_cast<int64_t>(referenceTime * 1000), Tick::Work);
}

// A job without a duration is over at its first step, and reports none done.
void FarmElf_AI::StartTimedJob(int64_t milliseconds, Tick tick) {
  // A negative duration counts as zero. Setting the tick kind is what makes FixedUpdate begin to
  // count the job down.
  _allTime = std::max<int64_t>(milliseconds, 0);
  _endTime = Now() + _allTime;
  _tick = tick;
}

void FarmElf_AI::FixedUpdate() {
  switch (_tick) {
    case Tick::Work:
      return WorkTick();
    case Tick::Eat:
      return EatTick();
    case Tick::Feed:
      return FeedTick();
    case Tick::None:
      return;
  }
}

// Off the player's own islands a job cannot go on: it ends as if dropped, and the character is
// given back to its tree, so that neither it nor its caller waits for ever.
void FarmElf_AI::WorkTick() {
  if (!Utility::IsSelfCityScene()) return ClearWork();
  if (_collectEventList.empty()) {
    _tick = Tick::None;
    return;
  }
  // A paused job neither reports nor ends. The check for the player's own islands comes before
  // this one, so leaving them drops the job even during a pause.
  if (_pauseStatus) return;
  // Held at zero, since a step may come after the end time. The caller gets the share still left,
  // not the share done: 1000 left of 4000 is reported as 0.25.
  const int64_t remaining = std::max<int64_t>(_endTime - Now(), 0);
  const CollectEvent job = _collectEventList.front();
  if (job.updateAct)
    job.updateAct(_allTime > 0 ? static_cast<float>(remaining) / _allTime : 0.f, false);
  if (remaining > 0) return;
  PlayState(kStand);
  RemoveTool();
  // Cleared before the end callback, so that a timer which the callback starts is not wiped out
  // afterwards.
  _tick = Tick::None;
  if (job.endAct) job.endAct();
  // The job is still at the front while its end callback runs, so asking for the same building
  // from there is ignored as a duplicate. The callback may also have changed the queue, hence the
  // second look before the erase.
  if (!_collectEventList.empty() && _collectEventList.front().SameJob(job))
    _collectEventList.erase(_collectEventList.begin());
  // With more work waiting, the character stays busy and its tree stays stopped between the jobs.
  if (!_collectEventList.empty()) return CollectNext();
  PlayState(kStand);
  StartOrStopBehaviour(true);
  _isBusy = false;
  _isWork = false;
}

void FarmElf_AI::RemoveTool() {
  const Handle<Node> tool = Ava()->getAttachPointObject(kTool);
  if (!tool || tool->ChildCount() == 0) return;
  const Handle<Node> first = tool->Child(0);
  // A tool made by the entity service goes back through it, while a plain node is destroyed. Only
  // the first child of the attachment point is removed.
  if (const Handle<Entity> entity = first->Get<Entity>()) {
    Injected<IEntityService>()->HideEntity(entity->Id());
  } else {
    first->Destroy();
  }
}

void FarmElf_AI::OnCollectionEvent() {
  if (_collectEventList.empty()) return;
  const CollectEvent job = _collectEventList.front();
  // The value -1 lies outside the 0 to 1 that WorkTick reports, and the flag is true here and
  // false there, so the caller can tell this event from progress.
  if (job.updateAct) job.updateAct(-1, true);
}

// Gives out a copy and leaves the job in the queue; with no job the result is empty.
std::optional<CollectEvent> FarmElf_AI::TryGetFirstCollectEventTarget() const {
  if (_collectEventList.empty()) return std::nullopt;
  return _collectEventList.front();
}

void FarmElf_AI::eatBeforeClear() {
  _isWork = false;
  _isBusy = false;
  PlayState(kStand);
  StartOrStopBehaviour(true);
  // The run, the turn and the step must end before the character is set at the eating point, or
  // they would carry it away again.
  StopRun(false);
  KillTurnAndStep();
}

void FarmElf_AI::MoveToEatPoint(const Handle<Node>& eatPoint) {
  // Without a point the character keeps its place and its facing.
  if (!eatPoint) return;
  SetPosition(eatPoint->Position());
  _facing = kEatFacing;
  Ava()->ShowFacing(_facing);
}

// Eating, celebrating and feeding wait behind queued work; each starts after a short delay.
void FarmElf_AI::BeginEating(Handle<Node> building, Ref<BuildingModel>, Handle<Node> eatPoint,
                             bool) {
  // This comes first because it clears the busy flags and starts the tree; the lines after it take
  // the character back for the meal.
  eatBeforeClear();
  _isBusy = true;
  StartOrStopBehaviour(false);
  _isWork = true;
  MoveToEatPoint(eatPoint);
  PlayState(kStand);
}

// A meal dropped in its delay is reported as cancelled, so that its building does not wait for
// ever.
void FarmElf_AI::CancelDelayedStart() {
  if (_roleEatTween) _roleEatTween->Kill();
  _roleEatTween = nullptr;
  // The callback is emptied before it is called, so it is told once, even if it leads back here.
  if (Callback<> cancel = std::exchange(_delayedCancel, {})) cancel();
}

void FarmElf_AI::DelayStart(float seconds, Callback<> cancelAct, std::function<void()> start) {
  // Only one delayed start can wait at a time: a new one cancels the last and tells its caller.
  CancelDelayedStart();
  _delayedCancel = std::move(cancelAct);
  _roleEatTween = engine::DelayedCall(seconds, {this, [this, start = std::move(start)] {
                                                  _roleEatTween = nullptr;
                                                  // Once the delay is over there is nothing left to
                                                  // drop here. A meal's cancel callback is kept in
                                                  // eatFoodEvent from then on.
                                                  _delayedCancel = {};
                                                  start();
                                                }});
}

void FarmElf_AI::StartToEatFood(Handle<Node> building, Ref<BuildingModel> model,
                                Handle<Node> eatPoint, Callback<> cancelAct, Callback<> endAct) {
  // Queued work wins: the meal is not begun, and its end is told at once so that the caller does
  // not wait for it.
  if (!_collectEventList.empty()) {
    if (endAct) endAct();
    return;
  }
  BeginEating(building, model, eatPoint, false);
  if (const Handle<engine::Skeleton> food =
          building ? building->GetInChildren<engine::Skeleton>() : nullptr) {
    food->SetToSetupPose();
    food->ClearTracks();
    // The eating clip plays once, and the looping sleep is queued behind it on the same track.
    food->SetAnimation(0, "eat", false);
    food->AddAnimation(0, "sleep", true);
  }
  DelayStart(kEatDelay, cancelAct, [this, model, cancelAct, endAct] {
    PlayState(kEatFood);
    const auto clip = Ava()->FindClip({"_eat"});
    // The meal lasts as long as the character's eating clip, so 1.5 seconds gives 1500; without
    // such a clip the default of 4000 is used.
    StartTimedJob(clip ? static_cast<int64_t>(clip->second * 1000) : kDefaultJobMilliseconds,
                  Tick::Eat);
    eatFoodEvent = EatFoodEvent{model, endAct, cancelAct};
  });
}

void FarmElf_AI::StartToCelebrate(Handle<Node> building, Ref<BuildingModel> model,
                                  Handle<Node> eatPoint, Callback<> cancelAct, Callback<> endAct,
                                  const std::string& animationName) {
  if (!_collectEventList.empty()) {
    if (endAct) endAct();
    return;
  }
  BeginEating(building, model, eatPoint, true);
  DelayStart(kCelebrateDelay, cancelAct, [this, model, cancelAct, endAct, animationName] {
    const auto clip = Ava()->FindClip({"Story_Surprise", "Story_Happy"});
    std::string state = animationName;
    int64_t length = kDefaultJobMilliseconds;
    // The name passed in is used only when neither clip is found. Otherwise the state follows the
    // clip, and so does the length, which keeps the two in step.
    if (clip) {
      state = clip->first.find("Story_Surprise") != std::string::npos ? "Story_Surprise"
                                                                      : "Story_Happy";
      length = static_cast<int64_t>(clip->second * 1000);
    }
    PlayState(state);
    // A celebration runs as a meal does, so EatTick ends it and CancelEatFood can stop it.
    StartTimedJob(length, Tick::Eat);
    eatFoodEvent = EatFoodEvent{model, endAct, cancelAct};
  });
}

void FarmElf_AI::AnimalBeFeed(Handle<Node> building, Ref<BuildingModel> model,
                              Handle<Node> eatPoint, Callback<> cancelAct, Callback<> endAct) {
  if (!_collectEventList.empty()) {
    if (endAct) endAct();
    return;
  }
  BeginEating(building, model, eatPoint, false);
  if (const Handle<engine::Skeleton> animal =
          building ? building->GetInChildren<engine::Skeleton>() : nullptr) {
    animal->SetToSetupPose();
    animal->ClearTracks();
    animal->SetAnimation(0, "eat", false);
    animal->AddAnimation(0, "idle", true);
  }
  // The cancel callback counts only during the delay. Feeding is not recorded in eatFoodEvent, so
  // CancelEatFood does not reach it once it has begun.
  DelayStart(kEatDelay, cancelAct, [this, endAct] {
    StartTimedJob(kDefaultJobMilliseconds, Tick::Feed);
    _feedEnd = endAct;
  });
}

void FarmElf_AI::AnimalWaitForFeed(Handle<Node>, Ref<BuildingModel>, Handle<Node> eatPoint,
                                   Callback<>, Callback<>) {
  // No timer is set and neither callback is used: the character stays busy, off its tree, until
  // another call frees it.
  _isBusy = true;
  StartOrStopBehaviour(false);
  _isWork = true;
  MoveToEatPoint(eatPoint);
}

void FarmElf_AI::EatTick() {
  if (!Utility::IsSelfCityScene()) {
    // The meal is dropped as a cancelled one, so that its building does not wait for ever.
    _tick = Tick::None;
    const std::optional<EatFoodEvent> meal = std::exchange(eatFoodEvent, std::nullopt);
    EndTimedJob();
    if (meal && meal->cancelAct) meal->cancelAct();
    return;
  }
  if (_pauseStatus || Now() < _endTime) return;
  PlayState(kStand);
  _tick = Tick::None;
  // The meal is taken out and the flags are cleared before its callback runs, so that a callback
  // which starts new work does not have that work's state overwritten.
  const std::optional<EatFoodEvent> meal = std::exchange(eatFoodEvent, std::nullopt);
  EndTimedJob();
  if (meal && meal->endAct) meal->endAct();
}

// Away from the player's islands the feed stops where it is: it was not done, so its end is not
// told, and the animal's feeding has nothing to cancel.
void FarmElf_AI::FeedTick() {
  if (!Utility::IsSelfCityScene()) {
    _tick = Tick::None;
    _feedEnd = {};
    return;
  }
  if (_pauseStatus || Now() < _endTime) return;
  PlayState(kStand);
  _tick = Tick::None;
  EndTimedJob();
  // Emptied before the call, so that a feeding started from the callback keeps its own end.
  if (Callback<> end = std::exchange(_feedEnd, {})) end();
}

void FarmElf_AI::EndTimedJob() {
  _isBusy = false;
  _isWork = false;
  StartOrStopBehaviour(true);
}

// A meal still in its delay is stopped too, so that its start cannot overrun later work.
void FarmElf_AI::CancelEatFood() {
  // A meal in its delay is told through its own callback here, and the rest applies only to one
  // that has begun. The tree is not started again, as EndTimedJob would do: StartCollect queues
  // work right after this.
  CancelDelayedStart();
  if (!eatFoodEvent) return;
  PlayState(kStand);
  _tick = Tick::None;
  _isBusy = false;
  _isWork = false;
  const std::optional<EatFoodEvent> meal = std::exchange(eatFoodEvent, std::nullopt);
  if (meal->cancelAct) meal->cancelAct();
}

void FarmElf_AI::OnApplicationPause(bool paused) {
  _pauseStatus = paused;
  const int64_t now = Now();
  if (paused) {
    _pauseTime = now;
  } else {
    // The end moves on by the length of the pause, which keeps the time left: with an end of 5000,
    // a pause at 3000 and a return at 4500, the end becomes 6500 and 2000 is left, as before.
    _endTime += now - _pauseTime;
  }
}

}  // namespace thornvale
