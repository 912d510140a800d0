/*
 * Runs one fighter of a boss battle, a hero or a member of the boss side, from its spawning to its
 * fall. Orders come in through SwtichPlayerState, which plays an animation or leads to Attack;
 * that offers the skill to SkillManager and otherwise starts a simple lunge or hop. A blow passes
 * through the target's TakeHitFrom, OnHurt and ChangeHp, and at no hit points reaches OnDead,
 * which puts FinalDeath off while an opponent is still attacking. Both sides' lists come from the
 * shared GameBattleBoss_DataInfo, which may be absent, so its users check for null.
 */
#include "battle/boss/boss_battle_player_controller.h"

#include <climits>
#include <limits>

#include "battle/battle_manager.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/boss/game_battle_battle_boss.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/boss_list_modle.h"
#include "battle/combat/combat_handle.h"
#include "battle/combat/combat_unit.h"
#include "battle/common/fighter_moves.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/role_animation_state.h"
#include "battle/skill_manager.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/timeline_director_bindings.h"
#include "characters/animator_controller.h"
#include "characters/mc_avatar.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/player_data.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Boss.h"
#include "tables/Character.h"
#include "tables/Skill.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kDeathEffect[] = "Prefab/Effect/guaiwusiwang";
// The property ids whose buffs, when they end on a hero, make Remove announce a change of hit
// points or energy.
constexpr int kHpProperty = 2;
constexpr int kEnergyProperty = 7;
constexpr float kDeathEffectSeconds = 5;
constexpr float kApproachSeconds = 0.3f;
constexpr float kStrikePause = 0.2f;
constexpr float kReach = 1.4f;  // How far short of its target an attacker stops.
constexpr float kHealHop = 0.4f;
constexpr float kFleeDistance = 20;
constexpr float kWinWalk = 1;
constexpr float kFlashSeconds = 0.1f;
const Vec3 kNumberLift{0, 1, 0};
const Color kHurtTint{1, 0.45f, 0.45f, 1};

Ref<GameBattleBoss_DataInfo> BossData() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? controller->mBossDataInfo : nullptr;
}

// A result row with a camp other than 0 makes the skill a heal, in line with UsualTargets, which
// then stays on the caster's own side. A skill without a row counts as a blow.
bool Heals(int skillId) {
  const auto row = Skill_unitskillresult::Get(skillId);
  return row && row->camp != 0;
}

}  // namespace

Handle<BossBattlePlayerController> BossBattlePlayerController::Instantiate(int playerID,
                                                                           Vec3 position,
                                                                           const std::string& camp,
                                                                           Handle<Node> parent) {
  const auto row = Character_PropertyData::Get(playerID);
  if (!row) throw std::invalid_argument(Format("no fighter {0}", playerID));
  const Ref<PlayerData> stats = BattleManager::InstantiatePlayerDataByID(row);
  // A record made from a row knows its row, so that a hero of the player's fights with its own
  // hit points.
  stats->CiD = playerID;
  stats->InitBossBattle();
  const Handle<Node> figure =
      Injected<IResourcesService>()->SpawnAsset(kRoleFolder + stats->m_model, parent);
  if (!figure) throw std::invalid_argument(kRoleFolder + stats->m_model);
  figure->SetPosition(position);
  const auto fighter = figure->Add<BossBattlePlayerController>();
  fighter->m_mcAvatar = figure->GetOrAdd<McAvatar>();
  fighter->m_mcAvatar->campType = camp;
  fighter->m_playerData = stats;
  // A second record, copied after InitBossBattle so that both begin the battle alike. Setvalue and
  // Remove hand both to the buffs, so a buff given to the two is also taken back from the two.
  fighter->play = MakeRef<PlayerData>(*stats);
  fighter->m_camp = camp;
  fighter->Cid = playerID;
  // The boss's monsters carry a bar of their own; the boss's is the view's.
  if (camp == kEnemyCamp && fighter->m_mcAvatar->roleType() == RealRoleType::Monster)
    figure->Add<PeoHP>()->Init(camp);
  return fighter;
}

Vec3 BossBattlePlayerController::WorldToUI(Vec3 wordpos) const {
  return UIUtil::WorldToUI(wordpos);
}

// Goes by the hit points and not by State, so a fighter whose fall is still put off, or whose hit
// points EmptyHp took, already counts as not alive.
bool BossBattlePlayerController::IsLive() const {
  return m_playerData && m_playerData->m_cur_hp > 0;
}

float BossBattlePlayerController::AttackSeconds(int skillId) {
  const float timeline = SkillUtil::GetTimeLineById(skillId);
  if (timeline > 0) return timeline;
  return Heals(skillId) ? kHealHop + kStrikePause : 2 * kApproachSeconds + kStrikePause;
}

void BossBattlePlayerController::SwtichPlayerState(PlayerState playerState,
                                                   MOVE_ATK_MOVE_STATE atkState, int skill,
                                                   Fighters listBossBattlePlayerController) {
  // A fallen hero stays down; the boss side can still be moved, but no longer hurt.
  if (IsSameCamp() && State == PlayerState::DEATH) return;
  // Stored before the case runs, so a hero ordered into DEATH takes no further orders, even while
  // OnDead still puts the fall off. A state without a case, such as ATTACK, is stored and plays
  // nothing.
  State = playerState;
  switch (playerState) {
    case PlayerState::IDLE:
      return PlayState(RoleAnimationState::IDLE);
    case PlayerState::MOVE:
      // The boss side stands where it is put.
      return PlayState(IsSameCamp() ? RoleAnimationState::MOVE : RoleAnimationState::IDLE);
    case PlayerState::SKILL:
      return OnSkill({});
    case PlayerState::DEATH:
      return OnDead();
    case PlayerState::WIN:
      if (IsSameCamp()) PlayWin();
      return;
    case PlayerState::MOVE2:
      if (IsSameCamp()) PlayState(RoleAnimationState::MOVE2);
      return;
    case PlayerState::FlyStartState:
      if (IsSameCamp()) PlayState(RoleAnimationState::FlyStartState);
      return;
    case PlayerState::FlyState:
      if (IsSameCamp()) PlayState(RoleAnimationState::FlyState);
      return;
    case PlayerState::FlyEndState:
      if (IsSameCamp()) PlayState(RoleAnimationState::FlyEndState);
      return;
    case PlayerState::MOVE_Atk_Move:
      return EnterAttackStep(atkState, skill, listBossBattlePlayerController);
    default:
      return;
  }
}

// ATTACK strikes on either side, STUNT for the boss side alone, and STUNT_ONLY_ANIM shows a hero's
// stunt without striking. The talk and move steps change the animation and leave the figure where
// it is.
void BossBattlePlayerController::EnterAttackStep(MOVE_ATK_MOVE_STATE atkState, int skill,
                                                 const Fighters& targets) {
  switch (atkState) {
    case MOVE_ATK_MOVE_STATE::PRE_ATK_TALK:
    case MOVE_ATK_MOVE_STATE::ATKING_TALK:
    case MOVE_ATK_MOVE_STATE::AFTER_ATK_TALK:
      return PlayState(RoleAnimationState::IDLE);
    case MOVE_ATK_MOVE_STATE::MOVE:
    case MOVE_ATK_MOVE_STATE::MOVE_RETURN:
      return PlayState(RoleAnimationState::MOVE);
    case MOVE_ATK_MOVE_STATE::ATTACK:
      return Attack(skill, targets);
    case MOVE_ATK_MOVE_STATE::STUNT:
      if (!IsSameCamp()) OnSkill(targets);
      return;
    case MOVE_ATK_MOVE_STATE::STUNT_ONLY_ANIM:
      if (IsSameCamp()) PlayState(RoleAnimationState::STUNT);
      return;
    default:
      return;
  }
}

void BossBattlePlayerController::PlayState(const char* state) {
  AnimatorController::PlayAnimationWithPriority(m_mcAvatar, state, false);
}

// Plays the record's bigskill. With nobody named, a hero aims at the boss and the boss side at the
// first hero in the list. If that finds nobody the boss side gives up, while a hero goes on to
// Attack with an empty list.
void BossBattlePlayerController::OnSkill(const Fighters& targets) {
  if (!m_playerData) return;
  Fighters aimed = targets;
  if (aimed.empty()) {
    const auto data = BossData();
    if (IsSameCamp() && data && data->Boss) aimed.push_back(data->Boss);
    if (!IsSameCamp() && data && !data->MygameObjects.empty())
      aimed.push_back(data->MygameObjects.front());
  }
  if (aimed.empty() && !IsSameCamp()) return;
  Attack(m_playerData->bigskill, aimed);
}

void BossBattlePlayerController::Attack(int skillId, const Fighters& targets) {
  if (IsDead) return;
  const auto data = BossData();
  // With the boss side's list empty its fighter does not strike; MOVE shows the standing animation
  // for that side.
  if (!IsSameCamp() && data && data->OthergameObjects.empty())
    return SwtichPlayerState(PlayerState::MOVE, MOVE_ATK_MOVE_STATE::NONE);
  const Fighters aimed = targets.empty() ? UsualTargets(skillId) : targets;
  // The replay names the skill, whose buffs its timeline then rolls.
  CurSkillid = skillId;
  // When SkillManager takes the skill, its own playing brings the blows and nothing is started
  // here. Otherwise SimpleAttack stands in, with the same targets.
  const auto skill = MakeRef<SkillVO>(skillId);
  if (SkillManager::playSkill(skill, Handle<BossBattlePlayerController>(this),
                              AsBattleFighters(aimed)))
    return;
  _routines.Start(SimpleAttack(aimed, Heals(skillId)));
}

// Whom a skill strikes when nobody is named: a hero strikes the boss; the boss side reads the
// skill's row, whose own camp means its side or itself, the other camp the heroes or the first.
BossBattlePlayerController::Fighters BossBattlePlayerController::UsualTargets(int skillId) {
  const auto data = BossData();
  if (!data) return {};
  if (IsSameCamp()) return data->Boss ? Fighters{data->Boss} : Fighters{};
  const auto row = Skill_unitskillresult::Get(skillId);
  if (!row) return {};
  // The row's camp picks the side and its type picks one or many. Camp 1 with type 0 gives the
  // caster alone, camp 1 with type 1 its whole side, camp 0 with type 1 all the heroes, and camp 0
  // with type 0 the first hero.
  if (row->camp != 0)
    return row->type != 0 ? data->OthergameObjects
                          : Fighters{Handle<BossBattlePlayerController>(this)};
  if (row->type != 0) return data->MygameObjects;
  return data->MygameObjects.empty() ? Fighters{} : Fighters{data->MygameObjects.front()};
}

// Until the skills have timelines of their own: a lunge at the first target, or a hop for a heal.
Task<> BossBattlePlayerController::SimpleAttack(Fighters targets, bool heals) {
  // While an attack is under way, OnDead of a struck fighter leaves its FinalDeath with the
  // attacker. So each way out of this routine has to run those callbacks: the end below does, and
  // StopRoutines does when the attack is cut short.
  _attacking = true;
  const Handle<Node> node = GetNode();
  // With no target to run at, the fighter hops on the spot as for a heal, and Strike passes over
  // the empty handles.
  if (heals || targets.empty() || !targets.front()) {
    TweenLocalJump(node, node->LocalPosition(), 0.5f, 1, kHealHop);
    co_await Delay(kHealHop);
    Strike(targets);
    co_await Delay(kStrikePause);
  } else {
    const Vec3 target = targets.front()->GetNode()->Position();
    const Vec3 toward = target - _home;
    const float distance = glm::length(Vec2(toward));
    // Stops 1.4 short of the target on the straight line from home. From x 0 to a target at x 7
    // that is 7 - 7 * (1.4 / 7) = 5.6. A target at 1.4 or nearer is struck from home, which also
    // keeps a distance of 0 out of the division. The distance leaves z out, though z is scaled by
    // the same share.
    const Vec3 stop = distance > kReach ? target - toward * (kReach / distance) : _home;
    TweenMove(node, stop, kApproachSeconds);
    co_await Delay(kApproachSeconds);
    Strike(targets);
    co_await Delay(kStrikePause);
    // Goes back to _home and not to where the lunge began, so a fighter that was out of place ends
    // up in its own.
    TweenMove(node, _home, kApproachSeconds);
    co_await Delay(kApproachSeconds);
  }
  _attacking = false;
  RunDeathCallbacks();
}

// Runs after a delay in which a target may have gone, so each handle is checked. The target gets
// this fighter's tempSid, under which its record looks up what the attacker did to it.
void BossBattlePlayerController::Strike(const Fighters& targets) {
  for (const auto& target : targets) {
    if (target) target->TakeHitFrom(tempSid);
  }
}

// The march state itself is not read: a hero enters its present state again, which asks for that
// state's animation anew.
void BossBattlePlayerController::SwitchMarch(MarchState /*marchState*/) {
  if (IsSameCamp()) SwtichPlayerState(State);
}

// The row is fetched on the first call and kept. A fighter without a row says nothing, and a talk
// type other than PreFight and Fighting takes the lines ending in E.
std::string BossBattlePlayerController::GetShouting(bool isAtk, TalkType _talkType) {
  if (!cfgData) cfgData = Character_PropertyData::Get(Cid);
  if (!cfgData) return {};
  switch (_talkType) {
    case TalkType::PreFight:
      return isAtk ? cfgData->Shouting_A_F : cfgData->Shouting_D_F;
    case TalkType::Fighting:
      return isAtk ? cfgData->Shouting_A_I : cfgData->Shouting_D_I;
    default:
      return isAtk ? cfgData->Shouting_A_E : cfgData->Shouting_D_E;
  }
}

void BossBattlePlayerController::SetShoutingInfo(
    std::vector<bool> atkShoutingInfo, std::map<int, std::vector<bool>> hitShoutingInfos) {
  _atkShoutingInfo = std::move(atkShoutingInfo);
  _hitShoutingInfos = std::move(hitShoutingInfos);
}

namespace {

// The rules of real-time blows: the built-in formula constants and a generator of their own.
CombatHandle& RealtimeRules() {
  // Made at the first real-time blow and shared by the fighters from then on, so the generator is
  // seeded once and runs on from blow to blow. The rules are built from the other two, which
  // therefore have to be declared first.
  static const CombatSettings settings;
  static CombatRandom random(static_cast<uint64_t>(Random::Range(0, INT_MAX)));
  static CombatHandle rules(settings, random);
  return rules;
}

}  // namespace

// Returns the change in hit points without applying it, a loss being negative. A reported fight
// gives the amount recorded for the attacker's tempSid, cut to a whole number; a real-time one
// works out the damage and turns its sign, so 30 damage returns -30. Without the records it needs,
// the change is 0.
int BossBattlePlayerController::TakeChangeFrom(const BattleFighter& attacker,
                                               const SkillVO* skill) {
  static const SkillVO kNoSkill;
  if (!m_playerData) return 0;
  switch (m_playerData->GetDamgeSource()) {
    case DamgeSource::Report:
      return static_cast<int>(m_playerData->GetDamgeCurrentRound(attacker.tempSid));
    case DamgeSource::Realtime:
      if (!attacker.m_playerData) return 0;
      return -m_playerData->damage(skill ? *skill : kNoSkill, *attacker.m_playerData,
                                   RealtimeRules());
  }
  return 0;
}

// The record keeps a loss as a negative number and OnHurt takes it as a positive one, hence the
// turned sign: a recorded -120 becomes OnHurt(120), and a recorded 50 becomes OnHurt(-50), a heal.
void BossBattlePlayerController::TakeHitFrom(const std::string& attackerSid) {
  // A fight that records no blows, as an expedition's, shows none.
  if (m_playerData && m_playerData->HasDamgeFrom(attackerSid))
    OnHurt(-m_playerData->GetDamgeCurrentRound(attackerSid));
}

// Works from CurSkillid, so Attack must have named the skill before its timeline asks for a buff.
// When no slot is drawn for the index, nobody is given anything and the list is empty.
std::vector<Handle<McAvatar>> BossBattlePlayerController::BuffTarget(int index) {
  const auto slot = BuffSlot::Drawn(CurSkillid, index);
  if (!slot) return {};
  return GiveBuff(
      BuffTargets(slot->target, Handle<BossBattlePlayerController>(this), OwnSide(), OtherSide()),
      slot->buffid);
}

// Hands out a copy, so a caller can go through it while FinalDeath takes a hero off the shared
// list.
BossBattlePlayerController::Fighters BossBattlePlayerController::OwnSide() const {
  const auto data = BossData();
  if (!data) return {};
  return IsSameCamp() ? data->MygameObjects : data->OthergameObjects;
}

BossBattlePlayerController::Fighters BossBattlePlayerController::OtherSide() const {
  const auto data = BossData();
  if (!data) return {};
  return IsSameCamp() ? data->OthergameObjects : data->MygameObjects;
}

// Gives the buff to both records and starts the timer that takes it back. Remove gets the same
// BuffNum and ProId, so that what it undoes matches what was given; without a row there is nothing
// to undo and no timer starts.
void BossBattlePlayerController::Setvalue(int buffid) {
  const auto row = buffs.Setvalue(buffid, *m_playerData, *play);
  if (!row) return;
  if (!IsSameCamp()) {
    _routines.Start(Remove(row->BuffNum, row->ProId, row->BuffTime));
    return;
  }
  const Fighters team = OwnSide();
  // The icon is addressed by the hero's place in the team, counted from 0, so the third hero sends
  // 2. The place shifts when a hero ahead of it falls and leaves the list.
  const auto place = std::ranges::find(team, Handle<BossBattlePlayerController>(this));
  EventSystem::Instance().Dispatch(
      LocalMessageType::CC_BUFFICON_CREATE,
      Buff(static_cast<int>(std::distance(team.begin(), place)), row->BuffIcon, row->BuffTime));
  if (GetNode()->ActiveInTree()) _routines.Start(Remove(row->BuffNum, row->ProId, row->BuffTime));
}

Task<> BossBattlePlayerController::Remove(float num, int ProID, float time) {
  co_await Delay(time);
  buffs.Remove(num, ProID, *m_playerData, *play);
  // The boss side's buffs end without an event. For a hero the two properties that are announced
  // send their event after the records have changed, so a listener reads the new values.
  if (!IsSameCamp()) co_return;
  if (ProID == kHpProperty)
    EventSystem::Instance().Dispatch(LocalMessageType::CC_PLAYER_HP_CHANGE,
                                     Handle<BossBattlePlayerController>(this));
  if (ProID == kEnergyProperty)
    EventSystem::Instance().Dispatch(LocalMessageType::CC_PLAYER_MP_CHANGE,
                                     Handle<BossBattlePlayerController>(this));
}

// The cycle is started on _routines, as are the attacks and the buff timers. StopAllInvoking ends
// the two detections alone, without touching those.
void BossBattlePlayerController::OnMapDestection() {
  _mapCycle.Start(_routines, m_playerData->m_mapDetectionFrequency,
                  {this, &BossBattlePlayerController::PlayMapDestection});
}

void BossBattlePlayerController::OnVisionDetection() {
  _visionCycle.Start(_routines, m_playerData->m_visionDetectionFrequency,
                     {this, &BossBattlePlayerController::PlayVisionDetection});
}

void BossBattlePlayerController::StopAllInvoking() {
  StopMapDestection();
  StopVisionDetection();
}

void BossBattlePlayerController::PlayMapDestection() {
  if (IsSameCamp() || !m_isPlaying) return;
  // Cleared before the search, so a fighter that finds no standing boss has no one to move to and
  // keeps its state.
  m_moveToBossController = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& other : OwnSide()) {
    if (!other || other->State == PlayerState::DEATH || !BossBattleUtil::IsBoss(other->Cid))
      continue;
    const float distance = glm::distance(GetNode()->Position(), other->GetNode()->Position());
    // Keeps the nearest boss found so far; of two at the same distance the first in the list
    // stays.
    if (distance >= nearest) continue;
    nearest = distance;
    m_moveToBossController = other;
  }
  if (m_moveToBossController) SwtichPlayerState(PlayerState::MOVE);
}

void BossBattlePlayerController::PlayVisionDetection() {
  if (IsSameCamp() && m_isPlaying && m_vision) m_vision();
}

// Forgets a target that has fallen. A hero does no more than that, while the boss side also goes
// back to IDLE; a boss-side fighter that had no target is left in the state it is in.
void BossBattlePlayerController::PlayAttackDetection() {
  const bool gone = !m_targetBossController || m_targetBossController->State == PlayerState::DEATH;
  if (IsSameCamp()) {
    if (m_isPlaying && gone) m_targetBossController = nullptr;
    return;
  }
  if (!m_targetBossController || m_targetBossController->State != PlayerState::DEATH) return;
  m_targetBossController = nullptr;
  SwtichPlayerState(PlayerState::IDLE);
}

// A target exactly at m_distanceAttack is in reach. The distance is taken between the figures in
// world space, z included.
bool BossBattlePlayerController::IsInAttack(const BossBattlePlayerController& other) const {
  return glm::distance(GetNode()->Position(), other.GetNode()->Position()) <=
         m_playerData->m_distanceAttack;
}

BossBattlePlayerController::Fighters BossBattlePlayerController::AllFighters() const {
  const auto data = BossData();
  if (!data) return {};
  Fighters all = data->MygameObjects;
  all.insert(all.end(), data->OthergameObjects.begin(), data->OthergameObjects.end());
  return all;
}

// A hero looks at the boss side; so does the boss side, which looks among its own.
bool BossBattlePlayerController::IsAttack() {
  return fighter_moves::StrikeInSight(*this, AllFighters(), kEnemyCamp, m_controllersForVision,
                                      m_targetBossController);
}

void BossBattlePlayerController::GoMove() {
  if (!IsSameCamp()) return;
  IsAttack();
  fighter_moves::StandWhenNoneAhead(*this, m_moveToBossController);
}

void BossBattlePlayerController::OnMoveUpdate() {
  const auto data = BossData();
  if (IsSameCamp() || !data) return;
  constexpr int kLastWave = 3;
  // In the last wave the boss side stays put once the heroes' list is empty. In the waves before
  // it MarchOn is still called, with an empty list.
  if (data->wave == kLastWave && data->MygameObjects.empty()) return;
  fighter_moves::MarchOn(*this, data->MygameObjects, data->speed);
}

// The heroes are healed when a fighter of the boss side calls this with that side's list empty; a
// call from a hero changes nothing.
void BossBattlePlayerController::Add() {
  const auto data = BossData();
  if (!IsSameCamp() && data && data->OthergameObjects.empty())
    fighter_moves::HealTheSquad(data->MygameObjects);
}

Task<> BossBattlePlayerController::ChangeFormTime(float _timeCout) {
  return fighter_moves::FadeOut(GetNode(), _timeCout);
}

void BossBattlePlayerController::OnStuntTimeLine(const Fighters& /*list*/) {
  const auto data = BossData();
  if (!IsSameCamp() || !data) return;
  // The bars go first, so they are hidden even when no stunt is found to play.
  for (const auto& fighter : AllFighters()) {
    if (const auto bar = fighter->GetNode()->Get<PeoHP>()) bar->SetDisplay(false);
  }
  const auto boss = BossListModle::Instance()->GetBossDataById(data->bossId);
  // The names are parted by '|' and empty parts are dropped, so "a||b" offers two stunts. An empty
  // list has to leave before the random pick, as at() throws on it.
  const auto sweeps = boss ? engine::Split(boss->AOESkill, '|', engine::EmptyParts::kSkip)
                           : std::vector<std::string>{};
  if (sweeps.empty()) return;
  const std::string& sweep =
      sweeps.at(static_cast<size_t>(Random::Range(0, static_cast<int>(sweeps.size()))));
  const Handle<Node> stunt =
      Injected<IResourcesService>()->SpawnAsset(kStuntFolder + sweep, GetNode()->Parent());
  if (!stunt || !GetNode()->ActiveInTree()) return;
  const auto timeline = stunt->GetInChildren<engine::Timeline>();
  // A stunt without a timeline counts as 0 seconds long, so EndStunt still clears it away and goes
  // on to the result.
  _routines.Start(EndStunt(stunt, timeline ? static_cast<float>(timeline->Duration()) : 0));
}

Task<> BossBattlePlayerController::EndStunt(Handle<Node> stunt, float seconds) {
  co_await Delay(seconds);
  // The fighters stand in the stunt's slots until it gives them back; else they go with it.
  if (const auto asset = stunt ? stunt->GetInChildren<UnityTimeLineAsset>() : nullptr)
    asset->Clear();
  // The stunt may have gone during the wait, so it is checked again. The result view is asked for
  // either way, as long as the battle is still there.
  if (stunt) stunt->Destroy();
  const auto controller = GameBattleControllor::INSTANCE();
  const auto battle = controller && controller->mBattleManager
                          ? controller->mBattleManager->Find<GameBattle_BattleBoss>()
                          : nullptr;
  if (battle) battle->ShowResultViewProxy(0);
}

void BossBattlePlayerController::SetPlaying(bool isPlaying) {
  if (!m_mcAvatar) return;
  if (isPlaying) {
    m_mcAvatar->continueAnimationOfAnimator();
  } else {
    m_mcAvatar->stopAnimationOfAnimator(0);
  }
}

// CanBig is set in the controller's mDataInfo, which is a different object from the boss data used
// elsewhere here, and only if the fighter was in the SKILL state.
void BossBattlePlayerController::Interrupped() {
  const auto controller = GameBattleControllor::INSTANCE();
  if (State == PlayerState::SKILL && controller && controller->mDataInfo)
    controller->mDataInfo->CanBig = true;
}

void BossBattlePlayerController::OnAnimationEvent(AnimationEventState complete) {
  if (IsSameCamp()) {
    if (complete == AnimationEventState::HIT_END && State == PlayerState::MOVE)
      SwtichPlayerState(PlayerState::MOVE);
    if (complete == AnimationEventState::RESPAWN) SwtichPlayerState(PlayerState::IDLE);
    return;
  }
  // A fallen fighter has played its fall once.
  if (IsDead) return;
  if (complete == AnimationEventState::HIT_END) {
    // PlayState shows a hit without changing State, so ordering State again brings back the
    // animation that the hit broke into.
    SwtichPlayerState(State);
  } else if (complete == AnimationEventState::HIT_BEGIN &&
             (State == PlayerState::IDLE || State == PlayerState::MOVE)) {
    PlayState(RoleAnimationState::HIT);
  }
}

void BossBattlePlayerController::onfinish() {
  if (State == PlayerState::ATTACK) {
    SwtichPlayerState(PlayerState::ATTACK);
  } else if (State == PlayerState::SKILL) {
    SwtichPlayerState(PlayerState::IDLE);
  }
}

// Counts a loss as positive and a heal as negative, the reverse of TakeChangeFrom. A value of 0
// takes the look of a blow.
void BossBattlePlayerController::OnHurt(float valueNum) {
  const auto style = valueNum < 0 ? Battle_NumAnimationType::BattleHpNum_AddHp
                                  : Battle_NumAnimationType::BattleHpNum_Physic;
  OnHurt(valueNum, style, FlyHpTextEffect::RandomPosEffect);
}

void BossBattlePlayerController::OnHurt(float valueNum, Battle_NumAnimationType numAnimationType,
                                        FlyHpTextEffect flyTextEffect) {
  // Both are asked because a later order can move the boss side out of DEATH, while IsDead stays
  // set once OnDead has run.
  if (State == PlayerState::DEATH || IsDead) return;
  // The fall waits for the number and the flash.
  ChangeHp(valueNum, false);
  TellTheBarsOfTheHp();
  // Numbers that have left the screen read as empty handles; dropping them here keeps the list
  // from growing through the battle.
  std::erase_if(dropHpList, [](const Handle<Node>& number) { return !number; });
  // A heal always reads as one, whatever look the skill asked for its blows.
  const auto style = valueNum < 0 ? Battle_NumAnimationType::BattleHpNum_AddHp : numAnimationType;
  // A heal of -50 is shown as 50, and a blow of 120 as 120.
  const float shown =
      style == Battle_NumAnimationType::BattleHpNum_AddHp ? std::abs(valueNum) : valueNum;
  if (const auto number = BossBattleUtil::HpAnim(
          shown, GetNode(), WorldToUI(GetNode()->Position() + kNumberLift), style, flyTextEffect))
    dropHpList.push_back(number);
  if (valueNum > 0) _routines.Start(Flash());
  // Has to come last: on the boss side OnDead stops the routines, the flash just started among
  // them, and StopRoutines then gives the figure its white back.
  if (m_playerData->m_cur_hp <= 0) SwtichPlayerState(PlayerState::DEATH);
}

void BossBattlePlayerController::ChangeHp(float valueNum, bool isSwitchState) {
  // Nothing here holds the result between 0 and m_max_hp: 30 left and a blow of 50 gives -20. That
  // is why the tests for a fall ask for 0 or less.
  m_playerData->m_cur_hp -= valueNum;
  if (IsSameCamp()) {
    const Handle<BossBattlePlayerController> self(this);
    EventSystem::Instance().Dispatch(LocalMessageType::CC_PLAYER_HP_CHANGE, self);
    // Needs a maximum above 0, as the bar is given a share of it: 60 of 200 shows 0.3.
    EventSystem::Instance().Dispatch(LocalMessageType::CC_HIT_ANIMATION_END, self);
  } else if (const auto bar = GetNode()->Get<PeoHP>(); bar && m_playerData->m_max_hp > 0) {
    bar->Refrush(m_playerData->m_cur_hp / m_playerData->m_max_hp);
  }
  if (isSwitchState && m_playerData->m_cur_hp <= 0) SwtichPlayerState(PlayerState::DEATH);
}

// Takes exactly what is left, so the hit points end at 0 and the bars are told, but no number,
// flash or fall follows. A second call finds nothing left and does nothing.
void BossBattlePlayerController::EmptyHp() {
  if (!m_playerData || m_playerData->m_cur_hp <= 0) return;
  ChangeHp(m_playerData->m_cur_hp, false);
  TellTheBarsOfTheHp();
}

// The team's bars follow a fighter of the player's side, the boss's bar the boss.
void BossBattlePlayerController::TellTheBarsOfTheHp() {
  // A monster that is not a boss sends no event from here; ChangeHp has already set the bar on its
  // figure.
  const Handle<BossBattlePlayerController> self(this);
  if (IsSameCamp()) {
    EventSystem::Instance().Dispatch(LocalMessageType::OnRolelHpChange, self);
  } else if (BossBattleUtil::IsBoss(Cid)) {
    EventSystem::Instance().Dispatch(LocalMessageType::OnBossHpChange, self);
  }
}

Task<> BossBattlePlayerController::Flash() {
  const auto figure = GetNode()->FindDeep<SpriteRenderer>("Figure");
  if (!figure) co_return;
  figure->color = kHurtTint;
  co_await Delay(kFlashSeconds);
  // White is written back instead of a remembered color, so of two flashes that overlap the second
  // cannot take the tint for the figure's own color.
  figure->color = Color{1, 1, 1, 1};
}

void BossBattlePlayerController::OnDead() {
  // On the boss side its own attack ends at once, which also releases the falls waiting on it. A
  // hero's routines run on until they end by themselves.
  if (!IsSameCamp()) StopRoutines();
  IsDead = true;
  const auto data = BossData();
  if (!data) return FinalDeath();
  // The fall waits for the attack that strikes it to end.
  const Callback<> fall{this, &BossBattlePlayerController::FinalDeath};
  // The first opponent found busy, with a timeline or with a simple attack, takes the fall and the
  // search ends there, so the fall is handed over once. It need not be the one that struck. With
  // nobody busy the fighter falls right away.
  for (const auto& other : IsSameCamp() ? data->OthergameObjects : data->MygameObjects) {
    if (other && SkillAnimationController::Instance().IsPlaySkillTimeLine(other, fall)) return;
    if (other && other->IsAttacking()) {
      other->AddDeathCallback({this, &BossBattlePlayerController::FinalDeath});
      return;
    }
  }
  FinalDeath();
}

void BossBattlePlayerController::FinalDeath() {
  const Handle<Node> node = GetNode();
  State = PlayerState::DEATH;
  if (IsSameCamp()) {
    // The hero turns about and runs off to the left.
    PlayState(RoleAnimationState::MOVE);
    node->SetLocalScale(node->LocalScale() * Vec3(-1, 1, 1));
    const float flee = CommonCfg::Instance().GetFloat("BossBattleAttack_Flee_Time");
    TweenMoveX(node, node->Position().x - kFleeDistance, flee)->SetEase(Ease::Linear);
    // The hero leaves the list here and not in OnDead, so while its fall is put off it still
    // counts as one of the team. The boss side's list is not changed by a fall.
    if (const auto data = BossData())
      std::erase(data->MygameObjects, Handle<BossBattlePlayerController>(this));
    return;
  }
  // Stopped again because the fall can come some time after OnDead, and a routine such as a buff's
  // timer may have started in between.
  StopRoutines();
  SkillAnimationController::Instance().InterruptSkillTimeLineByPlayer(
      Handle<BossBattlePlayerController>(this), true);
  if (BossBattleUtil::IsBoss(Cid)) {
    // The boss keeps its body, toppled.
    PlayState(RoleAnimationState::DEATH);
    TweenRotate(node, Vec3(0, 0, 90), 0.4f);
    return;
  }
  // The monster vanishes in its death effect, drawn over the fighters at twice its size.
  constexpr int kOverTheFighters = 25;
  constexpr float kEffectScale = 2;
  const int effect = ShowParticleEntity(kDeathEffect, node->Position(), kDeathEffectSeconds);
  // The effect is known by its id, and its entity may not be there; then it keeps its own size and
  // drawing order.
  if (const Handle<Entity> shown = Injected<IEntityService>()->GetEntity(effect)) {
    for (const Handle<engine::Renderer>& renderer :
         shown->GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive)) {
      renderer->sortingLayer = "Default";
      renderer->sortingOrder = kOverTheFighters;
    }
    shown->GetNode()->SetLocalScale(Vec3(kEffectScale));
  }
  // The figure is shrunk to nothing and not destroyed, so handles to this fighter stay valid and
  // OnDestroy does not run yet.
  node->SetLocalScale(Vec3(0));
}

// A flash cut short gives its tint back, and an attack cut short lets those it struck fall.
void BossBattlePlayerController::StopRoutines() {
  // Ends the buff timers too, so a buff whose Remove has not yet run stays on the records.
  _routines.StopAll();
  if (const auto figure = GetNode()->FindDeep<SpriteRenderer>("Figure"))
    figure->color = Color{1, 1, 1, 1};
  // The flag is cleared before the callbacks run, so a fall they set off no longer finds this
  // fighter attacking. With no attack under way there is nothing to release.
  if (std::exchange(_attacking, false)) RunDeathCallbacks();
}

void BossBattlePlayerController::RunDeathCallbacks() {
  // The list is emptied before the first call, so each callback runs once even if one of them
  // leads back here or adds another.
  for (auto& callback : std::exchange(_deathCallbacks, {})) callback();
}

void BossBattlePlayerController::PlayWin() {
  const auto data = BossData();
  if (!data) return;
  PlayState(RoleAnimationState::CASUAL);
  TweenMove(GetNode(), data->GetWinPos(Cid), kWinWalk);
  SkillAnimationController::Instance().InterruptSkillTimeLineByPlayer(
      Handle<BossBattlePlayerController>(this), false);
}

// A boss that goes ends the battle for the heroes still standing; any of its side pauses it.
void BossBattlePlayerController::OnDestroy() {
  // Falls that wait for this fighter's attack are run now, as it will not be there to finish the
  // attack.
  RunDeathCallbacks();
  const auto data = BossData();
  if (data && !IsSameCamp()) {
    if (data->Boss == Handle<BossBattlePlayerController>(this)) {
      for (const auto& hero : data->MygameObjects) {
        if (hero) hero->SwtichPlayerState(PlayerState::WIN);
      }
    }
    data->IsPause(true);
  }
  Component::OnDestroy();
}

}  // namespace thornvale
