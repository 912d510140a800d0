/*
 * Gives particular characters their tree tasks: digging, talking, following roads, acting beside a
 * building, and plain turns and moves. The base classes look up the character's component at
 * start, and it can be missing. Longer tasks set their status to Running and leave it to a tween
 * or coroutine to set Success. The road tasks share walker->targetDir, which the turn tasks choose
 * and the checks and FarmElfMove read. ElfRandomSelectByArtificial leaves the chosen act and its
 * wait in tree variables for the child it runs.
 */
#include "characters/ai/special_elf_tasks.h"

#include "buildings/building_lock_cfg.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "characters/animator_controller.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_miser.h"
#include "characters/farm_elf_talker.h"
#include "characters/farm_elf_walker.h"
#include "characters/mc_avatar.h"
#include "characters/sub_world_4_farm_elf.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/angles.h"
#include "engine/base/random.h"
#include "protos/building.h"
#include "services/resources/resources_service.h"
#include "tables/Artificial.h"

namespace thornvale {
namespace {

using engine::TaskStatus;

constexpr const char* kItemPath = "Prefab/RoleAI/Items/";
constexpr float kGrowSeconds = 1;
// Serves both as the length of the item's rise and as the wait after it starts, so the digging
// task ends about when the item goes.
constexpr float kRiseSeconds = 2;
constexpr float kRemoveTalkSeconds = 0.7f;
constexpr float kSpeakSeconds = 3;
constexpr const char* kWaitVariable = "CurrentArtificialWaitTime";
constexpr const char* kActVariable = "CurrentArtificial";

// A flat figure shows the facing nearest to the angles.
void Face(const Handle<Node>& node, Vec3 angles) {
  if (const Handle<McAvatar> avatar = node->Get<McAvatar>()) avatar->ShowFacing(angles);
}

}  // namespace

void BaseMiser::OnStart() {
  // The base start has to run too, as it fills common, which FarmElfDig takes its avatar from.
  BaseCommon::OnStart();
  miser = GetNode()->Get<FarmElf_Miser>();
}

void BaseTalker::OnStart() { talker = GetNode()->Get<FarmElf_Talker>(); }

void BaseWalker::OnStart() { walker = GetNode()->Get<FarmElf_Walker>(); }

Vec3 BaseWalker::Position() const { return GetNode()->Position(); }

void BaseAdElf::OnStart() { adElf = GetNode()->Get<FarmElf_Ad>(); }

void FarmElfDig::OnStart() {
  BaseMiser::OnStart();
  status = TaskStatus::Running;
  Dig();
}

Task<> FarmElfDig::Dig() {
  // Not read again, but it holds a reference to the task while the coroutine is suspended; the
  // code after each co_await uses its members.
  const Ref<engine::BehaviorTask> self(this);
  const Handle<McAvatar> avatar = common ? common->Ava : nullptr;
  AnimatorController::PlayAnimationWithPriority(avatar, _state, false);
  // Measures the state the avatar is in after the call, which need not be _state. Without an
  // avatar there is no wait.
  co_await Delay(avatar ? avatar->ClipLength(avatar->CurrentState()) : 0);
  // The node is tested after the wait, since the character can go while the clip plays.
  if (!_item.empty() && GetNode()) {
    const Handle<Node> item = Injected<IResourcesService>()->SpawnAsset(kItemPath + _item);
    item->SetPosition(GetNode()->Position());
    // Read before the scale is set to zero, because it is the size the item grows back to.
    const Vec3 scale = item->LocalScale();
    item->SetLocalScale({0, 0, 0});
    engine::TweenScale(item, scale, kGrowSeconds);
    // The item's removal hangs on its own tween and not on the task, so it goes even if the task
    // has ended by then.
    engine::TweenMoveY(item, item->Position().y + 1, kRiseSeconds)->OnComplete({item, [item] {
                                                                                  item->Destroy();
                                                                                }});
    co_await Delay(kRiseSeconds);
  }
  status = TaskStatus::Success;
}

void FarmElfRandomMove::OnStart() {
  BaseMiser::OnStart();
  status = TaskStatus::Running;
  if (!miser) return;
  const Vec3 target = miser->GetRandomPos();
  // The facing comes from the way still to go, so it is worked out before the tween changes the
  // position.
  Face(GetNode(), FarmElfUtil::GetRotate(FarmElfUtil::GetDir(target - GetNode()->Position())));
  engine::TweenMove(GetNode(), target, miser->NeedTime(target))
      ->SetEase(engine::Ease::Linear)
      ->OnComplete({Ref<engine::BehaviorTask>(this), [this] { status = TaskStatus::Success; }});
}

TaskStatus FarmElfCanTalk::OnUpdate() {
  // A character without a talker fails here, so the tree can go on to another branch.
  return talker && talker->CanTalk() ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus FarmElfTalk::OnUpdate() {
  // One update makes one attempt to talk, and its result ends the task.
  return talker && talker->Talk() ? TaskStatus::Success : TaskStatus::Failure;
}

void FarmElfRemoveTalk::OnStart() {
  BaseTalker::OnStart();
  Remove();
}

Task<> FarmElfRemoveTalk::Remove() {
  const Ref<engine::BehaviorTask> self(this);
  if (talker) talker->SetTalkEnd();
  co_await Delay(kRemoveTalkSeconds);
  // Tested a second time, as the talker can vanish during the delay.
  if (talker) talker->RemoveTalkGo();
  status = TaskStatus::Success;
}

TaskStatus FarmElfHasFork::OnUpdate() {
  if (!walker) return TaskStatus::Failure;
  return SubWorld4FarmElf::Instance().HasForkRoad(Position(), walker->targetDir)
             ? TaskStatus::Success
             : TaskStatus::Failure;
}

TaskStatus FarmElfZhiZou::OnUpdate() {
  if (!walker) return TaskStatus::Failure;
  // Uses the same offset that FarmElfMove adds to the position, so this is the check to make
  // before that move.
  return SubWorld4FarmElf::Instance().HasRoad(Position(), DirOffset::Get(walker->targetDir))
             ? TaskStatus::Success
             : TaskStatus::Failure;
}

void FarmElfMove::OnStart() {
  BaseWalker::OnStart();
  status = TaskStatus::Running;
  if (!walker) return;
  AnimatorController::PlayAnimationWithPriority(walker->Ava(), "MoveState", false);
  const Vec3 target = SubWorld4FarmElf::PosAdd(Position(), DirOffset::Get(walker->targetDir));
  // The last argument is a duration, as NeedTime shows in FarmElfRandomMove, so MOVE_SPEED is the
  // time for one cell here.
  engine::TweenMove(GetNode(), target, FarmElf_Walker::MOVE_SPEED)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete({Ref<engine::BehaviorTask>(this), [this] {
                      // The order is set on arrival and not at the start, when the node is still
                      // on its old cell.
                      if (walker) walker->SetOrder();
                      status = TaskStatus::Success;
                    }});
}

// A road end leaves no way on: the walker stays facing as it was.
TaskStatus FarmElfTurn::TurnAmong(const std::vector<Dir>& ways) {
  if (!walker || ways.empty()) return TaskStatus::Success;
  // Range leaves out its upper end, so the index stays inside the list; a single way gives index
  // 0.
  walker->targetDir = ways.at(engine::Random::Range(0, static_cast<int>(ways.size())));
  Face(GetNode(), FarmElfUtil::GetRotate(walker->targetDir));
  return TaskStatus::Success;
}

TaskStatus FarmElfTurn::OnUpdate() {
  return TurnAmong(SubWorld4FarmElf::Instance().GetRoadAround(Position(), Dir::NONE));
}

TaskStatus FarmElfTurnNoBack::OnUpdate() {
  // TurnAmong tests the walker as well, but targetDir is read before that call.
  if (!walker) return TaskStatus::Success;
  // Passing the reverse of the present direction, where FarmElfTurn passes NONE, is what sets the
  // two tasks apart.
  return TurnAmong(SubWorld4FarmElf::Instance().GetRoadAround(
      Position(), FarmElfUtil::GetReversed(walker->targetDir)));
}

void FarmElfAroundRuin::OnStart() {
  BaseCommon::OnStart();
  Game::Event().subscribeEvent(LocalMessageType::EVENT_UPDATE, this);
  _targetCellPos = Vec3i(targetCellPosBuilding);
  // The first act plays the current action and line as they stand; Choose first runs after a delay
  // or on an event.
  PlayAct();
  // Kept so that OnEnd can cancel the loop, which otherwise runs on while the building exists.
  _acts = ScheduleActs();
}

// Its acts and its subscription end with the task, so that nothing plays on a character gone.
void FarmElfAroundRuin::OnEnd() {
  Game::Event().UnsubscribeAll(this);
  if (!_acts.IsDone()) _acts.Cancel();
}

void FarmElfAroundRuin::PlayAct() {
  if (!common) return;
  AnimatorController::PlayAnimationWithPriority(common->Ava, curActionName, false);
  common->SpeakContent(curtalkContent, kSpeakSeconds);
}

// Picks the action and the line as a pair, ruin or repaired, and plays nothing itself, so callers
// follow it with PlayAct.
void FarmElfAroundRuin::Choose(int cid) {
  const bool ruin = BuildingLockCfg::Instance().CanUnlock(cid);
  curActionName = ruin ? actionStrWhenRuin : actionStrWhenRepairOver;
  curtalkContent = ruin ? talkContentWhenRuin : talkContentRepairOver;
}

Task<> FarmElfAroundRuin::ScheduleActs() {
  const Ref<engine::BehaviorTask> self(this);
  for (;;) {
    // A new pause is drawn for each round, and it runs on real time.
    co_await DelayReal(engine::Random::Range(RandomTimes_min, RandomTimes_max));
    // Looked up again each round, because the building on that cell can change or go. Once it is
    // gone the loop ends for this run, though events can still start an act.
    const Ref<BuildingModel> building = BuildingUtils::GetBuildingModelByCellpos(_targetCellPos);
    if (!building) co_return;
    Choose(building->cid);
    PlayAct();
  }
}

void FarmElfAroundRuin::handleEvent(const EventObject& event) {
  using Records = std::vector<Ref<protos::Building>>;
  // The event can carry other data, and Get must not be called for a type it does not hold.
  if (!event.m_eventData.Is<Records>()) return;
  for (const Ref<protos::Building>& record : event.m_eventData.Get<Records>()) {
    // Records are matched by x and y alone, and the loop does not stop at a match.
    if (record->x != _targetCellPos.x || record->y != _targetCellPos.y) continue;
    Choose(record->cid);
    PlayAct();
  }
}

void ElfRandomSelectByArtificial::OnStart() {
  BehaviorParent::OnStart();
  if (!_common) _common = GetNode()->Get<FarmElfAI_Common>();
}

// Draws a new row on each call. Type 1 leads to child 0 and everything else to child 1, the
// reverse of AnimationInternalCountDown, so trees for the two need their children in opposite
// order.
int ElfRandomSelectByArtificial::CurrentChildIndex() {
  const Ref<Artificial_Artificial> row = _common ? _common->GetWillArtificial() : nullptr;
  // With no row the variables keep their former values, and child 1 runs.
  if (!row) return 1;
  _currentArtificialId = row->id;
  // Both variables are set before the index is returned, so that the child can read them when it
  // starts.
  Owner()->SetVariable(kActVariable, row->id);
  Owner()->SetVariable(kWaitVariable, FarmElfAI_Common::RandomIntervial(row));
  return row->type == 1 ? 0 : 1;
}

void ElfRandomSelectByArtificial::OnReset() { _currentArtificialId = -1; }

void FarmElfSpecialact::OnStart() {
  BaseCommon::OnStart();
  if (common) AnimatorController::PlayAnimationWithPriority(common->Ava, _state, false);
}

// The elf's own turn, so that it ends facing the target and its next turn starts from there; a
// turn that another one cuts short ends the task too.
void FarmElfCommonRotateTo::OnStart() {
  BaseCommon::OnStart();
  status = TaskStatus::Running;
  const Handle<FarmElf_AI> ai = GetNode()->Get<FarmElf_AI>();
  // Without a mover the angles run from zero and not from the present facing, and Face shows each
  // value on the way.
  const Ref<engine::Tween> turn =
      ai ? ai->TurnTo(target, times, {})
         : engine::TweenValue(Vec3(0), engine::NearestAngles(Vec3(0), target), times,
                              {GetNode(), [node = GetNode()](Vec3 angles) { Face(node, angles); }});
  if (ease) turn->SetEase(*ease);
  // Hung on the end of the tween by whatever cause and not on completion, which is what lets a
  // turn cut short end the task.
  turn->OnKill({Ref<engine::BehaviorTask>(this), [this] { status = TaskStatus::Success; }});
}

void FarmElfCommonMoveTo::OnStart() {
  BaseCommon::OnStart();
  status = TaskStatus::Running;
  engine::TweenMove(GetNode(), target, times)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete({Ref<engine::BehaviorTask>(this), [this] { status = TaskStatus::Success; }});
}

void FarmElfMoveTo::OnStart() {
  BaseAdElf::OnStart();
  status = TaskStatus::Running;
  if (!adElf || !adElf->common) return;
  AnimatorController::PlayAnimationWithPriority(adElf->common->Ava, "MoveState", false);
  // Fixed once at the start; Step then walks towards it one cell at a time.
  _goal = SubWorld4FarmElf::GetCenterPos(adElf->GetNextPos());
  Step();
}

// Moves one cell and calls itself from the tween's end until the goal is reached, choosing the
// direction anew from the present position. A goal three cells off in a straight line takes three
// tweens. Success needs a step that lands on the goal, so the goal has to lie a whole number of
// cells away.
void FarmElfMoveTo::Step() {
  const Vec3 here = GetNode()->Position();
  const Dir way = FarmElfUtil::GetDir(_goal - here);
  Face(GetNode(), FarmElfUtil::GetRotate(way));
  const Vec3 next = SubWorld4FarmElf::PosAdd(here, DirOffset::Get(way));
  engine::TweenMove(GetNode(), next, FarmElf_Ad::MOVE_SPEED)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete({Ref<engine::BehaviorTask>(this), [this, next] {
                      const Vec3 left = next - _goal;
                      // Compares squared distance, so landing within 0.00001 counts as arrival
                      // despite rounding in the added steps.
                      if (glm::dot(left, left) < 1e-10f) {
                        status = TaskStatus::Success;
                      } else {
                        Step();
                      }
                    }});
}

// Has to run before a tree that names one of these tasks is loaded.
void RegisterSpecialElfTasks() {
  engine::RegisterBehaviorTask<FarmElfDigNull>("FarmElfDigNull");
  engine::RegisterBehaviorTask<FarmElfDigRubbish>("FarmElfDigRubbish");
  engine::RegisterBehaviorTask<FarmElfDigTreasure>("FarmElfDigTreasure");
  engine::RegisterBehaviorTask<FarmElfRandomMove>("FarmElfRandomMove");
  engine::RegisterBehaviorTask<FarmElfCanTalk>("FarmElfCanTalk");
  engine::RegisterBehaviorTask<FarmElfTalk>("FarmElfTalk");
  engine::RegisterBehaviorTask<FarmElfRemoveTalk>("FarmElfRemoveTalk");
  engine::RegisterBehaviorTask<FarmElfHasFork>("FarmElfHasFork");
  engine::RegisterBehaviorTask<FarmElfZhiZou>("FarmElfZhiZou");
  engine::RegisterBehaviorTask<FarmElfMove>("FarmElfMove");
  engine::RegisterBehaviorTask<FarmElfTurn>("FarmElfTurn");
  engine::RegisterBehaviorTask<FarmElfTurnNoBack>("FarmElfTurnNoBack");
  engine::RegisterBehaviorTask<FarmElfRun>("FarmElfRun");
  engine::RegisterBehaviorTask<FarmElfShuaiDao>("FarmElfShuaiDao");
  engine::RegisterBehaviorTask<FarmElfAroundRuin>("FarmElfAroundRuin");
  engine::RegisterBehaviorTask<ElfRandomSelectByArtificial>("ElfRandomSelectByArtificial");
  engine::RegisterBehaviorTask<FarmElfSpecialact1>("FarmElfSpecialact1");
  engine::RegisterBehaviorTask<FarmElfSpecialact2>("FarmElfSpecialact2");
  engine::RegisterBehaviorTask<FarmElfBack2Camara>("FarmElfBack2Camara");
  engine::RegisterBehaviorTask<FarmElfFace2Camara>("FarmElfFace2Camara");
  engine::RegisterBehaviorTask<FarmElfCommonRotateTo>("FarmElfCommonRotateTo");
  engine::RegisterBehaviorTask<FarmElfCommonMoveTo>("FarmElfCommonMoveTo");
  engine::RegisterBehaviorTask<FarmElfMoveTo>("FarmElfMoveTo");
}

}  // namespace thornvale
