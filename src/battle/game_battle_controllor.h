#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BattleStateParam;
class GameBattleBoss_DataInfo;
class GameBattleManager;
class GameBattle_DataInfo;

// On the battle scene's root: hands the frame to the battles of the scene, hosts their timed
// routines and is their way in.
class GameBattleControllor : public Component {
 public:
  // The live one, if any.
  static Handle<GameBattleControllor> INSTANCE();

  // Creates what is absent of the battle data and the manager.
  void Initialized();
  // The wave battle's root, under which the battle places its fighters and marks.
  Handle<Node> Transform();
  // Begins the boss battle that the parameter names.
  void BossBegin(Ref<BattleStateParam> param);
  // Calls the action after that many seconds of game time.
  void WaitTimeTask(float seconds, Callback<> action);
  // Runs a routine of a battle, which stops with the others.
  Task<> StartRoutine(Task<> routine) { return _routines.Start(std::move(routine)); }
  // Stops every routine and pending call of the battles.
  void StopAllRoutines() { _routines.StopAll(); }
  void DestroyHp() {}
  // The wave battle's rush through one wave, or the setting's number of waves at once.
  void SprintOneTime();
  void SprintXXXTime();
  // Rushes through every wave of the level.
  void GoBoss();
  // Ends what runs and starts that level afresh.
  void SkipToLevel(int level, bool isCreateEnemys);
  // One second of game time later, CC_Roll_Finish.
  void RoolFinish();
  void Begin();

  Ref<GameBattle_DataInfo> mDataInfo;
  Ref<GameBattleBoss_DataInfo> mBossDataInfo;
  Ref<GameBattleManager> mBattleManager;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Task<> WaitTime(float seconds, Callback<> action);

  Routines _routines;
};

}  // namespace thornvale
