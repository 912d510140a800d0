/*
 * Runs the visible side of an expedition: it spawns the team, the enemies, boxes and coins of the
 * stream's nodes, the flag and the area's end, and moves the background with the lead time. Init
 * builds the scene from the current streams; after that handleEvent turns events into new
 * entities, team animations and removals, while Update drives the background. Team members and
 * node entities share one list, _allEntities, and are told apart by their tag roles. The flag and
 * the area's end stay outside it and have handles of their own.
 */
#include "modes/explore/explore_world_manager.h"

#include <algorithm>
#include <stdexcept>

#include "characters/mc_avatar.h"
#include "config/common_cfg.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/render/renderer.h"
#include "engine/scene/tag.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/streams/explore_fighting.h"
#include "modes/explore/world/explore_assets.h"
#include "modes/explore/world/explore_bg.h"
#include "modes/explore/world/explore_role_components.h"
#include "tables/Character.h"

namespace thornvale {
namespace {

constexpr char kMoveSpeedKey[] = "EXPLORE_ENEMY_MOVE_SPEED";
constexpr char kRolePath[] = "Prefab/Role/";
constexpr char kFlagPath[] = "Prefab/Explore/Flag";
constexpr char kAreaEndPath[] = "Prefab/Explore/AreaEnd";
constexpr char kHideTag[] = "Explore/HideGameObject";
constexpr Vec3 kEffectOverHead{0, 1.387f, 0.796f};
constexpr int kRoleOrder = 25;
// A flat figure faces right as drawn: turned about the upright axis it would stand edge-on.
constexpr Vec3 kTeamFacing{0, 0, 0};
constexpr float kFinishStepSeconds = 2;

Ref<ExploreDataModule> Expedition() { return GameApp::Resolve<ExploreDataModule>(); }

// Inactive renderers are included, so parts that are shown later already have the right order.
void SortRenderers(const Handle<Node>& root) {
  for (const Handle<Renderer>& renderer : root->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingLayer = "Default";
    renderer->sortingOrder = kRoleOrder;
  }
}

void ShowTagged(const Handle<Node>& root, bool shown) {
  for (const Handle<Node>& node : Tag::FindAllInChildren(root, kHideTag)) node->SetActive(shown);
}

void Play(const Handle<ExploreEntity>& entity, PlayerState state) {
  if (const auto animation = entity ? entity->GetComponent<IAnimation>() : Handle<IAnimation>())
    animation->SwitchAnimation(state);
}

// A dead entity, or one with no role stored under Tag itself, does not match.
template <class Tag, class Key>
bool SameKey(const Handle<ExploreEntity>& entity, Key Tag::* key, Key value) {
  const auto tag = entity ? entity->GetComponent<Tag>() : Handle<Tag>();
  return tag && (*tag).*key == value;
}

}  // namespace

Ref<ExploreWorldManager> ExploreWorldManager::Instance() {
  return GameApp::Resolve<ExploreWorldManager>();
}

// The parents are stored first, because the other Init already creates the fight, the enemies and
// the flag with them.
void ExploreWorldManager::Init(Handle<Node> worldAssets, Handle<Node> fightParent) {
  _enemyParent = worldAssets->Find(ENEMY_TEAM_PARENT_NAME);
  _fightParent = fightParent;
  _worldAssets = worldAssets;
  Init(worldAssets->Find(SELF_TEAM_PARENT_NAME), worldAssets->Find(TOUCH_POINT), false);
}

void ExploreWorldManager::Init(Handle<Node> selfTeamParent, Handle<Node> touchPoint,
                               bool isFromBattle) {
  for (const LocalMessageType id :
       {LocalMessageType::EXPLORE_NODE_ENTER_RANG, LocalMessageType::EXPLORE_AREA_ENTER_RANG,
        LocalMessageType::EXPLORE_FINISHED, LocalMessageType::EXPLORE_ENTER_SPRINT_STATE,
        LocalMessageType::EXPLORE_EXIT_SPRINT_STATE, LocalMessageType::EXPLORE_TOUCH_NODE,
        LocalMessageType::EXPLORE_ENTER_POSE_ANI_CHUNK,
        LocalMessageType::EXPLORE_EXIT_POSE_ANI_CHUNK, LocalMessageType::EXPLORE_SKIP_SPRINT_STATE})
    BindEvent(id);
  _exploreFighting = MakeRef<ExploreFighting>(_fightParent);
  // The order matters from here: the team needs its points, the enemies need the touch point, and
  // FinishedState needs a team member.
  FillPoint(selfTeamParent, touchPoint);
  CreateSelfTeam();
  if (Expedition()->ChapterStreamStatus() == ChapterStreamStatus::Finished) {
    // The task is kept so that Dispose can cancel the ending while it is still playing.
    _finishState = FinishedState(true);
  } else {
    CreateEnemyTeamFromEnterExplore();
  }
  const Handle<Node> root = _worldAssets ? _worldAssets : selfTeamParent->Root();
  _exploreBgMgr = root->GetInChildren<ExploreBgMgr>(Include::Inactive);
  if (!_exploreBgMgr) throw std::invalid_argument("ExploreBgMgr");
  // The moving layers register through Instance(), so they scroll only if this manager can be
  // resolved by now.
  _exploreBgMgr->Init(Expedition()->CurRunningAreaStream()->AreaId());
  _exploreBgMgr->SetCallBack({this, [] {}});
  // Zero makes the first UpdateBgMove that has movers record the lead time without moving them.
  _preLeadTime = 0;
  PauseBgMove = false;
  _enemyMoveSpeed = CommonCfg::Instance().GetFloat(kMoveSpeedKey);
  IsFromBattle = isFromBattle;
}

void ExploreWorldManager::FillPoint(const Handle<Node>& selfTeamParent,
                                    const Handle<Node>& touchPoint) {
  _selfTeamPoints = selfTeamParent->Children();
  _touchPoint = touchPoint;
}

Handle<Node> ExploreWorldManager::SpawnRole(const std::string& modelId,
                                            const Handle<Node>& parent) {
  const Handle<Node> role = SpawnExploreAsset(kRolePath + modelId, parent);
  if (role) SortRenderers(role);
  return role;
}

// The rows are loaded before anything is spawned, so an unknown id throws without leaving a
// half-built team. They are then sorted by Order, and the sorted index picks the point: orders 3,
// 1, 2 put the second id at the first point. Equal orders keep the order of the id list, and spare
// points stay empty.
void ExploreWorldManager::CreateSelfTeam() {
  constexpr size_t kTeamSize = std::size(TEMP_SELF_TEAM_ID);
  if (_selfTeamPoints.size() < kTeamSize) throw std::runtime_error("Explore Point not enough. ");
  std::vector<Ref<Character_PropertyData>> rows;
  for (const int id : TEMP_SELF_TEAM_ID) {
    const auto row = Character_PropertyData::Get(id);
    if (!row) throw std::invalid_argument(Format("Character is null .Id:{0}", id));
    rows.push_back(row);
  }
  std::ranges::stable_sort(rows, {}, &Character_PropertyData::Order);
  for (size_t index = 0; index < rows.size(); ++index) {
    const Handle<Node> role = SpawnRole(rows[index]->modelId, _selfTeamPoints.at(index));
    ShowTagged(role, false);
    role->SetLocalPosition({0, 0, 0});
    role->SetLocalAngles(kTeamFacing);
    role->SetLocalScale(INIT_EXPLORE_SCALE);
    const Handle<ExploreEntity> entity = role->Add<ExploreEntity>();
    entity->AddComponent<IAnimation>()->Avatar = role->Get<McAvatar>();
    const auto tag = entity->AddComponent<ISelfTag>();
    tag->Order = rows[index]->Order;
    tag->PlayerId = rows[index]->ID;
    // Comes after the tag, since SwitchAnimation looks for ISelfTag to decide whether the second
    // walk may be drawn.
    Play(entity, PlayerState::EXPLORE_MOVE);
    _allEntities.push_back(entity);
  }
}

// Fills the road when the expedition is entered midway. Nodes whose time has run out are skipped,
// and the area's end is left to OnNodeInRange. Without a running chapter and area nothing is made.
void ExploreWorldManager::CreateEnemyTeamFromEnterExplore() {
  const auto area = Expedition()->CurRunningAreaStream();
  if (Expedition()->ChapterStreamStatus() != ChapterStreamStatus::Running || !area) return;
  for (const Ref<IExploreDataNode>& node : area->AllUnFinishedNodes()) {
    if (node->RemainTime() <= 0 || node->Type() == ExploreNodeType::AreaEndNode) continue;
    if (node->Type() == ExploreNodeType::ChapterEndNode) {
      CreateFlag(node);
    } else {
      CreateOnceEnemy(node);
    }
  }
}

void ExploreWorldManager::CreateOnceEnemy(const Ref<IExploreDataNode>& node) {
  Log::Guard([&] {
    const auto row = node->CharacterData();
    if (!row || row->modelId.empty()) return;
    // Spawned without a parent and then moved over with its world pose kept, so the placement of
    // the enemy parent does not shift it.
    const Handle<Node> role = SpawnRole(row->modelId, {});
    role->SetParent(_enemyParent, Keep::World);
    const Handle<ExploreEntity> entity = role->Add<ExploreEntity>();
    const auto tag = entity->AddComponent<IEnemyTag, EnemyTag>();
    HandleCast<EnemyTag>(tag)->GuID = node->GuiD();
    HandleCast<EnemyTag>(tag)->enemyId = row->ID;
    const auto move = entity->AddComponent<IMove>();
    move->TouchPoint = _touchPoint->Position();
    move->Node = node;
    entity->AddComponent<ICreateGrave>();
    // Boxes, coins and enemies get two roles, one for an ordinary touch and one for a sprint. A
    // type not listed keeps only its tag, move and grave.
    switch (node->Type()) {
      case ExploreNodeType::Box:
      case ExploreNodeType::Jar:
      case ExploreNodeType::Treasure:
        entity->AddComponent<IBoxBehaviour, BoxBehaviour>();
        entity->AddComponent<IBoxSprintOut, BoxSprintOut>();
        break;
      case ExploreNodeType::Gold:
        entity->AddComponent<ICoinBehaviour, CoinBehaviour>();
        entity->AddComponent<ISprintOut, SprintOut>();
        break;
      case ExploreNodeType::Enemy:
        // Half a turn makes a figure that is drawn facing right look left, towards the team.
        role->SetLocalAngles({0, 180, 0});
        role->SetLocalScale(INIT_EXPLORE_SCALE);
        entity->AddComponent<IEnemyBehaviour, EnemyBehaviour>();
        entity->AddComponent<ISprintOut, SprintOut>();
        break;
      default:
        break;
    }
    // Listed and handed to the node only once the roles are on, so neither sees a half-built
    // entity.
    _allEntities.push_back(entity);
    node->SetEntity(entity);
  });
}

// May run again for the same flag: AddComponent then gives back the first IMove, the one that is
// updated, and this points it at the new node. The target includes the position of the world
// assets because IMove sets a world position.
void ExploreWorldManager::CreateFlag(const Ref<IExploreDataNode>& node) {
  if (!_flag) {
    _flag = SpawnExploreAsset(kFlagPath, _worldAssets);
    ChangedFlagColor(0, false);
  }
  const Vec3 origin = _worldAssets ? _worldAssets->Position() : Vec3{};
  const auto move = _flag->GetOrAdd<ExploreEntity>()->AddComponent<IMove>();
  move->TouchPoint = {origin.x + FLAG_POINT.x, origin.y + FLAG_POINT.y, 0};
  move->Node = node;
}

void ExploreWorldManager::CreateAreaEnd(const Ref<IExploreDataNode>& node) {
  if (!_areaEnd) _areaEnd = SpawnExploreAsset(kAreaEndPath, _worldAssets);
  const auto move = _areaEnd->GetOrAdd<ExploreEntity>()->AddComponent<IMove>();
  move->TouchPoint = _touchPoint->Position();
  move->Node = node;
}

// Puts the flag at its final place without adding an IMove, for an ending that no flag node
// preceded.
void ExploreWorldManager::PlaceTheFlag() {
  if (!_flag) {
    _flag = SpawnExploreAsset(kFlagPath, _worldAssets);
    ChangedFlagColor(0, false);
  }
  _flag->SetLocalPosition({FLAG_POINT.x, FLAG_POINT.y, 0});
}

// 0 shows the red flag, 1 the blue one, and another number hides both.
void ExploreWorldManager::ChangedFlagColor(int color, bool isShowEffect) {
  if (!_flag) throw std::runtime_error("flag is null");
  if (const auto red = _flag->Find("RedFlag")) red->SetActive(color == 0);
  if (const auto blue = _flag->Find("BlueFlag")) blue->SetActive(color == 1);
  if (!isShowEffect) return;
  if (const Handle<Node> effect = SpawnExploreAsset("Prefab/Effect/tx_qizi_zl", _flag, true))
    effect->SetLocalPosition({-0.48f, -1.3f, 0});
}

// The enemy carries the guid of its box and appears right at the touch point, so it gets no IMove.
// Its world position is set before the parent changes, and Keep::World preserves it.
Handle<ExploreEntity> ExploreWorldManager::CreateEnemyFromBox(int enemyId, int guid) {
  const auto row = Character_PropertyData::Get(enemyId);
  if (!row) throw std::invalid_argument(Format("Character is null .Id:{0}", enemyId));
  const Handle<Node> role = SpawnRole(row->modelId, {});
  role->SetLocalAngles({0, 180, 0});
  role->SetPosition(_touchPoint->Position());
  role->SetLocalScale(INIT_EXPLORE_SCALE);
  role->SetParent(_enemyParent, Keep::World);
  const Handle<ExploreEntity> entity = role->Add<ExploreEntity>();
  entity->AddComponent<ICreateGrave>();
  entity->AddComponent<IEnemyBehaviour, EnemyBehaviour>();
  entity->AddComponent<ISprintOut, SprintOut>();
  const auto tag = HandleCast<EnemyTag>(entity->AddComponent<IEnemyTag, EnemyTag>());
  tag->GuID = guid;
  tag->enemyId = enemyId;
  _allEntities.push_back(entity);
  return entity;
}

// Boxes and coins count as enemies here, since CreateOnceEnemy tags them the same way. The list
// can hold entities that are already destroyed, so each handle is tested. The result is a separate
// list, which lets callers remove entities while they walk through it.
std::vector<Handle<ExploreEntity>> ExploreWorldManager::AllEnemy() const {
  std::vector<Handle<ExploreEntity>> enemies;
  for (const auto& entity : _allEntities) {
    if (entity && entity->GetComponent<IEnemyTag>()) enemies.push_back(entity);
  }
  return enemies;
}

// Members come out in order of creation, lowest Order first, so the front is the leader that the
// poses and the ending use.
std::vector<Handle<ExploreEntity>> ExploreWorldManager::SelfTeam() const {
  std::vector<Handle<ExploreEntity>> team;
  for (const auto& entity : _allEntities) {
    if (entity && entity->GetComponent<ISelfTag>()) team.push_back(entity);
  }
  return team;
}

bool ExploreWorldManager::IsFighting() const {
  return _exploreFighting && _exploreFighting->IsHaveFighting();
}

bool ExploreWorldManager::IsSprinting() const { return Expedition()->IsSprintState(); }

void ExploreWorldManager::Update() {
  if (Expedition()->ChapterStreamStatus() == ChapterStreamStatus::Running) UpdateBgMove();
}

// Outside a sprint the background moves exactly as far as the entities come nearer; in a sprint a
// step grows by at most one unit over the last.
void ExploreWorldManager::UpdateBgMove() {
  if (_allExploreBgMoves.empty()) return;
  const auto stream = Expedition()->CurRunningChapterStream();
  const float lead = stream->LeadTime();
  // The lead time is recorded even while the background rests, so the pause is not made up in one
  // jump: paused from 10 to 14, the next step starts at 14.
  if (PauseBgMove || (!IsSprinting() && stream->IsInChunkNode()) || _preLeadTime == 0) {
    _preLeadTime = lead;
    return;
  }
  // Removals wait until here because a mover may ask for its own during UpdateMove.
  for (const auto& gone : _allWaitRmBgMoves) std::erase(_allExploreBgMoves, gone);
  _allWaitRmBgMoves.clear();
  float distance = (lead - _preLeadTime) * _enemyMoveSpeed;
  if (IsSprinting()) {
    // With a last step of 0.4, a raw step of 1.2 passes, while one of 2 is replaced by 0.4. The
    // lead time is recorded in full either way, so the cut distance is not caught up.
    if (_preMoveSpeed == 0) {
      _preMoveSpeed = distance;
    } else if (distance - _preMoveSpeed > 1) {
      distance = _preMoveSpeed;
    }
  }
  // Walks a copy, since an UpdateMove may change the list; a mover registered now starts with the
  // next frame.
  for (const auto& mover : std::vector(_allExploreBgMoves)) {
    if (mover) mover->UpdateMove(distance);
  }
  _preLeadTime = lead;
  _preMoveSpeed = distance;
}

void ExploreWorldManager::RegisterBgMove(Handle<IExploreBgMove> bgMove) {
  if (!bgMove) throw std::invalid_argument("bgMove");
  // A mover listed twice would move twice as far each frame. One that waits for its removal still
  // counts as registered.
  if (std::ranges::count(_allExploreBgMoves, bgMove) > 0)
    throw std::invalid_argument("already....");
  _allExploreBgMoves.push_back(bgMove);
}

void ExploreWorldManager::RemoveBgMove(Handle<IExploreBgMove> bgMove) {
  if (!bgMove) throw std::invalid_argument("bgMove");
  _allWaitRmBgMoves.push_back(bgMove);
}

void ExploreWorldManager::RemoveEntity(Handle<ExploreEntity> entity) {
  if (!entity) return;
  if (const auto tag = entity->GetComponent<IEnemyTag>()) {
    const int guid = HandleCast<EnemyTag>(tag) ? HandleCast<EnemyTag>(tag)->GuID : 0;
    const auto same = std::ranges::find_if(_allEntities, [guid](const auto& other) {
      return SameKey<EnemyTag, int>(other, &EnemyTag::GuID, guid);
    });
    if (same != _allEntities.end()) _allEntities.erase(same);
  }
  if (const auto tag = entity->GetComponent<ISelfTag>()) {
    const int id = tag->PlayerId;
    const auto same = std::ranges::find_if(_allEntities, [id](const auto& other) {
      return SameKey<ISelfTag, int>(other, &ISelfTag::PlayerId, id);
    });
    if (same != _allEntities.end()) _allEntities.erase(same);
  }
  // Comes last because Dispose empties the roles, and the tags read above would no longer be
  // found.
  entity->Dispose();
  entity->GetNode()->Destroy();
}

Task<Ref<Report>> ExploreWorldManager::EnterFighting(
    int enemyId, float maxTime, Ref<ExploreSlotMachineData> curNodeExploreSlotMachineData,
    bool isRealFighting) {
  if (enemyId == 0) throw std::invalid_argument("enemyId");
  auto team = SelfTeam();
  // The member with the lowest Order fights for the team, whatever its place in the list.
  std::ranges::stable_sort(team, {}, [](const auto& member) {
    return member->template GetComponent<ISelfTag>()->Order;
  });
  if (team.empty()) throw std::runtime_error("Self team is error");
  // A reference of its own keeps the fight object alive over the wait, even if Dispose lets go of
  // the member.
  const Ref<IExploreFighting> fighting = _exploreFighting;
  const Task<bool> fight =
      fighting->StartFighting(team.front()->GetComponent<ISelfTag>()->PlayerId, enemyId, maxTime,
                              std::move(curNodeExploreSlotMachineData), isRealFighting);
  // The report is made before the fight's first wait, and dropped once its view has closed.
  const Ref<Report> report = fighting->FightingReport();
  co_await fight;
  co_return report;
}

// A completed end plays in three steps of 2 seconds: the leader walks to 2 units left of the flag
// (flag at 5, stop at 3), the flag turns blue, then come the fireworks and the winning pose. An
// end that is not completed only makes sure that a flag stands.
Task<> ExploreWorldManager::FinishedState(bool completed) {
  if (!_flag) PlaceTheFlag();
  const auto team = SelfTeam();
  if (team.empty()) throw std::runtime_error("no team member to finish with");
  const Handle<ExploreEntity> leader = team.front();
  if (!completed) co_return;
  Play(leader, PlayerState::MOVE);
  TweenMoveX(leader->GetNode(), _flag->Position().x - 2, kFinishStepSeconds);
  co_await Delay(kFinishStepSeconds);
  Play(leader, PlayerState::IDLE);
  ChangedFlagColor(1, true);
  co_await Delay(kFinishStepSeconds);
  if (const Handle<Node> fireworks = SpawnExploreAsset("Prefab/Effect/yanhua", _flag, true)) {
    fireworks->SetLocalPosition({0, -1.45f, 0});
    _fireworks = fireworks;
  }
  Play(leader, PlayerState::WIN);
  co_await Delay(kFinishStepSeconds);
  Play(leader, PlayerState::IDLE);
}

void ExploreWorldManager::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::EXPLORE_NODE_ENTER_RANG:
      return OnNodeInRange(event.m_eventData.As<IExploreDataNode>());
    case LocalMessageType::EXPLORE_AREA_ENTER_RANG:
      if (_areaEnd) _areaEnd->Destroy();
      _areaEnd = {};
      return;
    case LocalMessageType::EXPLORE_FINISHED: {
      // An event without a value counts as completed.
      const bool completed = event.m_eventData.GetOr<bool>(true);
      _finishState = FinishedState(completed);
      if (!completed) {
        for (const auto& enemy : AllEnemy()) RemoveEntity(enemy);
      }
      return;
    }
    case LocalMessageType::EXPLORE_ENTER_SPRINT_STATE:
      return ShowTeamFlying(true);
    case LocalMessageType::EXPLORE_EXIT_SPRINT_STATE:
      return ShowTeamFlying(false);
    case LocalMessageType::EXPLORE_TOUCH_NODE:
      // In a sprint the team flies on through the nodes it touches; otherwise a touch brings it
      // back to walking.
      if (!IsSprinting()) ShowTeamFlying(false);
      return;
    case LocalMessageType::EXPLORE_ENTER_POSE_ANI_CHUNK:
      return OnEnterPose(event.m_eventData.GetOr<int>());
    case LocalMessageType::EXPLORE_EXIT_POSE_ANI_CHUNK:
      return OnExitPose(event.m_eventData.GetOr<int>());
    case LocalMessageType::EXPLORE_SKIP_SPRINT_STATE:
      for (const auto& enemy : AllEnemy()) RemoveEntity(enemy);
      return;
    default:
      return;
  }
}

void ExploreWorldManager::OnNodeInRange(const Ref<IExploreDataNode>& node) {
  if (!node) throw std::invalid_argument("node");
  if (node->Type() == ExploreNodeType::AreaEndNode) return CreateAreaEnd(node);
  if (node->Type() == ExploreNodeType::ChapterEndNode) return CreateFlag(node);
  CreateOnceEnemy(node);
}

void ExploreWorldManager::ShowTeamFlying(bool flying) {
  for (const auto& member : SelfTeam()) {
    Play(member, flying ? PlayerState::FlyState : PlayerState::EXPLORE_MOVE);
    ShowTagged(member->GetNode(), flying);
  }
}

void ExploreWorldManager::OnEnterPose(int nodeType) {
  if (IsSprinting()) return;
  const auto team = SelfTeam();
  if (team.empty()) return;
  // The test below relies on the box types lying together in the enum, from Box to Treasure.
  // Another type, apart from Enemy, throws before an effect is spawned.
  const auto type = static_cast<ExploreNodeType>(nodeType);
  if (type == ExploreNodeType::Enemy) {
    Play(team.front(), PlayerState::EXPLORE_FIND_ENEMY);
  } else if (type >= ExploreNodeType::Box && type <= ExploreNodeType::Treasure) {
    Play(team.front(), PlayerState::EXPLORE_FIND_BOX);
  } else {
    throw std::out_of_range("nodeType");
  }
  const char* effect = type == ExploreNodeType::Enemy ? "Prefab/Explore/Explore_FindEnemy"
                                                      : "Prefab/Explore/Explore_FindBox";
  // The handle holds one effect, so an earlier one has to go first or it would be left hanging
  // over the leader.
  if (_findEnemyEffect) _findEnemyEffect->Destroy();
  _findEnemyEffect = SpawnExploreAsset(effect, team.front()->GetNode());
  if (_findEnemyEffect) _findEnemyEffect->SetLocalPosition(kEffectOverHead);
}

// A sprint skips the animations but not the removal of the effect, since it may have begun after
// OnEnterPose spawned one.
void ExploreWorldManager::OnExitPose(int nodeType) {
  const auto team = SelfTeam();
  const auto type = static_cast<ExploreNodeType>(nodeType);
  if (!team.empty()) {
    if (!IsSprinting()) Play(team.front(), PlayerState::MOVE);
    if (type == ExploreNodeType::Enemy && !IsSprinting()) ShowTagged(team.front()->GetNode(), true);
    if (type < ExploreNodeType::Enemy || type > ExploreNodeType::Treasure)
      throw std::out_of_range("nodeType");
  }
  if (_findEnemyEffect) _findEnemyEffect->Destroy();
  _findEnemyEffect = {};
}

void ExploreWorldManager::Dispose() {
  // The events go first, so none can spawn an entity into a world that is being taken down.
  UnBindAllEvents();
  _selfTeamPoints.clear();
  for (const auto& entity : _allEntities) {
    if (!entity) continue;
    entity->Dispose();
    entity->GetNode()->Destroy();
  }
  if (_flag) _flag->Destroy();
  _flag = {};
  if (const auto fighting = std::exchange(_exploreFighting, nullptr)) fighting->Dispose();
  // Emptied before the background is disposed, because ExploreBgMgr::Dispose does not unregister
  // its layers.
  _allExploreBgMoves.clear();
  _allWaitRmBgMoves.clear();
  _preLeadTime = 0;
  _enemyMoveSpeed = 0;
  if (_fireworks) _fireworks->Destroy();
  // Without this the ending would go on after its wait with a destroyed leader and flag.
  _finishState.Cancel();
  _finishState = {};
  _preMoveSpeed = 0;
  if (_exploreBgMgr) _exploreBgMgr->Dispose();
}

}  // namespace thornvale
