#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/game_battle.h"
#include "battle/player_state.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class CombatUnit;
class GameBattle_DataInfo;
class PlayerController;
class Report;
class ReportRoundFight;

// What both wave battles do each frame around their fighting: the time left, the tap marker.
class GameBattle_CommonFrame {
 public:
  // Shows the marker where the pointer went down, for a quarter of a second.
  static void Click();
  static void SetFlose();
  // Counts the level's time down, paused or not, and says so.
  static void _OnUpdate_RemainingTime(float deltaTime);
};

// The wave battle whose waves stop at the heroes and fall one after another on a fixed schedule.
class GameBattle_BattleCommonFighting : public RefCounted {
 public:
  void _OnStart();
  void _OnUpdate(float deltaTime);
  void _OnPause(bool isPause) { isApplcationPause = isPause; }
  void _OnDestroy() { isApplcationPause = false; }
  void _OnUpdate_Distance(float deltaTime);
  static Task<> Death(Handle<PlayerController> player, float seconds);
  static Task<> Fly(Handle<PlayerController> player, Vec3 direction, float deltaTime);

  bool isApplcationPause = false;
};

class GameBattle_BattleCommon : public GameBattle {
 public:
  void _OnStart() override;
  void _OnUpdate(float deltaTime, double realtimeSinceStartup, int64_t frames) override;
  void _OnPause(bool isPause) override;
  void _OnDestroy() override;

  Ref<GameBattle_BattleCommonFighting> mFighting = MakeRef<GameBattle_BattleCommonFighting>();
};

// The wave battle whose fights follow the simulation's report of the heroes against the wave,
// blow by blow; a hero's skill may call the next blow early.
class GameBattle_BattleCommonRoundFighting : public EventSubscriber {
 public:
  void _OnStart();
  void _OnUpdate(float deltaTime);
  void _OnPause(bool isPause) { isApplcationPause = isPause; }
  void _OnDestroy();
  void handleEvent(const EventObject& event) override;

  static Ref<Report> CreateReport(const std::vector<int>& atk, const std::vector<int>& def);
  static std::vector<int> GetReport(const std::vector<Handle<PlayerController>>& team);
  static Handle<PlayerController> FindPlayerControllerByCID(int cid, GameBattle_DataInfo& data);
  static bool IsMyTeam(int cid, const GameBattle_DataInfo& data);
  static void SwtichPlayerState(const std::vector<Handle<PlayerController>>& team,
                                PlayerState state);
  void ClearAll();
  void StopTaskFighting();
  // The cursor to the next blow, round after round and back to the first.
  void NextReset4Index(const Report& report);

  bool isApplcationPause = false;
  std::map<int, Ref<Report>> mDicReport;
  std::map<std::string, Handle<PlayerController>> mUnitFighters;
  int mReportRoundIndex = 0;
  int mReportRoundFightIndex = 0;
  Task<> mTaskFighting;
  Task<> _enemyShowFighting;
  // The run of the report's fights that goes on; each next attack of a skill starts another.
  int mFightTurn = 0;

 private:
  // Gives each unit of the report a fighter of its kind of its own side, so that two monsters of
  // one kind take their own blows and both can fall.
  void MatchUnits(const Report& report, GameBattle_DataInfo& data);
  Handle<PlayerController> FighterOf(const Ref<CombatUnit>& unit, GameBattle_DataInfo& data) const;
  void _OnUpdate_Distance(float deltaTime);
  // Whether the blow under the cursor is the report's last, and the wave's the fight.
  bool EndsTheContact(const Report& report) const;
  void LoseTheContact();
  void RushState(std::vector<Handle<PlayerController>>& wave, GameBattle_DataInfo& data);
  void UpdateX(GameBattle_DataInfo& data, float deltaTime);
  void OnNextAttack(const EventObject& event);
  Task<> StartFightingMainProgress(Ref<Report> report);
  Task<> StartFightingSkillEventProgress(Ref<Report> report);
  Task<> StartFighting_Logic(Ref<Report> report, int round, int fight);
  // The fights from the cursor on, for as long as `turn` is the run that goes on.
  Task<> FightOn(Ref<Report> report, int turn);
  Task<> EnemyShowFighting();
  static Task<> Fly(Handle<PlayerController> player, Vec3 direction, float deltaTime);
  void DoFighting_Recevicer_Dead(const ReportRoundFight& fight, GameBattle_DataInfo& data);
  float DoFighting_Attack(const ReportRoundFight& fight, GameBattle_DataInfo& data);
  void DoFighting_Recevicer_Hit(const ReportRoundFight& fight, GameBattle_DataInfo& data);
  // The fight's blows on the wave, for the hits of the attacker's cast to show as they land.
  void SetBlowsAside(const ReportRoundFight& fight, const Handle<PlayerController>& attacker,
                     GameBattle_DataInfo& data) const;
  static void PlaySkill(const Handle<PlayerController>& attacker, GameBattle_DataInfo& data,
                        int skillId);
};

class GameBattle_BattleCommonRound : public GameBattle {
 public:
  void _OnStart() override;
  void _OnUpdate(float deltaTime, double realtimeSinceStartup, int64_t frames) override;
  void _OnLateUpdate(float deltaTime, double realtimeSinceStartup, int64_t frames) override;
  void _OnPause(bool isPause) override;
  void _OnDestroy() override;
  static int CalculateMaxTime(int level);

  Ref<GameBattle_BattleCommonRoundFighting> mFighting =
      MakeRef<GameBattle_BattleCommonRoundFighting>();
  bool mRestoreFlag = true;
};

// Marks the wave battle's scene object.
class GameBattle_BattleCommonMonoBinder : public IGameBattleMonoBinder {};

// On the battle scene's controller: a scene that no boss battle takes starts the wave battle
// with the heroes of the boss team.
class GameBattle_BattleCommonScene : public Component {
 protected:
  void Start() override;

 private:
  // The scene's state names its boss once the scene is in, which is after it starts.
  Task<> StartAfterTheBoss();

  Routines _routines;
};

}  // namespace thornvale
