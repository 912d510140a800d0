#include "modes/explore/views/explore_fighting_view.h"

#include <stdexcept>

#include "battle/combat/report.h"
#include "battle/skill_manager.h"
#include "battle/skills/skill_animation_controller.h"
#include "characters/animator_controller.h"
#include "characters/mc_avatar.h"
#include "core/coroutine_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "modes/explore/explore_world_manager.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/world/explore_assets.h"
#include "tables/Character.h"
#include "tables/Skill.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kGravePath[] = "Prefab/Explore/guaiwusiwang";
constexpr double kEnemyAttackSeconds = 3;
constexpr double kFallSeconds = 2;
// The arena hides the road behind it, and the fighters stand over the arena.
constexpr char kFighterLayer[] = "Entity";
constexpr char kExpeditionViewKey[] = "ExploreMainView";
// How far the planks reach past the screen on either side, so that their rim never shows at its
// edge as they cover it.
constexpr float kPlanksOverhang = 140;

Ref<Character_PropertyData> Row(int id) {
  const auto row = Character_PropertyData::Get(id);
  if (!row) throw std::invalid_argument(Format("Character is null .Id:{0}", id));
  return row;
}

}  // namespace

void ExploreFightingView::InitUI() {
  _bgRoot = Find("Bg");
  _mask = Find<tweens::TweenPosition>("Mask");
}

// The fight is played on the expedition's road, so it stands over the expedition alone: what opens
// over the expedition, such as the finds that the player must read and take, stands over the fight.
void ExploreFightingView::SetRootParent() {
  const Handle<Node> expedition = Game::UI()->GetOpenedView(kExpeditionViewKey);
  if (expedition && transform) transform->SetParent(expedition, Keep::World);
}

void ExploreFightingView::onOpen(const Payload& arg) {
  _arg = arg.Get<ExploreFightingViewArg>();
  _reportRoundIndex = 0;
  _reportRoundFightIndex = 0;
  StartRoutine(Open());
}

// The planks are as tall as the screen and wider than it, whatever the window's shape, and travel
// from beyond its left edge to beyond its right: halfway they cover all of it.
void ExploreFightingView::FitPlanksToTheScreen() {
  const Vec2 screen = transform->Size();
  const float width = screen.x + 2 * kPlanksOverhang;
  _mask->GetNode()->SetSize({width, screen.y});
  _mask->from = {-width, 0, 0};
  _mask->to = {width, 0, 0};
}

// The mask slides over, the scene is set behind it, and it slides off again.
Task<> ExploreFightingView::Wipe(Callback<> behindThePlanks) {
  FitPlanksToTheScreen();
  _mask->ResetToBeginning();
  _mask->SetEnabled(true);
  _mask->PlayForward();
  const double half = _mask->duration / 2;
  co_await DelayReal(half);
  behindThePlanks();
  co_await DelayReal(half);
  _mask->SetEnabled(false);
}

Task<> ExploreFightingView::Open() {
  _bgRoot->SetActive(false);
  co_await Wipe({this, [this] { _bgRoot->SetActive(true); }});
  CreateAssets();
  CreateSolders();
  CreateEnemy();
  co_await MoveToTargetPoint();
  if (_arg.MaxTime > 0) _forceOverTime = Clock::Time() + _arg.MaxTime;
  CoroutineManager::CreateCoroutine(CoroutineManagerType::EXPLORE_FIGHTING_SELF_ATTACK,
                                    StartOnceSelfFightingProgress());
  if (!_arg.IsRealFighting) {
    _startEnemyFighting = true;
    CoroutineManager::CreateCoroutine(CoroutineManagerType::EXPLORE_FIGHTING_ENEMY_ATTACK,
                                      StartEnemyFighting());
  }
}

void ExploreFightingView::CreateAssets() {
  _assets = SpawnExploreAsset(EXPLORE_FIGHT_ASSETS_PATH);
  if (!_assets) throw std::runtime_error("fight assets is null.");
  _assets->SetPosition({FIGHTING_ASSETS_POINT.x, FIGHTING_ASSETS_POINT.y, 0});
  _selfPoint = _assets->Find("ModelPoints/SelfPoint");
  _enemyPoint = _assets->Find("ModelPoints/EnemyPoint");
  _selfTargetPoint = _assets->Find("ModelPoints/SelfTargetPoint");
  _enemyTargetPoint = _assets->Find("ModelPoints/EnemyTargetPoint");
}

// A flat figure faces right as drawn; the enemy is mirrored to face it.
void ExploreFightingView::CreateSolders() {
  _self = CreateFighter(_arg.SelfId, _selfPoint, BossBattlePlayerController::kSameCamp, 0);
}

void ExploreFightingView::CreateEnemy() {
  _enemy = CreateFighter(_arg.EnemyId, _enemyPoint, BossBattlePlayerController::kEnemyCamp, 180);
}

ExploreFightingView::Fighter ExploreFightingView::CreateFighter(int characterId,
                                                                const Handle<Node>& point,
                                                                const char* camp, float turn) {
  const Fighter fighter =
      BossBattlePlayerController::Instantiate(characterId, point->Position(), camp, point);
  const Handle<Node> figure = fighter->GetNode();
  figure->SetLocalAngles({0, turn, 0});
  figure->SetLocalScale(ExploreWorldManager::INIT_EXPLORE_SCALE);
  for (const Handle<Renderer>& renderer : figure->GetAllInChildren<Renderer>(Include::Inactive))
    renderer->sortingLayer = kFighterLayer;
  return fighter;
}

Task<> ExploreFightingView::MoveToTargetPoint() {
  SwitchPlayerState({_self, _enemy}, PlayerState::MOVE);
  _self->GetNode()->SetParent(_selfTargetPoint, Keep::World);
  _enemy->GetNode()->SetParent(_enemyTargetPoint, Keep::World);
  const CompletionSource<> arrived;
  TweenSequence(_self->GetNode())
      ->Append(TweenLocalMove(_self->GetNode(), {0, 0, 0}, 1))
      ->Join(TweenLocalMove(_enemy->GetNode(), {0, 0, 0}, 1))
      ->OnComplete(arrived.Setter());
  co_await arrived.task();
  // Their marks are where they come back to between blows.
  _self->InitTransformInfo();
  _enemy->InitTransformInfo();
}

bool ExploreFightingView::IsPastDeadline() const {
  return _forceOverTime > 0 && !_arg.IsRealFighting && Clock::Time() > _forceOverTime;
}

// The player's fighter plays every blow of the report while it stands.
Task<> ExploreFightingView::StartOnceSelfFightingProgress() {
  const auto& rounds = _arg.Report->GetRounds();
  SwitchPlayerState({_self, _enemy}, PlayerState::IDLE);
  while (!rounds.empty()) {
    const auto& fights = rounds.at(_reportRoundIndex)->GetListFight();
    if (!fights.empty()) {
      const auto& fight = fights.at(_reportRoundFightIndex);
      co_await PlaySkill(FindPlayerCtrlFromCID(fight->GetAtkUnit()->GetCid()), fight->skillId());
    }
    const bool lastRound = _reportRoundIndex >= static_cast<int>(rounds.size()) - 1;
    if (lastRound && _reportRoundFightIndex >= static_cast<int>(fights.size()) - 1) break;
    if (IsPastDeadline()) {
      StartRoutine(OnDeadOrMaxTime(true));
      co_return;
    }
    NextReset4Index();
  }
  StartRoutine(OnDeadOrMaxTime(_arg.Report->AtkIsWin()));
}

bool ExploreFightingView::NextReset4Index() {
  const auto& rounds = _arg.Report->GetRounds();
  const int entries = static_cast<int>(rounds.at(_reportRoundIndex)->GetListFight().size());
  if (entries == 0 || _reportRoundFightIndex + 1 >= entries) ++_reportRoundIndex;
  _reportRoundFightIndex = entries == 0 ? 0 : (_reportRoundFightIndex + 1) % entries;
  _reportRoundIndex %= static_cast<int>(rounds.size());
  return false;
}

ExploreFightingView::Fighter ExploreFightingView::FindPlayerCtrlFromCID(int cid) const {
  if (_self) return _self;
  if (_enemy && _enemy->Cid == cid) return _enemy;
  throw std::runtime_error(Format("none playerCtrl Id:{0}", cid));
}

// One target: a helping skill of the player's fighter is its own, any other blow goes across.
BossBattlePlayerController::Fighters ExploreFightingView::FindSkillTargets(const Fighter& atkCtrl,
                                                                           int skillID) const {
  if (!atkCtrl || !IsSelfTeam(atkCtrl->Cid)) return {_self};
  const auto skill = Skill_unitskillresult::Get(skillID);
  return {skill && skill->camp != 0 ? _self : _enemy};
}

// The battle plays the skill: its timeline where it has one, else the fighter's own lunge.
Task<> ExploreFightingView::PlaySkill(Fighter atkCtrl, int skillID) {
  if (!atkCtrl) co_return;
  atkCtrl->SwtichPlayerState(PlayerState::MOVE_Atk_Move, MOVE_ATK_MOVE_STATE::ATTACK, skillID,
                             FindSkillTargets(atkCtrl, skillID));
  co_await Delay(BossBattlePlayerController::AttackSeconds(skillID));
}

// In a wave fight the enemy strikes on its own timer too.
Task<> ExploreFightingView::StartEnemyFighting() {
  while (_enemy && _enemy->State != PlayerState::DEATH) {
    const auto row = Row(_enemy->Cid);
    const std::vector<std::string> skills = engine::Split(row->SkillIds, '|');
    const std::string& picked = skills.at(Random::Range(0, static_cast<int>(skills.size())));
    const auto skillId = engine::TryParseInt(picked);
    if (!skillId && !picked.empty()) throw std::invalid_argument("skill id " + picked);
    co_await PlaySkill(_enemy, skillId.value_or(0));
    co_await Delay(row->AttackCd > 0 ? row->AttackCd : kEnemyAttackSeconds);
  }
}

Task<> ExploreFightingView::OnDeadOrMaxTime(bool isWin) {
  if (_startEnemyFighting) {
    _startEnemyFighting = false;
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::EXPLORE_FIGHTING_ENEMY_ATTACK);
  }
  Play(_self, "CasualState");
  Fighter& loser = isWin ? _enemy : _self;
  const Vec3 fell = loser->GetNode()->Position();
  SkillAnimationController::Instance().InterruptSkillTimeLineByPlayer(loser, false);
  loser->GetNode()->Destroy();
  loser = {};
  _graveGo = SpawnExploreAsset(kGravePath, _enemyPoint);
  _graveGo->SetPosition({fell.x, fell.y - 0.34f, 0});
  _graveGo->SetLocalScale(Vec3{1.5f, 1.5f, 0});
  if (_arg.CurNodeExploreSlotMachineData) {
    Game::Event().Dispatch(
        LocalMessageType::EXPLORE_ROLL_SLOT_MACHINE,
        ExploreRollSlotMachine{true, _graveGo->Position(), ExploreSelfState::Normal,
                               _arg.CurNodeExploreSlotMachineData});
  }
  co_await DelayReal(kFallSeconds);
  if (!_mask) co_return;
  co_await Wipe({this, [this] {
                   DestroyFighters();
                   _bgRoot->SetActive(false);
                 }});
  // The fight is over only once the view has gone.
  CloseView();
}

void ExploreFightingView::Play(const Fighter& fighter, const char* state) {
  if (fighter && fighter->m_mcAvatar)
    AnimatorController::PlayAnimationWithPriority(fighter->m_mcAvatar, state, false);
}

void ExploreFightingView::SwitchPlayerState(const BossBattlePlayerController::Fighters& team,
                                            PlayerState state) {
  for (const Fighter& fighter : team) SwitchPlayerState(fighter, state);
}

// The battle's fighters keep the walk and the stand to their figures.
void ExploreFightingView::SwitchPlayerState(const Fighter& playerController, PlayerState state) {
  if (!playerController) return;
  playerController->SwtichPlayerState(state);
  if (state == PlayerState::MOVE) Play(playerController, "MoveState");
  if (state == PlayerState::IDLE) Play(playerController, "IdleState");
}

void ExploreFightingView::DestroyFighters() {
  for (Fighter* fighter : {&_self, &_enemy}) {
    if (*fighter) {
      SkillAnimationController::Instance().InterruptSkillTimeLineByPlayer(*fighter, false);
      (*fighter)->GetNode()->Destroy();
    }
    *fighter = {};
  }
  if (_graveGo) _graveGo->Destroy();
  _graveGo = {};
}

void ExploreFightingView::onClose() {
  BaseToast::onClose();
  DestroyFighters();
  CoroutineManager::DestroyCoroutine({CoroutineManagerType::EXPLORE_FIGHTING_SELF_ATTACK,
                                      CoroutineManagerType::EXPLORE_FIGHTING_ENEMY_ATTACK});
  _reportRoundIndex = 0;
  _reportRoundFightIndex = 0;
  const Callback<> callBack = std::exchange(_arg.CallBack, {});
  if (callBack) callBack();
  _forceOverTime = 0;
  if (_mask) {
    _mask->SetEnabled(false);
    _mask->ResetToBeginning();
  }
  if (_assets) _assets->Destroy();
  _assets = {};
}

}  // namespace thornvale
