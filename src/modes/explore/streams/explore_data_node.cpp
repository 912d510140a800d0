/*
 * Defines what happens when the lead time nears, reaches and leaves an expedition node. The area
 * stream first calls SetRemainTime, whose first call announces the node, and later calls TryTouch
 * each frame until it returns true. Chunk nodes cover a stretch of time with enter, update and
 * exit steps, while line nodes act once, after their end has passed. Both work through components
 * found on the node's entity, and send their results out as local events and, outside sprints, as
 * a post to the server.
 */
#include "modes/explore/streams/explore_data_node.h"

#include "core/game.h"
#include "core/local_message_type.h"
#include "engine/base/parse.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/world/explore_roles.h"
#include "net/net_manager.h"
#include "protos/explore.h"
#include "tables/Character.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

void Raise(LocalMessageType id, Payload data) { Game::Event().Dispatch(id, std::move(data)); }

void PostTouch(int guid) {
  protos::TouchNode_C request;
  request.GuiD = guid;
  NetManager::Post(request);
}

}  // namespace

ExploreDataNodeBase::ExploreDataNodeBase(float startTimeNode, float endTimeNode,
                                         Ref<Explore_Wave> wave, ExploreNodeType type)
    : _startTimeNode(startTimeNode), _endTimeNode(endTimeNode), _type(type) {
  // Without a wave, the wave and character data stay unset. An id that does not parse is looked up
  // as 0.
  if (!wave) return;
  _wave = wave;
  _characterData = Character_PropertyData::Get(engine::TryParseInt(wave->monsterId).value_or(0));
}

// Called every frame while the node is within the window, but announced once. The time is stored
// and the flag set before the event, so a listener reads the current value and a nested call
// cannot announce again.
void ExploreDataNodeBase::SetRemainTime(float remainTime) {
  _remainTime = remainTime;
  if (_isLogicStartRunning) return;
  _isLogicStartRunning = true;
  FirstRunLogic();
}

void ExploreDataNodeBase::FirstRunLogic() {
  Raise(LocalMessageType::EXPLORE_NODE_ENTER_RANG, Ref<IExploreDataNode>(this));
}

void ExploreDataNodeBase::SetRewardPackage(Ref<ExploreRewardPackageData> package) {
  _package = std::move(package);
}

// Clearing the flag lets the node be announced anew. Times, type and wave are kept.
void ExploreDataNodeBase::Dispose() {
  _isLogicStartRunning = false;
  _remainTime = 0;
  _entity = {};
  if (_package) _package->Dispose();
}

bool ExploreDataNodeBase::HasEnemyTag() const {
  return _entity && _entity->GetComponent<IEnemyTag>();
}

Ref<ExploreSlotMachineData> ExploreDataNodeBase::SlotMachine() const {
  return _package ? _package->ExploreSlotMachineData() : nullptr;
}

// Without an entity the roll starts from the zero position. The overload below takes a position
// read earlier, for callers that touch the entity first.
void ExploreDataNodeBase::RaiseRoll(ExploreSelfState state) const {
  RaiseRoll(state, _entity ? _entity->GetNode()->Position() : Vec3{});
}

void ExploreDataNodeBase::RaiseRoll(ExploreSelfState state, Vec3 position) const {
  Raise(LocalMessageType::EXPLORE_ROLL_SLOT_MACHINE,
        ExploreRollSlotMachine{false, position, state, SlotMachine()});
}

// A chunk met in a sprint is left at once, without being entered.
bool ChunkNode::TryTouch(float leadTime, ExploreSelfState state, bool& isInNode) {
  // Also catches a sprint that begins inside an entered chunk: the next call exits it with the
  // sprint's state.
  if (state != ExploreSelfState::Normal) {
    DoExitNode(state);
    return true;
  }
  if (!_isStartEnterChunk) {
    _isStartEnterChunk = true;
    DoEnterNode(ExploreSelfState::Normal, leadTime);
  }
  // A chunk from 10 to 15 is still held at exactly 15 and left on the first frame beyond. If one
  // frame leaps over it all, enter and exit both run in this call.
  if (leadTime <= EndTimeNode()) {
    isInNode = true;
    DoUpdateNode(leadTime, ExploreSelfState::Normal);
    return false;
  }
  DoExitNode(ExploreSelfState::Normal);
  return true;
}

void ChunkNode::DoEnterNode(ExploreSelfState state, float leadTime) {
  if (!IsEnemy()) return;
  Raise(LocalMessageType::EXPLORE_CHUNK_NODE_ENTER, static_cast<int>(Type()));
  if (const auto box = Entity()->GetComponent<IBoxBehaviour>())
    box->EnterBoxRang(state, Ref<IExploreDataNode>(this), EndTimeNode() - leadTime);
}

void ChunkNode::DoUpdateNode(float leadTime, ExploreSelfState state) {
  if (state != ExploreSelfState::Normal || !IsEnemy()) return;
  if (const auto box = Entity()->GetComponent<IBoxBehaviour>())
    box->UpdateBoxRang(ExploreSelfState::Normal, Ref<IExploreDataNode>(this),
                       EndTimeNode() - leadTime);
}

// The task is not awaited, so the area moves on to its next node while a box may still be playing
// its end.
void ChunkNode::DoExitNode(ExploreSelfState state) { ExitBox(state); }

Task<> ChunkNode::ExitBox(ExploreSelfState state) {
  // Raised before the enemy test, so nodes without an enemy are announced as touched too.
  Raise(LocalMessageType::EXPLORE_TOUCH_NODE, Ref<IExploreDataNode>(this));
  if (!IsEnemy()) co_return;
  Raise(LocalMessageType::EXPLORE_CHUNK_NODE_EXIT, static_cast<int>(Type()));
  const Handle<ExploreEntity> entity = Entity();
  if (state == ExploreSelfState::Normal) PostTouch(GuiD());
  // Coins that lie along a stretch of road are picked up at its end, and roll the ring.
  if (const auto coin = entity->GetComponent<ICoinBehaviour>()) {
    // Read before Touch, so the roll does not depend on what Touch does to the entity.
    const Vec3 position = entity->GetNode()->Position();
    coin->Touch();
    RaiseRoll(state, position);
    co_return;
  }
  if (state == ExploreSelfState::Normal) {
    // Outside a sprint the roll waits for the box to end and happens only if EndBoxRang returns
    // true. In a sprint, the branch below decides within the same call.
    const auto box = entity->GetComponent<IBoxBehaviour>();
    if (box && co_await box->EndBoxRang(ExploreSelfState::Normal, Ref<IExploreDataNode>(this)))
      RaiseRoll(state);
    co_return;
  }
  const auto sprintOut = entity->GetComponent<IBoxSprintOut>();
  if (sprintOut && sprintOut->Touch(Ref<IExploreDataNode>(this))) RaiseRoll(state);
}

// Leaves the in-node flag alone, so a line node never holds the area. It waits until the lead time
// is strictly past its end, in a sprint as well.
bool LineNode::TryTouch(float leadTime, ExploreSelfState state, bool&) {
  if (leadTime <= EndTimeNode()) return false;
  DoTouch(state);
  return true;
}

void LineNode::DoTouch(ExploreSelfState state) {
  Raise(LocalMessageType::EXPLORE_TOUCH_NODE, Ref<IExploreDataNode>(this));
  // A node without a tagged entity stops here: nothing is posted, fought or rolled.
  if (!HasEnemyTag()) return;
  if (state == ExploreSelfState::Normal) {
    PostTouch(GuiD());
    FightEnemy();
    return;
  }
  // The sprint-out component is optional; the roll follows with or without it.
  if (const auto sprintOut = Entity()->GetComponent<ISprintOut>()) sprintOut->Touch();
  RaiseRoll(state);
}

// The fight's presentation rolls the slot machine itself.
Task<> LineNode::FightEnemy() {
  const Handle<ExploreEntity> entity = Entity();
  if (const auto enemy = entity->GetComponent<IEnemyBehaviour>()) {
    co_await enemy->Fighting(Wave() ? Wave()->MonsterFightingTime : 0, SlotMachine());
  }
  // The entity may have gone during the fight, so the handle is tested again before use.
  if (!entity) co_return;
  if (const auto coin = entity->GetComponent<ICoinBehaviour>()) coin->Touch();
}

// Sends the type of the node that follows, not this node's own, and ignores the state.
void PoseAniChunkNode::DoEnterNode(ExploreSelfState, float) {
  Raise(LocalMessageType::EXPLORE_ENTER_POSE_ANI_CHUNK, static_cast<int>(_nextNodeType));
}

// Raises the pose event only: no touch event, and no post to the server.
void PoseAniChunkNode::DoExitNode(ExploreSelfState) {
  Raise(LocalMessageType::EXPLORE_EXIT_POSE_ANI_CHUNK, static_cast<int>(_nextNodeType));
}

}  // namespace thornvale
