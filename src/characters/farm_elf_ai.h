#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/collect_event.h"
#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "ui/base_item.h"

namespace engine {
class BehaviorTree;
class Tween;
}  // namespace engine

namespace thornvale {

class BuildingModel;
class FarmElfAI_Common;
class McAvatar;

// Moves one farm character on the island and runs the jobs that features hand it. While a job
// runs the character is busy and its behaviour tree is paused; the tree drives its idle life.
class FarmElf_AI : public baseObject {
 public:
  // Squared cell distances: farther than this a walk is a jump; nearer, a job is walked to.
  static constexpr int areaMoveCheck = 500;
  static constexpr int areaRunCheck = 10;

  Handle<McAvatar> Ava();
  int Sid();
  Handle<FarmElfAI_Common> Common() const { return _farmElfAICommon; }
  bool IsBusy() const { return _isBusy; }
  // Its tree runs and no job holds it: neither a walk or work, nor a tap that paused the tree.
  bool IsIdle();
  bool IsWork() const { return _isWork; }
  Vec3i LastCellPoint() const { return _lastCellPoint; }
  std::vector<Vec3i>& AutoWalkData() { return _autoWalkData; }
  const std::vector<CollectEvent>& CollectEventList() const { return _collectEventList; }
  CConst::ElfDirection GetDirection() const { return mDirection; }
  int GetSelfEntitySerialID() const { return mSelfEntitySerialID; }
  void SetEntitySerialId(int id) { mSelfEntitySerialID = id; }
  int GetAnimalEntityId() const { return _animalEntityID; }
  void SetAnimalEntityId(int id) { _animalEntityID = id; }
  void SetAnimalAction(Callback<> action) { mAnimalAct = std::move(action); }
  const std::vector<Vec3i>& GetLimitPosList() const { return mLimitPosList; }
  void SetLimitPosList(std::vector<Vec3i> cells) { mLimitPosList = std::move(cells); }
  void SetSpeakTagNode(Handle<Node> node) { _speakTagNode = node; }
  void SetResetPos(Vec3i cell) { _resetPos = cell; }
  Vec3i ResetPos() const { return _resetPos; }
  void SetBusy(bool busy) { _isBusy = busy; }
  // The node of its figure.
  Handle<Node> Avatar() const { return GetNode(); }

  // At (x, y) and its own depth Z.
  void SetPosition(Vec3 position);
  // Its x and y, with z 0.
  Vec3 GetPosition() const;
  Vec3i CurrentCell() const;
  // Whether it may walk on and stand on the cell.
  bool CanWalk(Vec3i cell);

  void StartOrStopBehaviour(bool isStart);
  // A walk with the tree paused; false, without `callBack`, when it is busy already.
  bool StartMoveToTarget(Vec3i cell, Callback<void(bool)> callBack = {});
  // The walk under way, which a tap on the grass sent, is one that a hold stops where it is.
  void LetAHoldStopTheWalk();
  bool MoveToTarget(Vec3i target, Callback<void(bool)> callBack = {});

  void RotateToDirection(Vec3i curPos, Vec3i target, Callback<> callBack);
  void RotateToDirection(CConst::ElfDirection direction, Callback<> callBack);
  // At once, keeping mDirection.
  void RotateToDirection(CConst::ElfDirection direction);
  // The facing angles it shows, which the turns move.
  Vec3 FacingAngles() const { return _facing; }
  // Turns the short way round to the angles, in place of a turn under way; `done` once there.
  Ref<engine::Tween> TurnTo(Vec3 angles, float seconds, Callback<> done);

  // An idle character whose new cell it may not walk on drops its work; else it keeps the cell.
  void OnEnterOtherGrid(Vec3i lastV3Int);
  // Drops every job and walk and gives the character back to its tree.
  void ClearWork();
  // Stops walking, turning and wandering, flags unchanged.
  void ClickClear();
  // An idle character, one that waits on a tap's answer or one on its way to a spot that a tap on
  // the grass sent it to, stands still for so long, as while a task's hand points at it, and then
  // wanders on, unless a tap on it has taken it meanwhile, whose end lets it go.
  void HoldStill(float seconds);
  // A hold keeps it standing, and nothing has taken it since.
  bool IsHeld() const;
  // The hold that keeps it lasts so long from now, even where it ended sooner; a walk that it is
  // on goes on. Nothing when no hold keeps it.
  void ProlongTheHold(float seconds);
  // The end of a tap's answer that came while a hold keeps it standing: the hold's end lets it
  // wander on then. False, and nothing done, when no hold keeps it.
  bool WanderOnAfterTheHold();
  void AnimalClick();
  void HideAnimalTag();
  std::string GetElfRoleType() const;
  void handleEvent(const EventObject& event) override;

  // Work (the collect queue, eating, celebrating and feeding).
  void StartCollect(Ref<BuildingModel> model, int type, float referenceTime,
                    Callback<bool()> startCallBack, Callback<void(float, bool)> updateAct,
                    Callback<> endAct, Callback<> cancelAct);
  void StartCollectBeach(Ref<BuildingModel> model, int type, float referenceTime,
                         Callback<bool()> startCallBack, Callback<void(float, bool)> updateAct,
                         Callback<> endAct, Callback<> cancelAct);
  // The strike of the work clip.
  void OnCollectionEvent();
  bool HasCollectTarget() const { return !_collectEventList.empty(); }
  // A character hidden from the island (for a story, a flight) takes no work: a job handed to it
  // is dropped as cancelled.
  bool CanTakeWork() const;
  std::optional<CollectEvent> TryGetFirstCollectEventTarget() const;
  void StartToEatFood(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> eatPoint,
                      Callback<> cancelAct, Callback<> endAct);
  void StartToCelebrate(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> eatPoint,
                        Callback<> cancelAct, Callback<> endAct, const std::string& animationName);
  void AnimalBeFeed(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> eatPoint,
                    Callback<> cancelAct, Callback<> endAct);
  void AnimalWaitForFeed(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> eatPoint,
                         Callback<> cancelAct, Callback<> endAct);
  void CancelEatFood();
  static float GetRealTime(float referenceTime, float) { return referenceTime; }

  // Set by the controller that makes the character.
  float workSpeed = 1;
  float moveSpeed = 1;
  bool mIs3D = true;
  int mSelfEntitySerialID = 0;
  // Its depth, which SetPosition applies as the z coordinate.
  float Z = 0;

 private:
  Task<> WanderOnAfter(float seconds, int hold);
  // Gives the elf back to its tree once the walk that StartMoveToTarget began last has ended.
  void GiveUpTheGoal();
  void StopTheWalkHere();
  enum class Tick { None, Work, Eat, Feed };

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  Handle<engine::BehaviorTree> Behaviour();
  static bool IsDryLand(Vec3i cell);
  // Whether a walk under way is only crossing a cell on its way to the next cell of its path.
  bool CutsACornerOnItsWay();
  void Jump(Vec3i from, Vec3i target, Callback<void(bool)> callBack);
  void ArriveStanding();
  void FaceDownAfterWalk();
  std::vector<Vec3i> InternalGetAStarPoints(Vec3i target,
                                            const std::function<bool(Vec3i)>& isCanUse);
  int CalibrationRunPath();
  Task<> StartRun(int lastCount, int flashIndex, Callback<> enterNewPoint, Callback<> finished);
  void StepFade(int flashIndex);
  void StopRun(bool fadeIn);
  void KillTurnAndStep();
  void PlayState(const std::string& state, bool immediately = false);

  // Work.
  void Queue(CollectEvent job, bool beach);
  void CollectNext();
  Task<> JumpNextFrame(Ref<BuildingModel> model, float referenceTime);
  bool RunForWork(const Ref<BuildingModel>& model, float referenceTime);
  std::function<bool(Vec3i)> WorkCellTest(const Ref<BuildingModel>& model);
  std::vector<Vec3i> FootprintPath(const Ref<BuildingModel>& model,
                                   const std::function<bool(Vec3i)>& test);
  void JumpWorkPos(const Ref<BuildingModel>& model, float referenceTime);
  void AdjustWorkPos(const Ref<BuildingModel>& model, float referenceTime);
  void StartWork(float referenceTime);
  void BeginWork(float referenceTime);
  void WorkTick();
  void RemoveTool();
  void EatTick();
  void FeedTick();
  void BeginEating(Handle<Node> building, Ref<BuildingModel> model, Handle<Node> eatPoint,
                   bool celebrate);
  void MoveToEatPoint(const Handle<Node>& eatPoint);
  void StartTimedJob(int64_t milliseconds, Tick tick);
  void CancelDelayedStart();
  void DelayStart(float seconds, Callback<> cancelAct, std::function<void()> start);
  void eatBeforeClear();
  void EndTimedJob();

  std::vector<Vec3i> _autoWalkData;
  Vec3i _resetPos{0, 0, 0};
  bool _isBusy = false;
  bool _isWork = false;
  Task<> _runCor;
  // Counts the asks to stop or start the tree, for a hold to know that another took the character.
  int _behaviourSwitches = 0;
  // The latest hold (0: none holds it), the count of switches that it began at, and whether its
  // end lets the character wander on: it was idle, or the answer that it waited on has ended.
  int _holding = 0;
  int _holds = 0;
  int _heldAt = 0;
  bool _wanderAfterTheHold = false;
  // The walk that StartMoveToTarget began and that still holds the elf (0: none), the count of
  // such walks, and the one that a hold stops.
  int _goalWalk = 0;
  int _goalWalks = 0;
  int _walkThatAHoldStops = 0;
  bool _fading = false;  // The walk has begun to fade out.
  Ref<engine::Tween> _moveToTargetTween;
  int64_t _allTime = 0;
  int64_t _endTime = 0;
  bool _isLeft = false;
  std::vector<Vec3i> _runPath;
  int _runIndex = 0;
  std::vector<CollectEvent> _collectEventList;
  int64_t _pauseTime = 0;
  bool _pauseStatus = false;
  Handle<FarmElfAI_Common> _farmElfAICommon;
  Handle<McAvatar> _avatar;
  Vec3i _lastCellPoint{0, 0, 0};
  Handle<engine::BehaviorTree> _behaviour;
  Ref<engine::Tween> _roleRotationTween;
  Ref<engine::Tween> _roleEatTween;
  Callback<> _delayedCancel;  // Tells the caller of a meal still in its delay that it was dropped.
  Handle<Node> _speakTagNode;
  std::vector<Vec3i> mLimitPosList;
  int _animalEntityID = 0;
  Callback<> mAnimalAct;
  CConst::ElfDirection mDirection{};
  Vec3 _facing{0, 180, 0};
  std::optional<EatFoodEvent> eatFoodEvent;
  Tick _tick = Tick::None;
  Callback<> _feedEnd;
};

}  // namespace thornvale
