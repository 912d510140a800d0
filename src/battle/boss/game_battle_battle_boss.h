#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/game_battle.h"

namespace thornvale {

class BattleStateParam;
class BossBattlePlayerController;
class CombatUnit;
class GameBattleBoss_DataInfo;
class GameBattleControllor;
class Report;
class ReportRound;
class ReportRoundFight;

// Marks the boss battle's scene object.
class GameBattle_BattleBossMonoBinder : public IGameBattleMonoBinder {};

// A boss battle: it replays the report that was sent for its level, fight by fight, with animated
// fighters, and then settles the win and goes on to the next level, or shows the result.
class GameBattle_BattleBoss : public GameBattle {
 public:
  void _OnStart() override;
  void handleEvent(const EventObject& event) override;

  // The sum of the damages of the report's last fight.
  int GetLastRoundBossDamage() const;
  void ShowResultViewProxy(float delayTime);
  bool iscanNextLevel() const;
  int GetLiveNum(const CombatUnit& atkUnit) const;
  bool CanNext();
  const Ref<Report>& GetReport() const { return report; }

 private:
  void InitBattleBoss();
  void InitBossDataInfo();
  Ref<Report> ReportOfLevel() const;
  static void ShowBackground(const std::string& path);
  void StartFrameCartoon();
  void StartZhuangBi();
  void CreateModel();
  static Handle<BossBattlePlayerController> Stand(const Ref<CombatUnit>& unit, Vec3 position,
                                                  Vec3 scale, Vec3 rotation, const char* camp);
  void CreateOursModel();
  void CreateOtherTeamModel();
  void MoveToTargetPos();
  void StartBattle();
  void ReadyBattleLoop();
  void StartBattleLoop();
  void NextBattleLoop();
  void StartBattleFight(const ReportRoundFight& fight);
  void RecordBlows(const ReportRoundFight& fight);
  void UseSkillToAttack();
  void skillEnd(Handle<BossBattlePlayerController> attacker, bool last);
  void DelayToDo(Callback<> action, float seconds);
  void ShowSimWin();
  void ShowSimLose();
  void Fall(const Handle<BossBattlePlayerController>& fighter);
  void ShowResultView(float delayTime);
  void OnSettled();
  void OnSettlementRefused();
  void nextLevelBattleHandler();
  void OneWaitBeforeTheNextLevelOver();
  void EnterNextBattle();
  void OnBossEndClearEvent();
  Handle<BossBattlePlayerController> FighterOf(const Ref<CombatUnit>& unit) const;
  static Handle<GameBattleControllor> Controller();
  static Ref<GameBattleBoss_DataInfo> Data();

  std::map<std::string, Handle<BossBattlePlayerController>> id2pc;
  Ref<Report> report;
  std::vector<Ref<CombatUnit>> MyTeam;
  std::vector<Ref<CombatUnit>> OtherTeam;
  bool HadResult = false;
  int roundCount = 0;
  int fightCount = 0;
  std::vector<Ref<ReportRound>> rounds;
  std::vector<Ref<ReportRoundFight>> fights;
  bool isLastFight = false;
  bool skipFlag = false;
  bool battleEndFlag = false;
  Handle<BossBattlePlayerController> atkPlayerController;
  std::vector<Handle<BossBattlePlayerController>> hitPlayerControllers;
  std::vector<bool> AtkerShoutings;
  int currentSkill = 0;
  bool canNext = false;
  // The pause before the next level and the banner that names it, each of which it waits out.
  int waitsBeforeNextLevel = 0;
  std::set<std::string> eventToNextSet;
  std::map<int, std::vector<bool>> dicHitShoutings;  // Never filled: targets do not shout here.
};

}  // namespace thornvale
