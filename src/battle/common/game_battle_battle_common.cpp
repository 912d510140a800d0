/*
 * Runs a wave battle in which monsters march along the x axis towards the heroes, wave by wave,
 * until contact, a pick-up or a rush removes them. One variant lets touched monsters fall on a
 * timed schedule; the other has a combat report worked out on contact and plays its rounds back as
 * skills and damage. All of it shares the data object of the battle controller, whose pause flag
 * stops the march during a fight. Routines look that data up again after a wait, since the battle
 * may have ended meanwhile.
 */
#include "battle/common/game_battle_battle_common.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/combat/combat_unit.h"
#include "battle/combat/report_controller.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/game_battle_function_api.h"
#include "battle/common/peo_hp.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "battle/scene/battle_boss_camera_controller.h"
#include "battle/skill_vo.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "heroes/player_data.h"
#include "tables/Character.h"
#include "tables/Skill.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using Fighters = std::vector<Handle<PlayerController>>;
using Common = GameBattleFunctionAPI4Common;

constexpr char kWaveField[] = "WaveField";  // What the wave battle shows, hidden from the bosses.
constexpr char kLoseView[] = "LoseView";
constexpr float kMarkerSeconds = 0.25f;
constexpr float kFlySeconds = 0.3f;
// Added to the angles once per frame, not per second.
constexpr float kFlySpin = 3;
constexpr float kContactDeathSeconds =
    15;  // The last monster of a wave falls so long after contact.
constexpr float kPickUpDistance = 1;
constexpr float kSprintReach = 1;  // Of the battle whose waves fall on a schedule.
// Much shorter than the reach above: here a rushing team must be within a quarter of a unit of a
// monster.
constexpr float kRoundSprintReach = 0.25f;
const Vec3 kMarkerLift{0, 0, 1};
// The flight subtracts this from the position, so a monster flies towards positive x, away from
// the heroes it walked into.
const Vec3 kFlyDirection{-1, 0, 0};

// The raw pointer lasts only as long as the controller, so a routine asks again after each wait
// instead of keeping it.
GameBattleControllor* Controller() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? &*controller : nullptr;
}

// A result that is not null also proves that Controller() is not null, which is why callers use
// Controller() unchecked once they hold the data.
GameBattle_DataInfo* Data() {
  const auto controller = Controller();
  return controller && controller->mDataInfo ? &*controller->mDataInfo : nullptr;
}

// Null when no wave has the current number, which callers must tell apart from a wave that is
// there but empty. The pointer leads into the map and belongs to the present waveFighting.
Fighters* Wave(GameBattle_DataInfo& data) {
  const auto wave = data.OthergameObjects.find(data.waveFighting);
  return wave == data.OthergameObjects.end() ? nullptr : &wave->second;
}

// Signed gap along x to the first hero: a monster at 5 and a hero at 3 give 2, and a monster
// already past the hero gives a negative value that passes every reach test. Needs a non-null
// enemy and at least one hero.
float Distance(const Handle<PlayerController>& enemy, const GameBattle_DataInfo& data) {
  return enemy->GetNode()->Position().x - data.MygameObjects.front()->GetNode()->Position().x;
}

// Falls back to 2 units when the setting cannot be read as a number.
float ContactDistance() {
  return engine::TryParseFloat(CommonCfg::Instance().Get("Battle_Common_DistanceX")).value_or(2);
}

// Moves the later waves along with the current one, so the gaps between them stay the same. With a
// deltaTime of 0.02, speed 5 and multiple 2 each monster moves 0.2 units. Keys are looked up from
// 0 to size - 1, so waves must be numbered from 0 without gaps.
void March(GameBattle_DataInfo& data, float deltaTime) {
  const float step = deltaTime * data.speed * data.speed_multiple;
  for (int k = 0; k < static_cast<int>(data.OthergameObjects.size()); ++k) {
    const auto wave = data.OthergameObjects.find(k);
    if (wave == data.OthergameObjects.end()) continue;
    for (const auto& enemy : wave->second) {
      if (enemy) enemy->GetNode()->SetPosition(enemy->GetNode()->Position() - Vec3(step, 0, 0));
    }
  }
}

void CreateGold(Vec3 at) { EventSystem::Instance().Dispatch(LocalMessageType::CC_CREATE_GOLD, at); }

// False while paused and once waveFighting has run past the last wave, so with 3 waves the numbers
// 0 to 2 count as in battle.
bool InBattle(GameBattle_DataInfo& data) {
  return !data.IsPause() && data.waveFighting < static_cast<int>(data.waves.size());
}

// A monster that walks into the heroes while they rush flies off, or the wave's gold is picked.
void SprintHit(Fighters& wave, size_t i) {
  // The order matters: the gold needs the node's position before the node is destroyed, and the
  // erase comes last because it shifts the index.
  wave[i]->IsFlyDeath = true;
  CreateGold(wave[i]->GetNode()->Position());
  wave[i]->GetNode()->Destroy();
  wave.erase(wave.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

void GameBattle_CommonFrame::Click() {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  const auto data = Data();
  if (const Handle<Node> point = data ? data->Point() : nullptr) {
    point->SetActive(true);
    const Vec2 pointer = engine::Input::PointerPosition();
    point->SetPosition(camera->ScreenToWorld(Vec3(pointer, 0)) + kMarkerLift);
  }
  if (const auto controller = Controller())
    controller->WaitTimeTask(kMarkerSeconds, {kNoOwner, &GameBattle_CommonFrame::SetFlose});
}

// Runs from the timer set in Click, so the data is looked up afresh and may be gone by then.
void GameBattle_CommonFrame::SetFlose() {
  const auto data = Data();
  if (const Handle<Node> point = data ? data->Point() : nullptr) point->SetActive(false);
}

// Has no pause check of its own, and sends the event on every call, also after the time has run
// out.
void GameBattle_CommonFrame::_OnUpdate_RemainingTime(float deltaTime) {
  const auto data = Data();
  if (!data) return;
  if (data->RemainingTime > 0) {
    data->RemainingTime -= deltaTime;
  } else {
    data->RemainingTime = 0;
  }
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Time_Reflush);
}

void GameBattle_BattleCommon::_OnStart() {
  GameBattle::_OnStart();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_CURRENT_LEVEL);
  mFighting->_OnStart();
}

// The fighting step comes before the clock, so the time event goes out after this frame's movement
// and contacts.
void GameBattle_BattleCommon::_OnUpdate(float deltaTime, double realtimeSinceStartup,
                                        int64_t frames) {
  GameBattle::_OnUpdate(deltaTime, realtimeSinceStartup, frames);
  mFighting->_OnUpdate(deltaTime);
  GameBattle_CommonFrame::_OnUpdate_RemainingTime(deltaTime);
}

void GameBattle_BattleCommon::_OnPause(bool isPause) {
  GameBattle::_OnPause(isPause);
  mFighting->_OnPause(isPause);
}

void GameBattle_BattleCommon::_OnDestroy() {
  GameBattle::_OnDestroy();
  mFighting->_OnDestroy();
}

void GameBattle_BattleCommonFighting::_OnStart() {
  Common::CreateSoldiers();
  Common::CreateEnemys(true);
}

void GameBattle_BattleCommonFighting::_OnUpdate(float deltaTime) {
  const auto data = Data();
  if (!data || isApplcationPause || !InBattle(*data)) return;
  if (engine::Input::PointerWentDown()) GameBattle_CommonFrame::Click();
  _OnUpdate_Distance(deltaTime);
}

// Picks one course per frame: rush, contact, pick-up or march. Contact and pick-up return early,
// so nothing moves in that frame. Type 2 never starts a fight and is only picked up, while type 1
// is the one that flies off in a rush.
void GameBattle_BattleCommonFighting::_OnUpdate_Distance(float deltaTime) {
  const auto data = Data();
  if (!data || data->OthergameObjects.empty()) return;
  Fighters* wave = Wave(*data);
  if (wave && !wave->empty() && !data->MygameObjects.empty()) {
    Fighters& w = *wave;
    if (data->isRushState) {
      for (size_t i = 0; i < w.size(); ++i) {
        if (Distance(w[i], *data) > kSprintReach) continue;
        if (w[i]->m_playerData->m_Type != 1) {
          SprintHit(w, i);
          continue;
        }
        w[i]->IsFlyDeath = true;
        CreateGold(w.front()->GetNode()->Position());
        EventSystem::Instance().Dispatch(LocalMessageType::CC_HIT_PA);
        // The routine holds its own handle, so the monster can leave the wave at once and still be
        // flown off.
        Controller()->StartRoutine(Fly(w[i], kFlyDirection, deltaTime));
        w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
      }
    } else if (w.front()->m_playerData->m_Type != 2 &&
               Distance(w.front(), *data) <= ContactDistance()) {
      // Spreads the deaths evenly over the contact time: with three monsters they fall after 5, 10
      // and 15 seconds.
      const float n = static_cast<float>(w.size());
      for (size_t i = 0; i < w.size(); ++i) {
        w[i]->SwtichPlayerState(PlayerState::ATTACK);
        Controller()->StartRoutine(
            Death(w[i], kContactDeathSeconds / n * static_cast<float>(i + 1)));
      }
      Common::SwitchPlayerState4MyGameObjects(PlayerState::ATTACK);
      // With the pause set, InBattle is false and _OnUpdate stops before the distance check, so
      // the same contact does not start a second set of deaths.
      data->IsPause(true);
      return;
    } else if (w.front()->m_playerData->m_Type == 2 &&
               Distance(w.front(), *data) <= kPickUpDistance) {
      SprintHit(w, 0);
      return;
    }
  }
  // Only a wave that exists and is empty moves on to the next; when the current number has no
  // wave, the march simply goes on.
  if (wave && wave->empty()) return Common::NextWave();
  March(*data, deltaTime);
}

// Takes the handle by value because the routine outlives its caller, and tests both fighter and
// data after the delay because either may be gone.
Task<> GameBattle_BattleCommonFighting::Death(Handle<PlayerController> player, float seconds) {
  co_await Delay(seconds);
  if (player) player->SwtichPlayerState(PlayerState::DEATH);
  // The wave whose last monster fell lets the march go on.
  if (Data()) Common::NextWave();
}

Task<> GameBattle_BattleCommonFighting::Fly(Handle<PlayerController> player, Vec3 direction,
                                            float deltaTime) {
  if (!player) co_return;
  const Handle<Node> node = player->GetNode();
  // A tween still running on the node would otherwise go on changing it during the flight.
  KillTweens(node);
  // The step is the deltaTime of the frame in which the flight began, so its length is really a
  // count of frames: 0.02 gives about 15 steps. Each moves the node one unit in x, plus a random
  // rise of up to one unit, since the negative y is subtracted.
  for (float left = kFlySeconds; left > 0 && node;) {
    left -= deltaTime;
    node->SetLocalAngles(node->LocalAngles() + kFlySpin * direction);
    direction.y = -Random::Range(0.f, 1.f);
    node->SetPosition(node->Position() - direction);
    co_await NextFrame();
  }
  if (player) player->SwtichPlayerState(PlayerState::DEATH);
  Common::SwitchPlayerState4MyGameObjects(PlayerState::MOVE);
}

void GameBattle_BattleCommonRound::_OnStart() {
  GameBattle::_OnStart();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_CURRENT_LEVEL);
  mFighting->_OnStart();
}

void GameBattle_BattleCommonRound::_OnUpdate(float deltaTime, double realtimeSinceStartup,
                                             int64_t frames) {
  GameBattle::_OnUpdate(deltaTime, realtimeSinceStartup, frames);
  mFighting->_OnUpdate(deltaTime);
  GameBattle_CommonFrame::_OnUpdate_RemainingTime(deltaTime);
}

// The flag is dropped after the base class has had its late update, so it does not carry over into
// the next frame.
void GameBattle_BattleCommonRound::_OnLateUpdate(float deltaTime, double realtimeSinceStartup,
                                                 int64_t frames) {
  GameBattle::_OnLateUpdate(deltaTime, realtimeSinceStartup, frames);
  mRestoreFlag = false;
}

void GameBattle_BattleCommonRound::_OnPause(bool isPause) {
  GameBattle::_OnPause(isPause);
  mFighting->_OnPause(isPause);
}

void GameBattle_BattleCommonRound::_OnDestroy() {
  GameBattle::_OnDestroy();
  mFighting->_OnDestroy();
}

int GameBattle_BattleCommonRound::CalculateMaxTime(int level) {
  return GameBattle_DataInfo::CalculateMaxTime(level);
}

// Both events bound here are answered in handleEvent, and _OnDestroy unbinds them; a new binding
// needs a branch there too.
void GameBattle_BattleCommonRoundFighting::_OnStart() {
  BindEvent(LocalMessageType::CC_SKILL_BATTLE_NEXTATTACK);
  BindEvent(LocalMessageType::CC_BATTLE_ENEMY_HIT_DEATH);
  Common::CreateSoldiers();
  Common::CreateEnemys(true);
}

void GameBattle_BattleCommonRoundFighting::_OnDestroy() {
  ClearAll();
  UnBindAllEvents();
}

void GameBattle_BattleCommonRoundFighting::_OnUpdate(float deltaTime) {
  const auto data = Data();
  if (!data) return;
  // Stands before the pause check on purpose of order: a fight holds the pause, and a rush must
  // still be able to drop its report and routines.
  if (data->isRushState) ClearAll();
  if (isApplcationPause || !InBattle(*data)) return;
  if (engine::Input::PointerWentDown()) GameBattle_CommonFrame::Click();
  _OnUpdate_Distance(deltaTime);
}

// The round variant of the distance step. A contact starts the playback of a report instead of
// scheduled deaths, and each path without contact or pick-up ends in UpdateX, which stops the main
// run and marches.
void GameBattle_BattleCommonRoundFighting::_OnUpdate_Distance(float deltaTime) {
  const auto data = Data();
  if (!data || data->OthergameObjects.empty()) return;
  Fighters* wave = Wave(*data);
  if (data->isRushState) {
    if (wave && !data->MygameObjects.empty()) RushState(*wave, *data);
    return UpdateX(*data, deltaTime);
  }
  if (!wave || wave->empty() || data->MygameObjects.empty()) return UpdateX(*data, deltaTime);
  Fighters& w = *wave;
  const float distance = Distance(w.front(), *data);
  if (w.front()->m_playerData->m_Type != 2 && distance <= ContactDistance()) {
    // Clears the cursor, unit pairs and runs of an earlier contact first; doing it after the lines
    // below would wipe the new report and pairing.
    ClearAll();
    Ref<Report>& report = mDicReport[data->waveFighting];
    // The heroes are passed as the attacking side, so AtkIsWin on this report means that the
    // heroes win.
    if (!report) report = CreateReport(GetReport(data->MygameObjects), GetReport(w));
    MatchUnits(*report, *data);
    mTaskFighting = Controller()->StartRoutine(StartFightingMainProgress(report));
    _enemyShowFighting = Controller()->StartRoutine(EnemyShowFighting());
    // Stops further distance checks while the report plays; without it each frame would clear the
    // fight and start it again.
    data->IsPause(true);
    return;
  }
  // The smaller of the two distances decides: with a contact distance of 2 the pick-up happens at
  // 1, with 0.5 it happens at 0.5.
  if (w.front()->m_playerData->m_Type == 2 && distance <= ContactDistance() &&
      distance <= kPickUpDistance) {
    // Called while the list still holds all its fighters, because SprintHit removes one.
    PeoHP::DestroyTeam(w);
    SprintHit(w, 0);
    return;
  }
  UpdateX(*data, deltaTime);
}

void GameBattle_BattleCommonRoundFighting::RushState(Fighters& w, GameBattle_DataInfo& data) {
  for (size_t i = 0; i < w.size(); ++i) {
    if (Distance(w[i], data) > kRoundSprintReach) continue;
    PeoHP::DestroyTeam(w);
    if (w[i]->m_playerData->m_Type != 1) {
      SprintHit(w, i);
      continue;
    }
    w[i]->IsFlyDeath = true;
    EventSystem::Instance().Dispatch(LocalMessageType::CC_HIT_PA);
    Controller()->StartRoutine(Fly(w[i], kFlyDirection, Clock::DeltaTime()));
    // The monster can enter its death state at once, because what flies is a copy of its node.
    w[i]->SwtichPlayerState(PlayerState::DEATH);
    if (!data.isFastForward) Common::SwitchPlayerState4MyGameObjects(PlayerState::MOVE);
    w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Stops the main run, then does one of two things: a missing or empty wave brings on the next,
// otherwise all waves march. Unlike the scheduled variant, a missing wave counts as over here.
void GameBattle_BattleCommonRoundFighting::UpdateX(GameBattle_DataInfo& data, float deltaTime) {
  StopTaskFighting();
  const Fighters* wave = Wave(data);
  // A wave whose gold was all picked up is over too.
  if (!wave || wave->empty()) return Common::NextWave();
  March(data, deltaTime);
}

// A copy of the monster flies off the field; the monster itself lies where it fell.
Task<> GameBattle_BattleCommonRoundFighting::Fly(Handle<PlayerController> player, Vec3 direction,
                                                 float deltaTime) {
  if (!player) co_return;
  const Handle<Node> original = player->GetNode();
  KillTweens(original);
  const Handle<Node> copy = Instantiate(original, original->Parent());
  copy->name = original->name;
  copy->SetActive(true);
  for (float left = kFlySeconds; left > 0 && copy;) {
    left -= deltaTime;
    copy->SetLocalAngles(copy->LocalAngles() + kFlySpin * direction);
    direction.y = -Random::Range(0.f, 1.f);
    copy->SetPosition(copy->Position() - direction);
    co_await NextFrame();
  }
  // The copy is in no fighter list, so this routine has to remove it itself.
  if (copy) copy->Destroy();
}

Ref<Report> GameBattle_BattleCommonRoundFighting::CreateReport(const std::vector<int>& atk,
                                                               const std::vector<int>& def) {
  return ReportController::Instance().DoCombat(atk, def, CombatType::Normal, Random::Bits());
}

// Returns the Cid of each fighter in list order, not a report. Null handles are skipped and
// repeated ids are kept, so two monsters of one kind give two entries.
std::vector<int> GameBattle_BattleCommonRoundFighting::GetReport(const Fighters& team) {
  std::vector<int> ids;
  for (const auto& fighter : team) {
    if (fighter) ids.push_back(fighter->Cid);
  }
  return ids;
}

// Searches heroes before the current wave and returns the first match, so it cannot tell apart
// fighters that share a Cid; FighterOf uses it only as a fallback.
Handle<PlayerController> GameBattle_BattleCommonRoundFighting::FindPlayerControllerByCID(
    int cid, GameBattle_DataInfo& data) {
  for (const auto& soldier : data.MygameObjects) {
    if (soldier && soldier->Cid == cid) return soldier;
  }
  if (const Fighters* wave = Wave(data)) {
    for (const auto& enemy : *wave) {
      if (enemy && enemy->Cid == cid) return enemy;
    }
  }
  return nullptr;
}

bool GameBattle_BattleCommonRoundFighting::IsMyTeam(int cid, const GameBattle_DataInfo& data) {
  return std::ranges::any_of(data.MygameObjects,
                             [cid](const auto& soldier) { return soldier && soldier->Cid == cid; });
}

void GameBattle_BattleCommonRoundFighting::SwtichPlayerState(const Fighters& team,
                                                             PlayerState state) {
  // Walks a copy, so a state change that alters the original list cannot break the loop.
  for (const auto& fighter : Fighters(team)) {
    if (fighter) fighter->SwtichPlayerState(state);
  }
}

// Puts the cursor back on the first fight and takes a new turn number, which makes an earlier run
// leave after the fight it is in.
Task<> GameBattle_BattleCommonRoundFighting::StartFightingMainProgress(Ref<Report> report) {
  mReportRoundIndex = mReportRoundFightIndex = 0;
  return FightOn(std::move(report), ++mFightTurn);
}

// A skill's next attack starts the next fight early and the run of fights goes on from there, so
// that a skill without one after it does not leave the fight standing still.
Task<> GameBattle_BattleCommonRoundFighting::StartFightingSkillEventProgress(Ref<Report> report) {
  return FightOn(std::move(report), ++mFightTurn);
}

// Plays fights one after another from the shared cursor. When the heroes win, the cursor wraps to
// the start after the last fight and the blows go on until the run is cancelled, its turn is
// outdated or the data is gone. When they do not win, the last fight ends the contact.
Task<> GameBattle_BattleCommonRoundFighting::FightOn(Ref<Report> report, int turn) {
  for (;;) {
    auto* data = Data();
    if (!data || report->roundNum() == 0) co_return;
    SwtichPlayerState(data->MygameObjects, PlayerState::IDLE);
    if (const Fighters* wave = Wave(*data)) SwtichPlayerState(*wave, PlayerState::IDLE);
    co_await StartFighting_Logic(report, mReportRoundIndex, mReportRoundFightIndex);
    // Must come before the cursor moves: an outdated run would otherwise step the cursor that a
    // newer run is using, and a fight would be skipped.
    if (turn != mFightTurn) co_return;
    if (EndsTheContact(*report)) co_return LoseTheContact();
    NextReset4Index(*report);
  }
}

// With two rounds and three fights in the last, this is true only at round 1, fight 2, and only if
// the heroes did not win.
bool GameBattle_BattleCommonRoundFighting::EndsTheContact(const Report& report) const {
  return !report.AtkIsWin() && report.IsLastRound(mReportRoundIndex) &&
         report.IsLastFight(mReportRoundIndex, mReportRoundFightIndex);
}

// The report gives the wave the fight when its rounds run out with heroes still standing; the
// heroes then lose as when the last of them falls, instead of the blows coming round for ever.
void GameBattle_BattleCommonRoundFighting::LoseTheContact() {
  auto* data = Data();
  // The fall of the last hero has told the loss already.
  if (!data || data->MygameObjects.empty()) return;
  _enemyShowFighting.Cancel();
  _enemyShowFighting = {};
  SwtichPlayerState(data->MygameObjects, PlayerState::IDLE);
  if (const Fighters* wave = Wave(*data)) SwtichPlayerState(*wave, PlayerState::IDLE);
  // The check keeps a view that is already open from being opened a second time.
  if (!Game::UI()->IsOpened(kLoseView)) OpenView(kLoseView);
}

// Steps to the next fight and wraps at the end of a round and of the report. With two rounds of
// three fights, (0, 2) gives next = 3, so the fight becomes 0 and the round 1; from (1, 2) it
// returns to (0, 0). A round without fights is passed over, and the zero test avoids a division by
// zero.
void GameBattle_BattleCommonRoundFighting::NextReset4Index(const Report& report) {
  const int rounds = report.roundNum();
  if (rounds == 0) return;
  const int fights = report.GetRounds().at(static_cast<size_t>(mReportRoundIndex))->fightNums();
  const int next = mReportRoundFightIndex + 1;
  mReportRoundFightIndex = fights != 0 ? next % fights : 0;
  mReportRoundIndex = (next >= fights ? mReportRoundIndex + 1 : mReportRoundIndex) % rounds;
}

// Plays one blow: deaths, then the attack, then the damage once the attack's seconds have passed.
// Round and fight are copies, so a cursor moved during the wait does not change the blow being
// played.
Task<> GameBattle_BattleCommonRoundFighting::StartFighting_Logic(Ref<Report> report, int round,
                                                                 int fight) {
  const auto& fights = report->GetRounds().at(static_cast<size_t>(round))->GetListFight();
  if (fights.empty()) co_return;
  const Ref<ReportRoundFight> blow = fights.at(static_cast<size_t>(fight));
  auto* data = Data();
  if (!data) co_return;
  DoFighting_Recevicer_Dead(*blow, *data);
  co_await Delay(DoFighting_Attack(*blow, *data));
  // The battle may have ended while the blow flew.
  data = Data();
  if (data) DoFighting_Recevicer_Hit(*blow, *data);
}

// Pairs each unit of the report with its own fighter, since a Cid alone is not unique. With two
// monsters of Cid 7, the first unit takes the first of them and marks it taken, so the second unit
// gets the other. Units without a partner get no entry.
void GameBattle_BattleCommonRoundFighting::MatchUnits(const Report& report,
                                                      GameBattle_DataInfo& data) {
  mUnitFighters.clear();
  const Fighters* wave = Wave(data);
  const std::pair<Ref<CombatTeam>, Fighters> sides[] = {
      {report.GetAtkTeam(), data.MygameObjects}, {report.GetDefTeam(), wave ? *wave : Fighters{}}};
  for (const auto& [team, fighters] : sides) {
    if (!team) continue;
    std::vector<bool> taken(fighters.size());
    for (const auto& unit : team->GetUnits()) {
      for (size_t i = 0; i < fighters.size(); ++i) {
        if (taken[i] || !fighters[i] || fighters[i]->Cid != unit->GetCid()) continue;
        taken[i] = true;
        mUnitFighters[unit->GetTempSid()] = fighters[i];
        break;
      }
    }
  }
}

// Prefers the pairing made on contact; only a unit that was never paired is looked up by Cid. The
// result may be null, so callers test it.
Handle<PlayerController> GameBattle_BattleCommonRoundFighting::FighterOf(
    const Ref<CombatUnit>& unit, GameBattle_DataInfo& data) const {
  const auto found = mUnitFighters.find(unit->GetTempSid());
  if (found != mUnitFighters.end()) return found->second;
  return FindPlayerControllerByCID(unit->GetCid(), data);
}

void GameBattle_BattleCommonRoundFighting::DoFighting_Recevicer_Dead(const ReportRoundFight& fight,
                                                                     GameBattle_DataInfo& data) {
  for (const auto& unit : fight.GetDeadUnit()) {
    if (const auto fighter = FighterOf(unit, data)) fighter->SwtichPlayerState(PlayerState::DEATH);
  }
}

// Returns how long the caller must wait before the damage lands, or 0 when the attacker cannot be
// found.
float GameBattle_BattleCommonRoundFighting::DoFighting_Attack(const ReportRoundFight& fight,
                                                              GameBattle_DataInfo& data) {
  const auto attacker = FighterOf(fight.GetAtkUnit(), data);
  if (!attacker) return 0;
  // The blows must be waiting on their targets before the skill plays, because its timeline is
  // what shows them.
  SetBlowsAside(fight, attacker, data);
  PlaySkill(attacker, data, fight.skillId());
  return PlayerController::AttackSeconds(fight.skillId());
}

void GameBattle_BattleCommonRoundFighting::DoFighting_Recevicer_Hit(const ReportRoundFight& fight,
                                                                    GameBattle_DataInfo& data) {
  const Fighters* wave = Wave(data);
  // Read once before any hit points change, so all events of this blow carry the same position;
  // the origin stands in when the wave has no first fighter.
  const Vec3 front =
      wave && !wave->empty() && wave->front() ? wave->front()->GetNode()->Position() : Vec3(0);
  const auto& damages = fight.GetDamges();
  const auto attacker = FighterOf(fight.GetAtkUnit(), data);
  for (size_t i = 0; i < fight.GetHitUnits().size() && i < damages.size(); ++i) {
    const auto fighter = FighterOf(fight.GetHitUnits()[i], data);
    // Fighters for which IsSameCamp() holds lose no hit points here.
    if (!fighter || fighter->IsSameCamp()) continue;
    // The report's change of hit points is negative for a blow.
    const int damage = -damages[i];
    fighter->ChangeHp(static_cast<float>(damage), false);
    // A skill whose timeline struck no blow, or that has none, shows its number now.
    if (fighter->TakeUnshownBlow(attacker))
      fighter->OnHurt(static_cast<float>(std::abs(damage)),
                      Battle_NumAnimationType::BattleHpNum_Physic, FlyHpTextEffect::NONE);
    EventSystem::Instance().Dispatch(LocalMessageType::CC_BATTLE_NORMAL_ENEMY_HIT,
                                     std::tuple{damage, fighter->m_playerData, front});
  }
}

// Pairs units with damages by index and skips the same fighters as DoFighting_Recevicer_Hit, which
// later asks whether the blow was shown. The two loops must stay in step. The value is passed on
// with the report's sign.
void GameBattle_BattleCommonRoundFighting::SetBlowsAside(const ReportRoundFight& fight,
                                                         const Handle<PlayerController>& attacker,
                                                         GameBattle_DataInfo& data) const {
  const auto& damages = fight.GetDamges();
  for (size_t i = 0; i < fight.GetHitUnits().size() && i < damages.size(); ++i) {
    const auto fighter = FighterOf(fight.GetHitUnits()[i], data);
    if (fighter && !fighter->IsSameCamp()) fighter->AwaitBlow(attacker, damages[i]);
  }
}

void GameBattle_BattleCommonRoundFighting::PlaySkill(const Handle<PlayerController>& attacker,
                                                     GameBattle_DataInfo& data, int skillId) {
  const auto row = Skill_unitskillresult::Get(skillId);
  // Without a table row nothing is played, yet the report's damage still follows, as it does not
  // depend on the skill being shown.
  if (!row) return;
  Fighters targets;
  // Heroes take their targets from the skill's row, whereas a monster aims at the first hero only,
  // or at nobody when no hero is left.
  if (IsMyTeam(attacker->Cid, data)) {
    targets = PlayerController::TargetPlayers(*row, data);
  } else if (!data.MygameObjects.empty()) {
    targets = {data.MygameObjects.front()};
  }
  attacker->PlaySkill(MakeRef<SkillVO>(row->id), targets);
}

// Keeps the first monster attacking for show, once per AttackCd; hit points change through the
// report alone in this class. Wave and monster are fetched again on each pass, and the loop ends
// when the wave is empty or its first fighter is null, of type 2 or in the death state.
Task<> GameBattle_BattleCommonRoundFighting::EnemyShowFighting() {
  for (;;) {
    auto* data = Data();
    const Fighters* wave = data ? Wave(*data) : nullptr;
    if (!wave || wave->empty()) co_return;
    const auto enemy = wave->front();
    if (!enemy || enemy->m_playerData->m_Type == 2 || enemy->State == PlayerState::DEATH) co_return;
    const auto row = Character_PropertyData::Get(enemy->Cid);
    // A monster without a property row is an error in the tables, so it throws instead of looping
    // without a delay.
    if (!row) throw std::invalid_argument(Format("ID:{0} not read Data.", enemy->Cid));
    enemy->SwtichPlayerState(PlayerState::ATTACK);
    co_await Delay(row->AttackCd);
  }
}

void GameBattle_BattleCommonRoundFighting::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_SKILL_BATTLE_NEXTATTACK)) return OnNextAttack(event);
  if (!event.Is(LocalMessageType::CC_BATTLE_ENEMY_HIT_DEATH)) return;
  // Cancelled before the wave changes, because the loop reads the first monster of whatever wave
  // is current and would carry on with the next one.
  _enemyShowFighting.Cancel();
  _enemyShowFighting = {};
  if (Data()) Common::NextWave();
}

void GameBattle_BattleCommonRoundFighting::OnNextAttack(const EventObject& event) {
  const std::string camp = event.m_eventData.GetOr<std::string>();
  // An event without a camp counts as one from the heroes' side; other camps do not advance the
  // report.
  if (!camp.empty() && camp != PlayerController::kSameCamp) return;
  auto* data = Data();
  if (!data || data->OthergameObjects.empty() || data->isRushState) return;
  // Uses find, since operator[] would leave an empty report behind for a wave that has had no
  // contact.
  const auto found = mDicReport.find(data->waveFighting);
  if (found == mDicReport.end() || !found->second) return;
  const Ref<Report> report = found->second;
  const int rounds = report->roundNum();
  if (rounds == 0) return;
  const int fights = report->GetRounds().at(static_cast<size_t>(mReportRoundIndex))->fightNums();
  // On the report's last fight the run under way ends the contact or starts the rounds again
  // itself, once that fight is over; the cursor is left on it for that.
  if (mReportRoundIndex == rounds - 1 && mReportRoundFightIndex == fights - 1) return;
  // The cursor moves before the new run starts, because that run reads it: a skill during fight
  // (0, 0) of three makes the new run begin at (0, 1). The older run still lands its blow, then
  // sees the newer turn and leaves.
  NextReset4Index(*report);
  Controller()->StartRoutine(StartFightingSkillEventProgress(report));
}

// Brings the playback back to its state before contact. Only the main run has a stored handle to
// cancel, so runs started by a skill are ended through the turn number.
void GameBattle_BattleCommonRoundFighting::ClearAll() {
  StopTaskFighting();
  mDicReport.clear();
  mUnitFighters.clear();
  mReportRoundIndex = mReportRoundFightIndex = 0;
  _enemyShowFighting.Cancel();
  _enemyShowFighting = {};
  // A run of fights started by a skill's next attack stops after its fight.
  ++mFightTurn;
}

void GameBattle_BattleCommonRoundFighting::StopTaskFighting() {
  mTaskFighting.Cancel();
  mTaskFighting = {};
}

void GameBattle_BattleCommonScene::Start() { _routines.Start(StartAfterTheBoss()); }

Task<> GameBattle_BattleCommonScene::StartAfterTheBoss() {
  co_await NextFrame();
  const auto controller = GetNode()->Get<GameBattleControllor>();
  if (!controller) co_return;
  // Comes before the manager and the data are read below. A battle with a boss still to come stops
  // here, with the wave field left hidden.
  controller->Initialized();
  if (!controller->mBattleManager || controller->mDataInfo->IsHaveBossBattle) co_return;
  for (const Handle<Node>& root : SceneRoots()) {
    if (root->name == kWaveField) root->SetActive(true);
  }
  BattleBossCameraController::Instance().GoCommonBattle();
  // A reference, so the ids go straight into the manager's list. The team chosen for the boss is
  // used only when that list is empty, and the list is filled before the battle starts.
  auto& heroes = GameManager::Instance().cardIds;
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  if (heroes.empty() && team) {
    for (const auto& hero : team->GetSelectedPlayers()) {
      if (hero) heroes.push_back(hero->m_id);
    }
  }
  controller->mBattleManager->_StartBattle<GameBattle_BattleCommonRound>();
}

}  // namespace thornvale
