/*
 * Plays a boss fight back from a combat report, from setting the scene to the win, the loss or the
 * next level. Setup is a chain of callbacks: an optional comic, the models and the brag, the
 * walk-in, then a wait. Each pass of StartBattleLoop takes the fight at roundCount and fightCount,
 * hands its blows to the fighters and starts the attack, whose timed end leads through skillEnd to
 * the next pass. An event may start the next attack early. OnBossEndClearEvent empties the shared
 * state and raises battleEndFlag, which stops attack ends that are still pending.
 */
#include "battle/boss/game_battle_battle_boss.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_state_param.h"
#include "battle/boss/battle_boss_mask_controller.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/boss_cfg.h"
#include "battle/combat/combat_handle.h"
#include "battle/combat/report_controller.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_cache.h"
#include "battle/game_battle_controllor.h"
#include "battle/role_animation_state.h"
#include "battle/scene/battle_boss_camera_controller.h"
#include "battle/scene/brag_controller.h"
#include "battle/views/boss_battle_view.h"
#include "buildings/building_battle_model.h"
#include "characters/mc_avatar.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "guide/story/story_dialogue_trigger.h"
#include "heroes/player_data.h"
#include "services/guide/guide_service.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "tables/Character.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kMoveInSeconds = 1.5f;
constexpr float kAfterMoveIn = 1.5f;  // Real seconds.
constexpr float kLastFightTail = 2;
constexpr float kRunOffX = 2;
constexpr float kNextLevelDelay = 0.5f;  // Real seconds.

// A unit without a table row counts as 0, so it stands ahead of units with a positive order.
int OrderOf(const CombatUnit& unit) {
  const auto row = Character_PropertyData::Get(unit.GetCid());
  return row ? row->Order : 0;
}

void Post(EventId id, Payload data = {}) { EventSystem::Instance().Dispatch(id, std::move(data)); }

}  // namespace

Handle<GameBattleControllor> GameBattle_BattleBoss::Controller() {
  return GameBattleControllor::INSTANCE();
}

// Null once the controller is gone, which can happen while a delayed call is pending. StartBattle
// and ReadyBattleLoop check for that; the setup relies on the controller being there.
Ref<GameBattleBoss_DataInfo> GameBattle_BattleBoss::Data() {
  const auto controller = Controller();
  return controller ? controller->mBossDataInfo : nullptr;
}

void GameBattle_BattleBoss::_OnStart() {
  GameBattle::_OnStart();
  InitBattleBoss();
}

void GameBattle_BattleBoss::InitBattleBoss() {
  BindEvent(LocalMessageType::CC_SKILL_BOSSBATTLE_NEXTATTACK);
  BindEvent(LocalMessageType::OnBossBattleEnd);
  BindEvent(LocalMessageType::OnBossBattleSkip);
  id2pc.clear();
  // Must run before the models are made, since their slots are read from this data.
  InitBossDataInfo();
  // The common camera position is stored before the camera leaves it; stored afterwards, it would
  // be the boss battle's own.
  BattleBossCameraController::Instance().SaveCommonCameraPos();
  BattleBossCameraController::Instance().GoBossBattle();
  const auto data = Data();
  ShowBackground(data->GetBgPath());
  report = ReportOfLevel();
  data->report = report;
  MyTeam = report->GetAtkTeam()->GetUnits();
  OtherTeam = report->GetDefTeam()->GetUnits();
  int comic = 0;
  if (!BossBattleUtil::HasTimeLine(data->bossId, comic)) return StartZhuangBi();
  // A boss's first challenge opens with its comic on a curtain; the brag starts behind its slit.
  BattleBossMaskController::MaskAll(comic);
  StartFrameCartoon();
}

// The boss's places, shouts and level row.
void GameBattle_BattleBoss::InitBossDataInfo() { Data()->Init(); }

// The brag waits behind the curtain until the comic is over and the slit opens.
void GameBattle_BattleBoss::StartFrameCartoon() {
  ComicController::Instance().DoCartoon(
      Data()->bossId,
      {this, [this] {
         BattleBossMaskController::SetSlitCallback({this, &GameBattle_BattleBoss::StartZhuangBi});
       }});
}

// A building's levels replay what was reported for them; the server has decided on that.
Ref<Report> GameBattle_BattleBoss::ReportOfLevel() const {
  const auto data = Data();
  const auto& levels = GameBattle_Cache::stateParams();
  // The two cached lists run in step: the report at index i belongs to the level at index i, and
  // at() throws if the reports are fewer. Level and boss must both match; otherwise a new report
  // is made from the selected heroes and the boss's team.
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i]->curLevelId == data->bossLevelId && levels[i]->curBossId == data->bossId)
      return GameBattle_Cache::reports().at(i);
  }
  std::vector<int> heroes = GameApp::Resolve<BattleBossSelectedDataModule>()->MyTeam();
  std::ranges::sort(heroes, std::greater());
  return ReportController::Instance().DoCombatAwake(
      heroes, BossCfg::Instance().GetBossTeam(data->bossId), CombatType::Normal, Random::Bits());
}

// Without the node, its renderer or a path, the picture already in the scene stays.
void GameBattle_BattleBoss::ShowBackground(const std::string& path) {
  const auto background = Node::FindInScene("Demo/BattleBg");
  const auto renderer = background ? background->Get<SpriteRenderer>() : nullptr;
  if (renderer && !path.empty()) renderer->SetSprite(ResourceServiceExtension::LoadSprite(path));
}

// Called directly when no comic is due, otherwise by the curtain's slit. The models are made
// before the brag starts, and the walk-in begins from the brag's callback.
void GameBattle_BattleBoss::StartZhuangBi() {
  CreateModel();
  BragController::Instance().DoPreBattleBrag({this, &GameBattle_BattleBoss::MoveToTargetPos});
}

void GameBattle_BattleBoss::CreateModel() {
  CreateOursModel();
  CreateOtherTeamModel();
  // Closed before it is opened, so that the view starts anew with this battle's report when one
  // level follows another.
  Game::UI()->CloseView("BossBattleView");
  if (const auto view = RefCast<BossBattleView>(OpenView("BossBattleView")))
    view->SetReport(report);
}

// A fighter of the unit at its starting slot, with the hit points the report starts from.
Handle<BossBattlePlayerController> GameBattle_BattleBoss::Stand(const Ref<CombatUnit>& unit,
                                                                Vec3 position, Vec3 scale,
                                                                Vec3 rotation, const char* camp) {
  const auto fighter = BossBattlePlayerController::Instantiate(unit->GetCid(), position, camp,
                                                               Controller()->GetNode());
  // The tempSid ties the fighter to its unit in the report. The unit's hit points replace those
  // the fighter was created with, so that the replayed blows are taken from the same total as in
  // the report.
  fighter->tempSid = unit->GetTempSid();
  fighter->m_combatUnit = unit;
  fighter->m_playerData->m_max_hp = static_cast<float>(unit->GetMaxHp());
  fighter->m_playerData->m_cur_hp = static_cast<float>(unit->GetStartHp());
  fighter->GetNode()->SetLocalScale(scale);
  fighter->GetNode()->SetLocalAngles(rotation);
  return fighter;
}

void GameBattle_BattleBoss::CreateOursModel() {
  const auto data = Data();
  // Sorted by ascending table order, with equal orders kept as the report has them. Index i then
  // serves as starting slot, m_playerIndex and place in MygameObjects, and MoveToTargetPos uses it
  // again for the arrival place. A team with more units than places makes at() throw.
  std::ranges::stable_sort(MyTeam, {}, [](const auto& unit) { return OrderOf(*unit); });
  for (int i = 0; i < std::ssize(MyTeam); ++i) {
    const Ref<CombatUnit>& unit = MyTeam[i];
    const auto fighter = Stand(unit, data->TeamInitPos.at(i), data->TeamInitScale.at(i),
                               data->TeamInitRotation.at(i), BossBattlePlayerController::kSameCamp);
    fighter->SwtichPlayerState(PlayerState::IDLE);
    fighter->m_playerIndex = i;
    id2pc[unit->GetTempSid()] = fighter;
    data->MygameObjects.push_back(fighter);
  }
}

void GameBattle_BattleBoss::CreateOtherTeamModel() {
  const auto data = Data();
  // This side is not sorted: the last unit in the report's order becomes the boss, so reordering
  // the team would make another fighter the boss.
  for (int i = 0; i < std::ssize(OtherTeam); ++i) {
    const Ref<CombatUnit>& unit = OtherTeam[i];
    const auto fighter =
        Stand(unit, data->OtherTeamInitPos.at(i), data->OtherTeamInitScale.at(i),
              data->OtherTeamInitRotation.at(i), BossBattlePlayerController::kEnemyCamp);
    if (i + 1 == std::ssize(OtherTeam)) data->Boss = fighter;
    fighter->InitTransformInfo();
    fighter->SwtichPlayerState(PlayerState::IDLE);
    data->OthergameObjects.push_back(fighter);
    id2pc[unit->GetTempSid()] = fighter;
  }
}

void GameBattle_BattleBoss::MoveToTargetPos() {
  const auto data = Data();
  BattleBossCameraController::Instance().ZoomIn();
  // Both sides come home to where they arrive: an attack brings its fighter back there.
  const auto walk = [](const Handle<BossBattlePlayerController>& fighter, Vec3 to, Vec3 scale,
                       Vec3 rotation) {
    // Place, scale and rotation change at the same steady pace for 1.5 seconds, so a fighter
    // reaches its fighting pose as it arrives. Only the end of the move puts it back to idle.
    TweenMove(fighter->GetNode(), to, kMoveInSeconds)
        ->SetEase(Ease::Linear)
        ->OnComplete({fighter.get(), [fighter] {
                        fighter->InitTransformInfo();
                        fighter->SwtichPlayerState(PlayerState::IDLE);
                      }});
    TweenScale(fighter->GetNode(), scale, kMoveInSeconds)->SetEase(Ease::Linear);
    TweenRotate(fighter->GetNode(), rotation, kMoveInSeconds)->SetEase(Ease::Linear);
    fighter->SwtichPlayerState(PlayerState::MOVE_Atk_Move, MOVE_ATK_MOVE_STATE::MOVE);
  };
  for (int i = 0; i < std::ssize(data->MygameObjects); ++i)
    walk(data->MygameObjects[i], data->TeamBattlePos.at(i), data->TeamFightingScale.at(i),
         data->TeamFightingRotation.at(i));
  for (int i = 0; i < std::ssize(data->OthergameObjects); ++i)
    walk(data->OthergameObjects[i], data->OtherTeamBattlePos.at(i),
         data->OtherTeamFightingScale.at(i), data->OtherTeamFightingRotation.at(i));
  int comic = 0;
  // Without a comic there is no curtain to open, so a plain wait of 1.5 seconds leads to the
  // battle instead.
  if (!BossBattleUtil::HasTimeLine(data->bossId, comic))
    return static_cast<void>(
        DelayedCall(kAfterMoveIn, {this, &GameBattle_BattleBoss::StartBattle}));
  // The curtain opens over the whole screen, and the boss's comic is not shown again.
  BattleBossMaskController::OpenAll({this, &GameBattle_BattleBoss::StartBattle});
  // Saved only now because HasTimeLine was asked during setup and again just above, and both
  // answers have to agree. Saved earlier, the second answer would be false and the curtain would
  // not be opened here.
  BossBattleUtil::SaveChallenged(data->bossId);
}

// A fight left for the login as its sides walked in has lost its data with the scene: its walk's
// end begins nothing.
void GameBattle_BattleBoss::StartBattle() {
  const auto data = Data();
  if (battleEndFlag || !data) return;
  DelayToDo({this, &GameBattle_BattleBoss::ReadyBattleLoop}, data->BossTime);
}

// Clears the flags and sets the counters to round 0, fight 0 before the start event goes out, so
// its listeners and the first pass find a fresh state. A report already dropped by the clearing
// ends the chain here.
void GameBattle_BattleBoss::ReadyBattleLoop() {
  const auto data = Data();
  if (!report || !data) return;
  battleEndFlag = HadResult = isLastFight = skipFlag = data->skipFlag = false;
  roundCount = fightCount = 0;
  rounds = report->GetRounds();
  Post(LocalMessageType::OnBossBattleStart);
  StartBattleLoop();
}

// One pass starts one fight and returns; the next pass comes from NextBattleLoop, called when the
// attack ends or when an event lets the next one begin early. After a skip, a pass plays no fight
// and puts the fighters straight into the poses of the report's outcome.
void GameBattle_BattleBoss::StartBattleLoop() {
  if (battleEndFlag) return;
  if (skipFlag) return report->AtkIsWin() ? ShowSimWin() : ShowSimLose();
  // Wiped before StartBattleFight records the coming fight; done after it, this would erase the
  // new blows.
  for (const auto& [sid, fighter] : id2pc) {
    if (fighter) fighter->m_playerData->ClearRoundData();
  }
  if (roundCount >= std::ssize(rounds)) return;
  // Steps to the next round when this one's fights are used up: with 3 fights in round 0, a
  // fightCount of 3 becomes round 1, fight 0. At most one step is taken, so each round is expected
  // to hold a fight, and the bound is checked again after it.
  if (fightCount >= rounds[roundCount]->fightNums()) {
    ++roundCount;
    fightCount = 0;
  }
  if (roundCount >= std::ssize(rounds)) return;
  // Asked after the step, when the counters already name the fight about to play. The flag is only
  // raised here; ReadyBattleLoop and the clearing lower it.
  if (report->IsLastRound(roundCount) && report->IsLastFight(roundCount, fightCount))
    isLastFight = true;
  fights = rounds[roundCount]->GetListFight();
  canNext = true;
  StartBattleFight(*fights.at(fightCount));
}

void GameBattle_BattleBoss::NextBattleLoop() {
  ++fightCount;
  StartBattleLoop();
}

// Gives null for a null unit and for one that no fighter was made for, so the result is checked
// before use.
Handle<BossBattlePlayerController> GameBattle_BattleBoss::FighterOf(
    const Ref<CombatUnit>& unit) const {
  if (!unit) return nullptr;
  const auto found = id2pc.find(unit->GetTempSid());
  return found == id2pc.end() ? nullptr : found->second;
}

// The blows are recorded before the attacker is set off, because its strike looks for them in the
// targets' round data. Units without a fighter are left out of the targets.
void GameBattle_BattleBoss::StartBattleFight(const ReportRoundFight& fight) {
  AtkerShoutings = fight.GetAtkTalk();
  currentSkill = fight.skillId();
  atkPlayerController = FighterOf(fight.GetAtkUnit());
  if (atkPlayerController) atkPlayerController->m_playerData->SetRoundEndEnergy(fight.AtkEnergy());
  RecordBlows(fight);
  hitPlayerControllers.clear();
  for (const auto& unit : fight.GetHitUnits()) {
    if (const auto target = FighterOf(unit)) hitPlayerControllers.push_back(target);
  }
  if (atkPlayerController) atkPlayerController->SetShoutingInfo(AtkerShoutings, dicHitShoutings);
  UseSkillToAttack();
}

// Each target's round takes its share of the fight, kept under the unit that strikes it until its
// skill lands; the fallen end the round without hit points.
void GameBattle_BattleBoss::RecordBlows(const ReportRoundFight& fight) {
  const std::string& attacker = fight.GetAtkUnit()->GetTempSid();
  const auto& targets = fight.GetHitUnits();
  const auto& energies = fight.GetEnergy();
  // Targets and damages are matched by index: two targets with damages 120 and 80 get 120 and 80
  // under the same attacker. Fewer damages than targets would make at() throw, while missing
  // energies are allowed for.
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto target = FighterOf(targets[i]);
    if (!target) continue;
    target->m_playerData->Hurt(attacker, fight.GetDamges().at(i));
    // A last fight changes no energy and records none.
    if (i < energies.size()) target->m_playerData->SetRoundEndEnergy(energies[i]);
  }
  for (const auto& unit : fight.GetDeadUnit()) {
    if (const auto fallen = FighterOf(unit)) fallen->m_playerData->SetRoundEndLiveState(false);
  }
}

void GameBattle_BattleBoss::UseSkillToAttack() {
  const auto attacker = atkPlayerController;
  if (attacker)
    attacker->SwtichPlayerState(PlayerState::MOVE_Atk_Move, MOVE_ATK_MOVE_STATE::ATTACK,
                                currentSkill, hitPlayerControllers);
  const float seconds = BossBattlePlayerController::AttackSeconds(currentSkill);
  // Copied together with the attacker, since an early next attack can change both members before
  // this one's time is up. An attack of 1.8 seconds ends after 1.8, or after 3.8 in the last
  // fight, which leaves time for its close.
  const bool last = isLastFight;
  DelayToDo({this, [this, attacker, last] { skillEnd(attacker, last); }},
            last ? seconds + kLastFightTail : seconds);
}

// An attack that let the next one begin early may end while the last fight plays: only the end of
// the last fight itself shows the result.
void GameBattle_BattleBoss::skillEnd(Handle<BossBattlePlayerController> attacker, bool last) {
  if (!attacker) attacker = atkPlayerController;
  if (attacker) attacker->SwtichPlayerState(PlayerState::MOVE_Atk_Move, MOVE_ATK_MOVE_STATE::IDLE);
  // An attack that outlives its cleared battle shows no result of it.
  if (battleEndFlag) return;
  if (!last) {
    // An attacker noted here has already moved the loop on. If its event started fight 5 during
    // fight 4, the end of fight 4 only removes the note; calling NextBattleLoop again would start
    // fight 6 too soon.
    if (attacker && eventToNextSet.erase(attacker->tempSid) > 0) return;
    return NextBattleLoop();
  }
  if (!HadResult) {
    HadResult = true;
    ShowResultViewProxy(0);
  }
}

// Without a controller the action is dropped rather than run at once, so the chain that depends on
// it stops.
void GameBattle_BattleBoss::DelayToDo(Callback<> action, float seconds) {
  if (const auto controller = Controller()) controller->WaitTimeTask(seconds, std::move(action));
}

// Attacks may overlap only when the same side strikes next and has at least two living fighters.
// With one left, the next attack would fall to the fighter that is still busy with this one.
bool GameBattle_BattleBoss::CanNext() {
  if (!canNext || isLastFight || fightCount >= std::ssize(fights)) return false;
  const auto& current = fights[fightCount];
  if (GetLiveNum(*current->GetAtkUnit()) < 2) return false;
  int nextRound = roundCount;
  int nextFight = fightCount + 1;
  // Looks one fight ahead and leaves the counters as they are: in a round of 2 fights, fightCount
  // 1 gives nextFight 2, which becomes fight 0 of the next round.
  if (nextFight >= rounds.at(roundCount)->fightNums()) {
    ++nextRound;
    nextFight = 0;
  }
  if (nextRound >= std::ssize(rounds)) return false;
  fights = rounds[nextRound]->GetListFight();
  return CombatUtils::IsSameTeam(*current->GetAtkUnit(), *fights.at(nextFight)->GetAtkUnit());
}

// The side is found by looking for the unit's cid among the living heroes; if it is not there, the
// boss side is counted. Empty handles and fallen fighters do not count.
int GameBattle_BattleBoss::GetLiveNum(const CombatUnit& atkUnit) const {
  const auto data = Data();
  const auto live = [](const auto& list) {
    return static_cast<int>(
        std::ranges::count_if(list, [](const auto& f) { return f && f->IsLive(); }));
  };
  const bool ours = std::ranges::any_of(data->MygameObjects, [&](const auto& f) {
    return f && f->IsLive() && f->m_playerData->m_id == atkUnit.GetCid();
  });
  return ours ? live(data->MygameObjects) : live(data->OthergameObjects);
}

// Gives 0 when no report is held, as after the clearing.
int GameBattle_BattleBoss::GetLastRoundBossDamage() const {
  return report ? report->GetLastReportRound()->GetLastFight()->GetAllDamages() : 0;
}

void GameBattle_BattleBoss::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::OnBossBattleSkip:
      // Raised before the result is shown, because ShowResultViewProxy reads skipFlag to decide
      // whether to set the final poses itself. HadResult then keeps the end of a last attack still
      // under way from showing the result a second time.
      skipFlag = Data()->skipFlag = true;
      if (!HadResult) {
        HadResult = true;
        ShowResultViewProxy(0);
      }
      return;
    case LocalMessageType::OnBossBattleEnd:
      return OnBossEndClearEvent();
    case LocalMessageType::CC_SKILL_BOSSBATTLE_NEXTATTACK:
      if (!CanNext()) return;
      NextBattleLoop();
      // Leaves word for skillEnd that this attack has already advanced the loop. The event has to
      // carry the attacker's tempSid, as that is what skillEnd looks for.
      eventToNextSet.insert(event.m_eventData.GetOr<std::string>());
      return;
    default:
      return;
  }
}

// On a win the result view is handed to the story dialogue as a callback, while the winning poses
// are set at once; on a loss the view opens directly. After a skip the poses are left to the next
// pass of StartBattleLoop.
void GameBattle_BattleBoss::ShowResultViewProxy(float delayTime) {
  if (report->AtkIsWin()) {
    MakeRef<AOPDelegateClass4StoryDialogue>()
        ->SetBossKilledID(Data()->bossLevelId)
        ->InvokeAuto({this, [this, delayTime] { ShowResultView(delayTime); }});
    if (!skipFlag) ShowSimWin();
    return;
  }
  ShowResultView(delayTime);
  if (!skipFlag) ShowSimLose();
}

// The delay counts only for a win; the losing view opens at once. The guide's event goes out right
// away in both cases, without waiting for the settlement.
void GameBattle_BattleBoss::ShowResultView(float delayTime) {
  if (report->AtkIsWin()) {
    DelayedCall(delayTime, {this, [this] {
                              const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
                              // The heroes' data is copied, not shared, and before OnPassBoss
                              // runs, so the settlement's changes to the heroes do not replace
                              // what is kept here.
                              team->preBattleMyTeamDatas.clear();
                              for (const auto& [slot, hero] : team->mDicSelectedPlayer)
                                team->preBattleMyTeamDatas[hero->CiD] = MakeRef<PlayerData>(*hero);
                              // Both answers to the settlement, OnSettled and OnSettlementRefused,
                              // lift this lock. Another way out of it would have to do the same,
                              // or the view stays locked.
                              Post(LocalMessageType::LockBattleView, true);
                              Data()->OnPassBoss(
                                  {this, &GameBattle_BattleBoss::OnSettled},
                                  {this, &GameBattle_BattleBoss::OnSettlementRefused});
                            }});
  } else {
    OpenView("LoseView", Data());
  }
  Post(LocalMessageType::CC_GUIDE_BATTLE_BOSS_RESULT);
}

// When another level follows, the battle moves straight on and the win view is not opened.
void GameBattle_BattleBoss::OnSettled() {
  Post(LocalMessageType::LockBattleView, false);
  if (iscanNextLevel()) return nextLevelBattleHandler();
  OpenView("WinView", Data());
}

// The server would not take the report: the player may only leave.
void GameBattle_BattleBoss::OnSettlementRefused() {
  Post(LocalMessageType::LockBattleView, false);
  if (const auto view = FindOpenView<BossBattleView>()) view->ShowQuit();
}

void GameBattle_BattleBoss::ShowSimWin() {
  // The fallen are gathered from the whole report rather than from the fighters, because after a
  // skip the fights that were not played have struck nobody down.
  std::set<int> dead;
  for (const auto& round : report->GetRounds()) {
    for (const auto& fight : round->GetListFight()) {
      for (const auto& unit : fight->GetDeadUnit()) dead.insert(unit->GetCid());
    }
  }
  const bool canNextLevel = iscanNextLevel();
  const auto data = Data();
  // Both loops walk copies, so a list that changes while a fighter takes up its new state cannot
  // upset them.
  for (const auto& hero : std::vector(data->MygameObjects)) {
    if (!hero) continue;
    if (dead.contains(hero->Cid)) {
      Fall(hero);
    } else if (!canNextLevel) {
      hero->SwtichPlayerState(PlayerState::WIN);
    }
  }
  for (const auto& enemy : std::vector(data->OthergameObjects)) Fall(enemy);
  PeoHP::DestroyTeam(data->OthergameObjects);
}

// On a loss each hero falls, whether or not the report lists it among the dead; the boss side
// keeps its state.
void GameBattle_BattleBoss::ShowSimLose() {
  for (const auto& hero : std::vector(Data()->MygameObjects)) Fall(hero);
}

// After a skip the fights that were not played struck no blows, so a fighter may fall with hit
// points left: its bar would still read them beside the fallen body.
void GameBattle_BattleBoss::Fall(const Handle<BossBattlePlayerController>& fighter) {
  if (!fighter) return;
  fighter->EmptyHp();
  fighter->SwtichPlayerState(PlayerState::DEATH);
}

// A building's bosses, the boss track, or the bosses of the balloon's chosen task.
bool GameBattle_BattleBoss::iscanNextLevel() const { return Data()->HasNextLevel(); }

void GameBattle_BattleBoss::nextLevelBattleHandler() {
  for (const auto& hero : Data()->MygameObjects) {
    if (!hero || hero->IsDead) continue;
    if (hero->m_mcAvatar)
      hero->m_mcAvatar->playAnimationOfAnimator(RoleAnimationState::MOVE, false);
    TweenMoveX(hero->GetNode(), kRunOffX, 1);
  }
  // The banner sweeps in game time, which at the slowest speed outlasts the pause; the next
  // level's view, which opens anew, would hide it before it had come to rest.
  waitsBeforeNextLevel = 1;
  if (const auto view = FindOpenView<BossBattleView>()) {
    // Counted before the banner starts, so that even a callback made at once leaves the pause
    // still to be waited for. Without an open view only the pause counts.
    ++waitsBeforeNextLevel;
    view->CutSceneAnim({this, &GameBattle_BattleBoss::OneWaitBeforeTheNextLevelOver});
  }
  DelayedCall(kNextLevelDelay, {this, &GameBattle_BattleBoss::OneWaitBeforeTheNextLevelOver});
}

// The pause and the banner may end in either order; whichever ends last enters the next battle.
void GameBattle_BattleBoss::OneWaitBeforeTheNextLevelOver() {
  if (--waitsBeforeNextLevel == 0) EnterNextBattle();
}

void GameBattle_BattleBoss::EnterNextBattle() {
  Game::Guide()->Next();
  const auto controller = Controller();
  if (!controller) return;
  controller->mDataInfo->IsHaveBossBattle = true;
  const auto data = Data();
  // Everything the next level needs is read before the end event goes out, because its handler
  // resets this data.
  auto param = MakeRef<BattleStateParam>();
  param->Tp = data->battlebossType;
  param->curLevelId = data->bossLevelId + 1;
  if (data->battlebossType == CConst::BattleBossType::Building) {
    // The list counts from 0, so the current level's number is the index of the next entry: from
    // level 3, curLevelId becomes 4 and the boss is the entry at index 3. Outside buildings the
    // next boss is simply the next id.
    param->curBossId = ParseInt(data->buildingBattleModel->bossLevelList.at(data->bossLevelId));
    param->buildingSid = data->buildingBattleModel->sid;
    param->buildingBattleModel = data->buildingBattleModel;
  } else {
    param->curBossId = data->bossId + 1;
  }
  // The end event runs OnBossEndClearEvent, which may release the last reference to this battle,
  // so only local variables are used after it.
  Post(LocalMessageType::OnBossBattleEnd);
  // Set again because the clearing has just lowered it.
  controller->mDataInfo->IsHaveBossBattle = true;
  controller->BossBegin(param);
}

// The data is fetched once and may be null when the scene has gone; the rest of the clearing still
// runs then.
void GameBattle_BattleBoss::OnBossEndClearEvent() {
  // The manager and the bus may hold the last references to this battle.
  const Ref<GameBattle> self(this);
  const auto data = Data();
  BattleBossCameraController::Instance().GoCommonBattle();
  // The fighters are destroyed through id2pc, so this has to come before the map is cleared.
  for (const auto& [sid, fighter] : id2pc) {
    if (fighter) fighter->GetNode()->Destroy();
  }
  // Returns the game to normal speed, whatever speed the battle was played at.
  Clock::SetTimeScale(1);
  report = nullptr;
  skipFlag = HadResult = canNext = isLastFight = false;
  // Left raised until ReadyBattleLoop lowers it: an attack end or a walk-in that is still waiting
  // finds it and starts nothing more.
  battleEndFlag = true;
  eventToNextSet.clear();
  id2pc.clear();
  rounds.clear();
  fights.clear();
  roundCount = fightCount = 0;
  if (data) data->Reset();
  if (const auto controller = Controller()) {
    controller->mDataInfo->IsHaveBossBattle = false;
    controller->mBattleManager->Remove(Ref<GameBattle>(this));
  }
  UnBindAllEvents();
}

}  // namespace thornvale
