/*
 * Carries out what exploration entities do: play animations, approach the team, open as boxes,
 * fight, or get knocked aside in a sprint. The roles act on the entity they were added to and
 * reach the team, the fight and the removal of entities through ExploreWorldManager. A box runs in
 * a fixed order: EnterBoxRang opens the countdown, UpdateBoxRang reveals the content once in the
 * last second, and EndBoxRang waits for the fight with an enemy that came out and removes the box.
 * Effects may be missing, and the roles go on without them.
 */
#include "modes/explore/world/explore_role_components.h"

#include <cmath>
#include <stdexcept>

#include "characters/animator_controller.h"
#include "characters/mc_avatar.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/explore_world_manager.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/views/explore_small_views.h"
#include "modes/explore/world/explore_assets.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kMoveSpeedKey[] = "EXPLORE_ENEMY_MOVE_SPEED";
constexpr char kAppraisalEffect[] = "Prefab/Effect/tansuo_fanxiangzi";
constexpr char kFindEnemyEffect[] = "Prefab/Explore/Explore_FindEnemy";
constexpr char kGrave[] = "Prefab/Explore/guaiwusiwang";
constexpr int kGraveOrder = 25;
constexpr Vec3 kEffectOverHead{0, 1.387f, 0.796f};
constexpr float kKnockSeconds = 0.3f;
constexpr char kCountdownKey[] = "ExploreFindBoxCountdownView";

// A state with no name here gives null, which leaves the current animation running. In
// EXPLORE_MOVE a draw below 51 gives a team member the second walk, so a little over half of the
// draws do.
const char* StateName(PlayerState state, bool isTeamMember) {
  switch (state) {
    case PlayerState::IDLE:
      return "IdleState";
    case PlayerState::MOVE:
      return "MoveState";
    case PlayerState::WIN:
      return "CasualState";
    case PlayerState::FlyStartState:
      return "FlyStartState";
    case PlayerState::FlyState:
      return "FlyState";
    case PlayerState::EXPLORE_MOVE:
      return isTeamMember && Random::Range(0, 100) < 51 ? "DiscoverWalk2State"
                                                        : "DiscoverWalkState";
    case PlayerState::EXPLORE_FIND_BOX:
      return "FindBoxState";
    case PlayerState::EXPLORE_FIND_ENEMY:
      return "FindMonsterState";
    case PlayerState::EXPLORE_APPRAISAL:
      return "AppraisalState";
    default:
      return nullptr;
  }
}

Handle<Node> SpawnUnder(const char* path, const Handle<Node>& parent, Vec3 localPosition) {
  const Handle<Node> spawned = SpawnExploreAsset(path, parent, true);
  if (spawned) spawned->SetLocalPosition(localPosition);
  return spawned;
}

void DestroyIfAlive(Handle<Node>& node) {
  if (node) node->Destroy();
  node = {};
}

// SelfTeam keeps the order of creation, so its front is the member with the lowest Order.
Handle<ExploreEntity> LeadingTeamMember() {
  const auto world = ExploreWorldManager::Instance();
  if (!world) return {};
  const auto team = world->SelfTeam();
  return team.empty() ? Handle<ExploreEntity>() : team.front();
}

void PlayOn(const Handle<ExploreEntity>& entity, PlayerState state) {
  if (!entity) return;
  if (const auto animation = entity->GetComponent<IAnimation>()) animation->SwitchAnimation(state);
}

}  // namespace

void IAnimation::SwitchAnimation(PlayerState playerState) {
  const bool isTeamMember = Entity() && Entity()->GetComponent<ISelfTag>();
  const char* name = StateName(playerState, isTeamMember);
  if (name && Avatar) AnimatorController::PlayAnimationWithPriority(Avatar, name, false);
}

void IMove::OnInit(Handle<ExploreEntity> entity) {
  BaseExploreRoleComponent::OnInit(entity);
  _moveSpeed = CommonCfg::Instance().GetFloat(kMoveSpeedKey);
}

// The place is computed anew from the remaining time and not summed up, so uneven frames cause no
// drift: touch point x 2, 3 seconds left and speed 1.5 give x 6.5. A touch point of practically
// zero length counts as not set. Once the time is up, the entity stays where it last stood.
void IMove::OnUpdate() {
  if (glm::dot(TouchPoint, TouchPoint) < 1e-10f || !Node || Node->RemainTime() <= 0) return;
  GetNode()->SetPosition(TouchPoint + Vec3{Node->RemainTime() * _moveSpeed, 0, 0});
}

// The grave lies over the road and under the team.
void ICreateGrave::Create() {
  const Handle<Node> grave = SpawnUnder(kGrave, {}, {});
  if (!grave) return;
  grave->SetPosition({GetNode()->Position().x, -5.36f, -2});
  for (const auto& renderer : grave->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingLayer = "Default";
    renderer->sortingOrder = kGraveOrder;
  }
}

Ref<ExploreWorldManager> WorldRole::World() const { return ExploreWorldManager::Instance(); }

const ExploreWaveBoxData& BoxBehaviour::RequireWaveBox(const IExploreDataNode& node) {
  const auto package = node.CurNodeRewardPackageData();
  if (!package || !package->ExploreWaveBoxData()) throw std::invalid_argument("waveBoxData");
  return *package->ExploreWaveBoxData();
}

// The last second, kMinShowTime, belongs to the reveal, so the countdown covers only the rest,
// rounded up: with maxTime 4.2 it opens at 4. Clearing _isShowTime arms the reveal again.
void BoxBehaviour::EnterBoxRang(ExploreSelfState, Ref<IExploreDataNode> node, float maxTime) {
  RequireWaveBox(*node);
  // The team's look at the box is counted down until its reveal.
  _countDownView = RefCast<ExploreFindBoxCountdownView>(
      OpenView(kCountdownKey, static_cast<int>(std::ceil(maxTime - kMinShowTime))));
  PlayOn(LeadingTeamMember(), PlayerState::EXPLORE_APPRAISAL);
  _isShowTime = false;
  DestroyIfAlive(_appraisalEffect);
  if (const Handle<::engine::Node> root = GetNode()->Find("Root"))
    _appraisalEffect = SpawnUnder(kAppraisalEffect, root, {});
}

void BoxBehaviour::UpdateBoxRang(ExploreSelfState, Ref<IExploreDataNode> node,
                                 float remainLeadTime) {
  const auto package = node->CurNodeRewardPackageData();
  if (!package || !package->ExploreWaveBoxData()) return;
  if (remainLeadTime > kMinShowTime) {
    if (_countDownView) _countDownView->UpdateCountDown(remainLeadTime - kMinShowTime);
    return;
  }
  // The flag goes up before the reveal starts, so further calls in the last second do not create
  // the content twice.
  if (_isShowTime) return;
  _isShowTime = true;
  CreateBoxInclusionEntity(package->ExploreWaveBoxData(), node->GuiD());
}

void BoxBehaviour::DropCountdown() {
  // The reference is emptied as it is tested, so a second call closes nothing.
  if (std::exchange(_countDownView, nullptr)) Game::UI()->CloseView(kCountdownKey);
}

Task<> BoxBehaviour::CreateBoxInclusionEntity(Ref<ExploreWaveBoxData> waveBoxData, int guid) {
  DropCountdown();
  // The box is only hidden: its entity must last until EndBoxRang, which still has to wait for the
  // enemy's fight.
  GetNode()->SetActive(false);
  DestroyIfAlive(_appraisalEffect);
  switch (waveBoxData->WaveBoxType()) {
    case WaveBoxType::Enemy: {
      if (const auto world = World())
        _inclusionEntity = world->CreateEnemyFromBox(waveBoxData->GetMonsterId(), guid);
      co_await Delay(0.2);
      const Handle<ExploreEntity> leader = LeadingTeamMember();
      PlayOn(leader, PlayerState::EXPLORE_FIND_ENEMY);
      if (leader)
        _findEnemyEffect = SpawnUnder(kFindEnemyEffect, leader->GetNode(), kEffectOverHead);
      break;
    }
    case WaveBoxType::Null:
    case WaveBoxType::Gold:
    case WaveBoxType::Assets:
      break;
    default:
      throw std::out_of_range("WaveBoxType");
  }
}

Task<bool> BoxBehaviour::EndBoxRang(ExploreSelfState, Ref<IExploreDataNode> node) {
  const ExploreWaveBoxData& box = RequireWaveBox(*node);
  DestroyIfAlive(_findEnemyEffect);
  if (static_cast<int>(box.WaveBoxType()) > static_cast<int>(WaveBoxType::Assets)) co_return false;
  const bool rolls = box.WaveBoxType() == WaveBoxType::Gold;
  // Held now, because Dispose empties Entity() and the fight below may last long enough for that
  // to happen.
  const Handle<ExploreEntity> self = Entity();
  if (box.WaveBoxType() == WaveBoxType::Enemy && _inclusionEntity) {
    if (const auto enemy = _inclusionEntity->GetComponent<IEnemyBehaviour>()) {
      co_await enemy->Fighting(5.0f, node->CurNodeRewardPackageData()->ExploreSlotMachineData());
    }
  }
  if (const auto world = World()) world->RemoveEntity(self);
  co_return rolls;
}

void BoxBehaviour::Dispose() {
  IBoxBehaviour::Dispose();
  DropCountdown();
  _isShowTime = false;
  // The enemy belongs to the world and is only let go of here. The find-enemy effect hangs under
  // the team's leader and would outlive the box if it were not destroyed.
  _inclusionEntity = {};
  DestroyIfAlive(_appraisalEffect);
  DestroyIfAlive(_findEnemyEffect);
}

// There is no fight in a sprint, so an enemy box rolls the slot machine as a gold one does,
// whereas EndBoxRang rolls for gold only.
bool BoxSprintOut::Touch(Ref<IExploreDataNode> node) {
  const auto package = node->CurNodeRewardPackageData();
  if (!package || !package->ExploreWaveBoxData()) throw std::invalid_argument("waveBoxData");
  const WaveBoxType type = package->ExploreWaveBoxData()->WaveBoxType();
  if (static_cast<int>(type) > static_cast<int>(WaveBoxType::Assets)) return false;
  if (const auto world = World()) world->RemoveEntity(Entity());
  return type == WaveBoxType::Gold || type == WaveBoxType::Enemy;
}

void CoinBehaviour::Touch() {
  if (const auto world = World()) world->RemoveEntity(Entity());
}

void SprintOut::Touch() {
  const Handle<::engine::Node> original = GetNode();
  KillTweens(original);
  // A copy does the tumbling for 0.3 seconds, so the original can leave the world at once.
  const Handle<::engine::Node> copy = Instantiate(original, original->Parent());
  copy->name = "[" + original->name + "]";
  // Shared between calls, since each one sets the y that the next turn uses. Subtracting the
  // direction moves the copy 1 to the right and up by the random amount.
  auto direction = std::make_shared<Vec3>(-1, 0, 0);
  TweenValue(kKnockSeconds, 0, kKnockSeconds,
             {copy, [copy, direction](float) {
                copy->SetLocalAngles(copy->LocalAngles() + *direction * 3.0f);
                direction->y = -Random::Value();
                copy->SetPosition(copy->Position() - *direction);
              }});
  copy->Destroy(kKnockSeconds);
  if (const auto world = World()) world->RemoveEntity(Entity());
}

Task<> EnemyBehaviour::Fighting(float fightingTime, Ref<ExploreSlotMachineData> slotMachine) {
  const auto world = World();
  const Handle<ExploreEntity> self = Entity();
  if (!world) co_return;
  // One fight runs at a time; an enemy that arrives during another fight is removed unfought.
  if (world->IsFighting()) {
    world->RemoveEntity(self);
    co_return;
  }
  self->RemoveComponent<IMove>();
  GetNode()->SetActive(false);
  // Without a tag the id is 0, which EnterFighting refuses with an exception.
  const auto tag = self->GetComponent<IEnemyTag>();
  co_await world->EnterFighting(tag ? tag->EnemyId() : 0, fightingTime, slotMachine, false);
  // The world is looked up again after the wait, as the expedition may have ended meanwhile.
  if (const auto still = World()) still->RemoveEntity(self);
}

}  // namespace thornvale
