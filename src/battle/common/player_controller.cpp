/*
 * Runs a fighter of the wave and boss battles from its spawning to its fall. Instantiate builds
 * the figure, adds the class of its side and has Bind fill in the numbers and register it in
 * BattleManager::m_playerControllers, which OnDestroy undoes. From then on SwtichPlayerState
 * drives it: entering ATTACK or SKILL picks targets from the shared GameBattle_DataInfo and casts
 * through PlaySkill, and onfinish brings it back to IDLE. Hits arrive through OnHurt, which takes
 * points off only in a boss battle; a ChangeHp that is allowed to switch the state leads to
 * OnDead.
 */
#include "battle/common/player_controller.h"

#include "battle/battle_manager.h"
#include "battle/common/fighter_moves.h"
#include "battle/common/fighting_item_utils.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/role_animation_state.h"
#include "battle/skill_manager.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation_controller.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "heroes/hero_figures.h"
#include "heroes/player_data.h"
#include "services/entities/effect_logic.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Character.h"
#include "tables/Skill.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// A fallen monster's gravestone drifts off with the field's background, and holds while it pauses.
void ShowGravestone(Vec3 position) {
  const int id = ShowEntity<GraveStoneLogic>(EnemyCamp::kDeathEffect);
  if (const Handle<Entity> grave = Injected<IEntityService>()->GetEntity(id))
    grave->GetNode()->SetPosition(position);
}

constexpr char kIdle[] = "IdleState";
constexpr char kMove[] = "MoveState";
constexpr char kAttack[] = "AttackState";
constexpr char kSkill[] = "SkillState";
constexpr char kHit[] = "HitState";
constexpr char kDeath[] = "DeathState";
// The rotation of skill slots for normal attacks.
constexpr char kRotation[] = "21001002";
constexpr float kFlashSeconds = 0.1f;
constexpr float kRunOffX = -20;
constexpr float kRunOffSeconds = 2;
constexpr float kRemoveAfterRunOff = 4;
const Vec3 kNumberLift{0, 1, 0};
constexpr int kHpProperty = 2;
constexpr int kEnergyProperty = 7;

// Null while there is no battle controller, so callers check the result before they use it.
Ref<GameBattle_DataInfo> Data() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? controller->mDataInfo : nullptr;
}

// Returns a copy, so a caller can go through it while fighters fall; a wave without an entry gives
// an empty list.
PlayerController::Fighters CurrentWave(GameBattle_DataInfo& data) {
  const auto wave = data.OthergameObjects.find(data.waveFighting);
  return wave == data.OthergameObjects.end() ? PlayerController::Fighters{} : wave->second;
}

PlayerController::Fighters FirstOf(const PlayerController::Fighters& fighters) {
  return fighters.empty() ? fighters : PlayerController::Fighters{fighters.front()};
}

// Also clears out handles whose fighter is gone, so an empty list afterwards really means that no
// one is left.
void Drop(PlayerController::Fighters& fighters, const PlayerController* fighter) {
  std::erase_if(fighters, [&](const auto& one) { return !one || &*one == fighter; });
}

void InterruptSkill(const Handle<PlayerController>& fighter, bool asDeath) {
  SkillAnimationController::Instance().InterruptSkillTimeLineByPlayer(fighter, asDeath);
}

// The camera of the interface's canvas, which a won battle shows again.
void ShowUICamera() {
  const auto canvas = UIManager::Instance()->GetCanvas();
  const Handle<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
  if (camera) camera->GetNode()->SetActive(true);
}

}  // namespace

Handle<PlayerController> PlayerController::Instantiate(int playerID, Vec3 position,
                                                       const std::string& camp) {
  const auto row = Character_PropertyData::Get(playerID);
  if (!row) return nullptr;
  const Ref<PlayerData> stats = BattleManager::InstantiatePlayerDataByID(row);
  const Handle<Node> figure =
      Injected<IResourcesService>()->SpawnAsset(kRoleFolder + stats->m_model);
  if (!figure) return nullptr;
  figure->SetPosition(position);
  const auto avatar = figure->GetOrAdd<McAvatar>();
  avatar->campType = camp;
  // A figure that already carries a controller loses it here, so that only the new one drives it.
  if (const auto old = figure->Get<PlayerController>()) old->Destroy();
  Handle<PlayerController> fighter;
  if (camp == kSameCamp) {
    fighter = figure->Add<SameCamp>();
  } else {
    // Any camp other than kSameCamp makes a monster.
    fighter = figure->Add<EnemyCamp>();
  }
  fighter->Bind(camp, playerID, stats);
  return fighter;
}

// The id must have a row, which Instantiate has checked. This runs after construction and not in
// the constructor, so the call of SetData at the end reaches the side's own version.
void PlayerController::Bind(const std::string& camp, int playerID, Ref<PlayerData> stats) {
  // A separate copy, taken before the handle is moved away: buffs change m_playerData and need the
  // untouched numbers beside it.
  play = MakeRef<PlayerData>(*stats);
  m_playerData = std::move(stats);
  m_camp = camp;
  Cid = playerID;
  for (const char slot : std::string_view(kRotation)) que.push_back(slot - '0');
  const auto row = Character_PropertyData::Get(playerID);
  const auto skills = engine::Split(row->SkillIds, '|');
  // Only the first three ids count; a missing or unreadable one leaves its slot at 0, so "11|12"
  // gives 11, 12, 0.
  for (size_t i = 0; i < skills.size() && i < std::size(Skillids); ++i)
    Skillids[i] = engine::TryParseInt(skills[i]).value_or(0);
  m_index = BattleManager::m_maxIndex++;
  BattleManager::m_playerControllers.push_back(Handle<PlayerController>(this));
  // Comes last because the side's SetData reads Cid and m_playerData and enters the MOVE state.
  SetData();
}

void PlayerController::SetData() { m_mcAvatar = GetNode()->Get<McAvatar>(); }

void PlayerController::OnDestroy() {
  std::erase_if(BattleManager::m_playerControllers,
                [this](const auto& one) { return !one || &*one == this; });
}

// Nonzero camp means the heroes and zero the wave being fought; nonzero type means all of that
// side and zero its first fighter. With camp 0 and type 0 the front monster alone is hit, and an
// empty side gives no targets.
PlayerController::Fighters PlayerController::TargetPlayers(const Skill_unitskillresult& row,
                                                           GameBattle_DataInfo& dataInfo) {
  const Fighters& side = row.camp != 0 ? dataInfo.MygameObjects : CurrentWave(dataInfo);
  return row.type != 0 ? side : FirstOf(side);
}

float PlayerController::AttackSeconds(int skillId) {
  const float timeline = SkillUtil::GetTimeLineById(skillId);
  // The figure's swing and the moment after it, for a skill that has no timeline of its own.
  constexpr float kSwingSeconds = 0.8f;
  return timeline > 0 ? timeline : kSwingSeconds;
}

void PlayerController::SwtichPlayerState(PlayerState playerState) { State = playerState; }

// Does nothing once IsDead is set, which is why both OnDead methods start their last animation
// before they set it.
void PlayerController::PlayAnimation(const std::string& state) {
  if (m_mcAvatar && !IsDead) m_mcAvatar->playAnimationOfAnimator(state, false);
}

void PlayerController::OnHurt(float valueNum, Battle_NumAnimationType numAnimationType,
                              FlyHpTextEffect flyhptext) {
  if (State != PlayerState::DEATH) {
    const auto data = Data();
    // Outside a boss battle the points stay untouched here. A false answer skips both the number
    // and the flash.
    if (data && data->IsBossBattle && !StruckInBossFight(*data, valueNum)) return;
    // Numbers that have finished and gone are dropped first, or the list would grow with every
    // hit.
    std::erase_if(dropHpList, [](const Handle<Node>& number) { return !number; });
    const Vec3 at = UIUtil::WorldToUI(GetNode()->Position() + kNumberLift);
    if (auto number = BossBattleUtil::HpAnim(valueNum, GetNode(), at, numAnimationType, flyhptext))
      dropHpList.push_back(std::move(number));
  }
  _routines.Start(Flash());
}

// The squad stands stunned while its first hero strikes back with its big skill.
void PlayerController::StunTheSquad(const Fighters& squad) {
  for (const auto& hero : squad) {
    if (!hero) continue;
    // The state comes first: entering IDLE plays the idle animation, which would otherwise replace
    // the stun.
    hero->SwtichPlayerState(PlayerState::IDLE);
    hero->PlayAnimation(RoleAnimationState::STUNT);
  }
  if (!squad.empty() && squad.front()) squad.front()->SwtichPlayerState(PlayerState::SKILL);
}

Task<> PlayerController::Flash() {
  if (m_mcAvatar) m_mcAvatar->SetColor(true);
  co_await Delay(kFlashSeconds);
  // The avatar is checked again, since it may have gone during the delay.
  if (m_mcAvatar) m_mcAvatar->SetColor(false);
}

void PlayerController::PlaySkill(const Ref<SkillVO>& skillVo, const Fighters& m_targets) {
  if (State == PlayerState::DEATH || IsDead || !skillVo || !skillVo->localUnitSkillResult) return;
  // When the skill manager does not take the cast, the swing stands in for it; its end calls
  // onfinish, without which the fighter would stay in ATTACK or SKILL.
  if (SkillManager::playSkill(skillVo, Handle<PlayerController>(this), AsBattleFighters(m_targets)))
    return;
  _routines.Start(Swing(AttackSeconds(skillVo->localUnitSkillResult->id)));
}

void PlayerController::AwaitBlow(const Handle<BattleFighter>& attacker, int change) {
  if (!attacker) return;
  // Removes an older blow of the same attacker, so there is at most one entry for each: after -30
  // and then -20 only -20 is left. A caller that still needs the older one has to take it
  // beforehand.
  TakeUnshownBlow(attacker);
  _awaitedBlows.emplace_back(attacker, change);
}

std::optional<int> PlayerController::TakeUnshownBlow(const Handle<BattleFighter>& attacker) {
  return attacker ? TakeBlowOf(*attacker) : std::nullopt;
}

std::optional<int> PlayerController::TakeBlowOf(const BattleFighter& attacker) {
  const auto found = std::ranges::find_if(
      _awaitedBlows, [&](const auto& blow) { return blow.first.get() == &attacker; });
  if (found == _awaitedBlows.end()) return std::nullopt;
  const int change = found->second;
  _awaitedBlows.erase(found);
  return change;
}

// The blow is used up by the first call: a stored -30 is returned once, and a second hit of the
// same cast gets 0.
int PlayerController::TakeChangeFrom(const BattleFighter& attacker, const SkillVO*) {
  return TakeBlowOf(attacker).value_or(0);
}

bool PlayerController::IsStruckBy(const BattleFighter& attacker) const {
  return std::ranges::any_of(_awaitedBlows,
                             [&](const auto& blow) { return blow.first.get() == &attacker; });
}

Task<> PlayerController::Swing(float seconds) {
  // The state is read before the wait, as it can change while the swing lasts.
  PlayAnimation(State == PlayerState::SKILL ? kSkill : kAttack);
  co_await Delay(seconds);
  onfinish();
}

void PlayerController::onfinish() {
  // Only an attack or a skill falls back to IDLE. A fighter that was hit or fell in the meantime
  // keeps its state.
  if (State == PlayerState::ATTACK || State == PlayerState::SKILL)
    SwtichPlayerState(PlayerState::IDLE);
}

// Draws from CurSkillid, which Attack sets and OnSkill leaves alone; no drawn slot means no one is
// buffed.
std::vector<Handle<McAvatar>> PlayerController::BuffTarget(int index) {
  const auto slot = BuffSlot::Drawn(CurSkillid, index);
  if (!slot) return {};
  return GiveBuff(BuffTargets(slot->target, Handle<PlayerController>(this), OwnSide(), OtherSide()),
                  slot->buffid);
}

// The sides are relative to the fighter: for a monster its own side is the current wave, for a
// hero the team.
PlayerController::Fighters PlayerController::OwnSide() const {
  const auto data = Data();
  if (!data) return {};
  return IsSameCamp() ? data->MygameObjects : CurrentWave(*data);
}

PlayerController::Fighters PlayerController::OtherSide() const {
  const auto data = Data();
  if (!data) return {};
  return IsSameCamp() ? CurrentWave(*data) : data->MygameObjects;
}

void PlayerController::Setvalue(int buffid) {
  // Without a row there is nothing to take back later, so no timer starts.
  if (const auto row = buffs.Setvalue(buffid, *m_playerData, *play))
    _routines.Start(Remove(row->BuffNum, row->ProId, row->BuffTime));
}

Task<> PlayerController::Remove(float num, int ProID, float time) {
  co_await Delay(time);
  // Takes off the same value and property that were applied. Only for heroes is the change
  // announced afterwards, and only for the two properties that have an event here.
  buffs.Remove(num, ProID, *m_playerData, *play);
  if (!IsSameCamp()) co_return;
  if (ProID == kHpProperty)
    EventSystem::Instance().Dispatch(LocalMessageType::CC_PLAYER_HP_CHANGE,
                                     Handle<PlayerController>(this));
  if (ProID == kEnergyProperty)
    EventSystem::Instance().Dispatch(LocalMessageType::CC_PLAYER_MP_CHANGE,
                                     Handle<PlayerController>(this));
}

// Repeats the base method's steps instead of calling it, because the icon needs the row and a
// second call would apply the buff twice.
void SameCamp::Setvalue(int buffid) {
  const auto row = buffs.Setvalue(buffid, *m_playerData, *play);
  if (!row) return;
  const auto data = Data();
  const Fighters team = data ? data->MygameObjects : Fighters{};
  const auto place = std::ranges::find(team, Handle<PlayerController>(this));
  EventSystem::Instance().Dispatch(
      LocalMessageType::CC_BUFFICON_CREATE,
      Buff(static_cast<int>(std::distance(team.begin(), place)), row->BuffIcon, row->BuffTime));
  _routines.Start(Remove(row->BuffNum, row->ProId, row->BuffTime));
}

void PlayerController::OnMapDestection() {
  _mapCycle.Start(_routines, m_playerData->m_mapDetectionFrequency,
                  {this, &PlayerController::PlayMapDestection});
}

void PlayerController::OnVisionDetection() {
  _visionCycle.Start(_routines, m_playerData->m_visionDetectionFrequency,
                     {this, &PlayerController::PlayVisionDetection});
}

void PlayerController::StopAllInvoking() {
  StopMapDestection();
  StopVisionDetection();
}

void PlayerController::PlayAttackDetection() {
  // A living target keeps the state as it is; with a fallen one, or none at all, the fighter goes
  // to IDLE.
  if (m_targetController && m_targetController->State != PlayerState::DEATH) return;
  m_targetController = nullptr;
  SwtichPlayerState(PlayerState::IDLE);
}

void PlayerController::IsPlaying(bool isPlaying) {
  m_isPlaying = isPlaying;
  SetPlaying(isPlaying);
}

// Affects the animator only; m_isPlaying, which the looks check, changes only through
// IsPlaying(bool).
void PlayerController::SetPlaying(bool isPlaying) {
  if (!m_mcAvatar) return;
  if (isPlaying) {
    m_mcAvatar->continueAnimationOfAnimator();
  } else {
    m_mcAvatar->stopAnimationOfAnimator(0);
  }
}

bool PlayerController::IsInAttack(const PlayerController& playerController) const {
  return glm::distance(GetNode()->Position(), playerController.GetNode()->Position()) <=
         m_playerData->m_distanceAttack;
}

// The radius is m_distanceDetection, not the m_distanceAttack that IsInAttack measures with, so a
// foe found here may still be out of reach.
PlayerController::Fighters PlayerController::SelectedControllersInAttack() const {
  return FightingItemUtils::GetAlivePlayerControllers(
      FightingItemUtils::SelectedControllerForSphere(
          BattleManager::m_playerControllers, GetNode()->Position(),
          m_playerData->m_distanceDetection, FightingItemUtils::GetEnemyCamp(m_camp)));
}

void PlayerController::Interrupped() {
  const auto data = Data();
  // Must be called while the state is still SKILL; after a switch to another state it does
  // nothing.
  if (State == PlayerState::SKILL && data) data->CanBig = true;
}

bool PlayerController::IsAttack() {
  return fighter_moves::StrikeInSight(*this, BattleManager::m_playerControllers,
                                      FightingItemUtils::GetEnemyCamp(m_camp),
                                      m_controllersForVision, m_targetController);
}

void SameCamp::PlayVisionDetection() {
  if (m_isPlaying && m_vision) m_vision();
}

void SameCamp::PlayAttackDetection() {
  if (m_isPlaying) PlayerController::PlayAttackDetection();
}

void SameCamp::GoMove() {
  IsAttack();
  fighter_moves::StandWhenNoneAhead(*this, m_moveToController);
}

void EnemyCamp::PlayMapDestection() {
  if (!m_isPlaying) return;
  m_controllersForMap = FightingItemUtils::SelectControllerByCamp(
      BattleManager::m_playerControllers, FightingItemUtils::GetEnemyCamp(m_camp));
  const Fighters alive = FightingItemUtils::GetAlivePlayerControllers(m_controllersForMap);
  // The nearest is picked among the living only, though m_controllersForMap keeps the fallen too.
  // With no one alive the target is cleared and the state stays.
  m_moveToController = alive.empty() ? nullptr : FightingItemUtils::GetDistanceTarget(alive, *this);
  if (m_moveToController) SwtichPlayerState(PlayerState::MOVE);
}

Task<> EnemyCamp::ChangeFormTime(float _timeCout) {
  return fighter_moves::FadeOut(GetNode(), _timeCout);
}

void EnemyCamp::OnMoveUpdate() {
  const auto data = Data();
  if (!data) return;
  constexpr int kLastWave = 3;
  // The march halts only when both hold: the third wave is being fought and no hero is left.
  if (data->waveFighting == kLastWave && data->MygameObjects.empty()) return;
  fighter_moves::MarchOn(*this, data->MygameObjects, data->speed);
}

void EnemyCamp::Add() {
  const auto data = Data();
  // Looks at the whole map of waves, so a current wave that is merely empty does not count.
  if (data && data->OthergameObjects.empty()) fighter_moves::HealTheSquad(data->MygameObjects);
}

Ref<Skill_unitskillresult> PlayerController::NextAttackRow() {
  if (que.empty()) return nullptr;
  const int slot = que.front();
  que.pop_front();
  // With count at 0 the slot goes to the back: 2,1,0,0,1,0,0,2 gives 2 and becomes
  // 1,0,0,1,0,0,2,2. While count is positive the slot is used but not put back, which shortens the
  // rotation for good.
  if (count < 1) {
    que.push_back(slot);
  } else {
    --count;
  }
  return Skill_unitskillresult::Get(Skillids[slot]);
}

Task<> PlayerController::DestroyLater(float time) {
  co_await Delay(time);
  GetNode()->Destroy();
}

void SameCamp::SetData() {
  PlayerController::SetData();
  // The base call above has to come first, since entering MOVE below plays an animation on the
  // avatar it looks up. The current points come from HeroFigures, and m_max_hp is passed without
  // its fraction.
  m_playerData->m_cur_hp =
      static_cast<float>(HeroFigures::GetMax_HP(Cid, static_cast<int>(m_playerData->m_max_hp)));
  SwtichPlayerState(PlayerState::MOVE);
}

// Expects State to be set already: Swing reads it to choose between the skill and the attack
// animation. The actions called here may switch the state again before this returns.
bool PlayerController::EnterSharedState(PlayerState state) {
  switch (state) {
    case PlayerState::ATTACK:
      Attack();
      return true;
    case PlayerState::SKILL:
      OnSkill();
      return true;
    case PlayerState::DEATH:
      OnDead();
      return true;
    case PlayerState::HIT:
      PlayAnimation(kHit);
      return true;
    default:
      return false;
  }
}

void SameCamp::SwtichPlayerState(PlayerState playerState) {
  State = playerState;
  if (EnterSharedState(playerState)) return;
  switch (playerState) {
    case PlayerState::IDLE:
      return PlayAnimation(kIdle);
    case PlayerState::MOVE:
      return PlayAnimation(kMove);
    case PlayerState::MOVE2:
      return PlayAnimation(RoleAnimationState::MOVE2);
    case PlayerState::FlyStartState:
      return PlayAnimation(RoleAnimationState::FlyStartState);
    case PlayerState::FlyState:
      return PlayAnimation(RoleAnimationState::FlyState);
    case PlayerState::FlyEndState:
      return PlayAnimation(RoleAnimationState::FlyEndState);
    case PlayerState::WIN:
      return Celebrate();
    default:
      return;
  }
}

// The hero hops for joy on its way to its place in the line, its skill cut short.
void SameCamp::Celebrate() {
  PlayAnimation(RoleAnimationState::CASUAL);
  if (const auto data = Data()) {
    const auto place = std::ranges::find(data->MygameObjects, Handle<PlayerController>(this));
    const auto index = std::distance(data->MygameObjects.begin(), place);
    // Places are 2 units apart, so the third hero moves to x = 4 within half a second.
    TweenMoveX(GetNode(), 2.f * static_cast<float>(index), 0.5f);
  }
  InterruptSkill(Handle<PlayerController>(this), false);
}

void SameCamp::OnSkill() {
  const auto data = Data();
  const Fighters boss = data && data->Boss ? Fighters{data->Boss} : Fighters{};
  PlaySkill(MakeRef<SkillVO>(m_playerData->bigskill), boss);
}

// In a boss fight a hit takes its own points; the boss strikes with its big skill once the last
// hero left could fall to one of its blows.
bool SameCamp::StruckInBossFight(GameBattle_DataInfo& data, float valueNum) {
  // The points go first, and a fatal hit has by then taken this hero out of the team whose size is
  // read next. With 50 points, a hit of 30 and a boss attack of 40, the remaining 20 is below 40
  // and the boss strikes; exactly 40 left would not do.
  ChangeHp(valueNum, true);
  const Handle<PlayerController> boss = data.Boss;
  if (data.MygameObjects.size() == 1 && boss &&
      m_playerData->m_cur_hp < boss->m_playerData->m_attackVal)
    boss->SwtichPlayerState(PlayerState::SKILL);
  return true;
}

void SameCamp::Attack() {
  const auto data = Data();
  const Ref<Skill_unitskillresult> row = NextAttackRow();
  if (!data || !row) return;
  Fighters targets;
  if (data->Boss) {
    // Against a boss the row's camp and type are ignored, and the boss is the sole target.
    targets = {data->Boss};
  } else {
    const Fighters wave = CurrentWave(*data);
    if (row->camp != 0) {
      targets = row->type != 0 ? data->MygameObjects : Fighters{Handle<PlayerController>(this)};
    } else {
      targets = row->type != 0 || wave.empty() ? wave : FirstOf(wave);
    }
    // Set before the cast starts, as BuffTarget reads it to draw the skill's buffs.
    CurSkillid = row->id;
  }
  PlaySkill(MakeRef<SkillVO>(row->id), targets);
}

void SameCamp::ChangeHp(float valueNum, bool isSwitchState) {
  // A positive value takes points and a negative one gives them, each without its fraction: 100
  // less 12.9 leaves 88. Nothing is held between 0 and the maximum.
  m_playerData->m_cur_hp -= std::trunc(valueNum);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_PLAYER_HP_CHANGE,
                                   Handle<PlayerController>(this));
  EventSystem::Instance().Dispatch(LocalMessageType::CC_HIT_ANIMATION_END,
                                   Handle<PlayerController>(this));
  // Comes after both events, so their listeners still find the hero in the team. With
  // isSwitchState false the points can reach 0 without a fall.
  if (isSwitchState && m_playerData->m_cur_hp <= 0) SwtichPlayerState(PlayerState::DEATH);
}

void SameCamp::OnAnimationEvent(AnimationEventState complete) {
  // Entering MOVE again brings back the walk animation that the hit replaced.
  if (complete == AnimationEventState::HIT_END && State == PlayerState::MOVE)
    SwtichPlayerState(PlayerState::MOVE);
  if (complete == AnimationEventState::RESPAWN) SwtichPlayerState(PlayerState::IDLE);
}

// The hero runs off the field; the last one to go loses the battle.
void SameCamp::OnDead() {
  if (IsDead) return;
  InterruptSkill(Handle<PlayerController>(this), true);
  PlayAnimation(kMove);
  IsDead = true;
  const Handle<Node> node = GetNode();
  node->SetLocalScale(node->LocalScale() * Vec3(-1, 1, 1));
  TweenMoveX(node, kRunOffX, kRunOffSeconds)->SetEase(Ease::Linear);
  // The removal waits 4 seconds and the run takes 2, so the figure is not destroyed in the middle
  // of its run.
  WaitDestroy(kRemoveAfterRunOff);
  State = PlayerState::DEATH;
  const auto data = Data();
  if (!data) return;
  // The hero leaves the team at once and not when its figure goes, so later attacks pick someone
  // else.
  Drop(data->MygameObjects, this);
  if (!data->MygameObjects.empty()) return;
  for (const auto& monster : CurrentWave(*data)) InterruptSkill(monster, true);
  OpenView("LoseView");
}

void EnemyCamp::SetData() {
  PlayerController::SetData();
  SwtichPlayerState(PlayerState::MOVE);
  m_playerData->m_cur_hp = m_playerData->m_max_hp;
}

void EnemyCamp::SwtichPlayerState(PlayerState playerState) {
  State = playerState;
  if (EnterSharedState(playerState)) return;
  // Monsters show the idle animation for MOVE as well. States not handled here or in
  // EnterSharedState change nothing but State.
  if (playerState == PlayerState::IDLE || playerState == PlayerState::MOVE) PlayAnimation(kIdle);
}

void EnemyCamp::Attack() {
  const auto data = Data();
  if (!data) return;
  // Checked before the rotation is drawn from, so a monster with no waves left uses up no slot.
  if (data->OthergameObjects.empty()) return SwtichPlayerState(PlayerState::MOVE);
  const Ref<Skill_unitskillresult> row = NextAttackRow();
  if (!row) return;
  Fighters targets;
  // Camp is seen from the caster: nonzero helps the monster's own wave or itself, zero strikes the
  // heroes.
  if (row->camp != 0) {
    targets = row->type != 0 ? CurrentWave(*data) : Fighters{Handle<PlayerController>(this)};
  } else {
    targets = row->type != 0 ? data->MygameObjects : FirstOf(data->MygameObjects);
  }
  CurSkillid = row->id;
  PlaySkill(MakeRef<SkillVO>(row->id), targets);
}

void EnemyCamp::OnSkill() {
  const auto data = Data();
  PlaySkill(MakeRef<SkillVO>(m_playerData->bigskill),
            data ? FirstOf(data->MygameObjects) : Fighters{});
}

// In a boss fight a hit takes its own points and a fatal one shows nothing more; the first that
// leaves a monster under a quarter of its most stuns the squad for its first hero's big skill.
bool EnemyCamp::StruckInBossFight(GameBattle_DataInfo& data, float valueNum) {
  ChangeHp(valueNum, true);
  // A fatal hit has already run OnDead, which stops the routines; the false keeps OnHurt from
  // starting a new flash.
  if (m_playerData->m_cur_hp <= 0) return false;
  constexpr float kFinisherShare = 0.25f;
  // With a most of 1000, falling from 300 to 240 sets it off, while exactly 250 does not. The flag
  // set next limits it to once for each monster.
  if (iskill || m_playerData->m_cur_hp >= kFinisherShare * m_playerData->m_max_hp) return true;
  iskill = true;
  SwtichPlayerState(PlayerState::IDLE);
  StunTheSquad(data.MygameObjects);
  return true;
}

// A boss that goes wins the fight for the squad; any monster that goes pauses a boss fight.
void EnemyCamp::OnDestroy() {
  // Runs for every monster, boss battle or not, so that BattleManager's list lets go of it before
  // the early return.
  PlayerController::OnDestroy();
  const auto data = Data();
  if (!data || !data->IsBossBattle) return;
  if (data->Boss == Handle<PlayerController>(this)) {
    for (const auto& hero : data->MygameObjects) {
      if (hero) hero->SwtichPlayerState(PlayerState::WIN);
    }
    ShowUICamera();
  }
  data->IsPause(true);
}

void EnemyCamp::ChangeHp(float valueNum, bool isSwitchState) {
  m_playerData->m_cur_hp -= std::trunc(valueNum);
  if (isSwitchState && m_playerData->m_cur_hp <= 0) SwtichPlayerState(PlayerState::DEATH);
}

void EnemyCamp::OnAnimationEvent(AnimationEventState complete) {
  // Entering the state again also starts its action again: in ATTACK this draws the next slot of
  // the rotation. For a fallen monster OnDead returns at once.
  if (complete == AnimationEventState::HIT_END) SwtichPlayerState(State);
  // Only a standing or marching monster shows the hit, so an attack or skill animation is not cut
  // off; State itself stays.
  if (complete == AnimationEventState::HIT_BEGIN &&
      (State == PlayerState::IDLE || State == PlayerState::MOVE))
    PlayAnimation(kHit);
}

// The monster falls where it stands, says so, and leaves the field.
void EnemyCamp::OnDead() {
  if (IsDead) return;
  // Ends pending swings, flashes and buff timers. It has to precede WaitDestroy, whose timer runs
  // among the same routines and would be stopped with them.
  _routines.StopAll();
  InterruptSkill(Handle<PlayerController>(this), true);
  PlayAnimation(kDeath);
  IsDead = true;
  const Handle<Node> node = GetNode();
  const Vec3 position = node->Position();
  const auto data = Data();
  // The boss gets no gravestone and sends no death event; when its figure is destroyed 2 seconds
  // later, OnDestroy settles the fight.
  if (data && data->Boss == Handle<PlayerController>(this)) return WaitDestroy(2);
  if (!IsFlyDeath) ShowGravestone(position);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_BATTLE_ENEMY_HIT_DEATH,
                                   std::pair{m_playerData, position});
  // The figure is only hidden here, not destroyed, and the monster is not taken out of its wave's
  // list.
  node->SetActive(false);
}

}  // namespace thornvale
