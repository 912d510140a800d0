#pragma once

#include "battle/boss/boss_battle_player_controller.h"
#include "modes/explore/streams/explore_fighting.h"
#include "ui/layer_bases.h"

namespace thornvale {

namespace tweens {
class TweenPosition;
}

// Plays a simulated exploration fight back as a short scene: a wipe, the two fighters walking to
// their marks, the report's skills played one after another as the battle plays them, the loser's
// fall, a second wipe. It closes itself once the fall has been shown, and its closing completes
// the fight.
class ExploreFightingView : public BaseToast {
 public:
  static constexpr char EXPLORE_FIGHT_ASSETS_PATH[] = "Prefab/Explore/ExploreFightAssets";
  static constexpr Vec2 FIGHTING_ASSETS_POINT{1000, -1};

 protected:
  void InitUI() override;
  void SetRootParent() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> Open();
  void FitPlanksToTheScreen();
  Task<> Wipe(Callback<> behindThePlanks);
  using Fighter = Handle<BossBattlePlayerController>;

  void CreateAssets();
  void CreateSolders();
  void CreateEnemy();
  Fighter CreateFighter(int characterId, const Handle<Node>& point, const char* camp, float turn);
  Task<> MoveToTargetPoint();
  Task<> StartOnceSelfFightingProgress();
  Task<> StartEnemyFighting();
  Task<> OnDeadOrMaxTime(bool isWin);
  Task<> PlaySkill(Fighter atkCtrl, int skillID);
  Fighter FindPlayerCtrlFromCID(int cid) const;
  BossBattlePlayerController::Fighters FindSkillTargets(const Fighter& atkCtrl, int skillID) const;
  bool IsSelfTeam(int cid) const { return _self && _self->Cid == cid; }
  bool NextReset4Index();
  bool IsPastDeadline() const;
  void SwitchPlayerState(const BossBattlePlayerController::Fighters& team, PlayerState state);
  static void SwitchPlayerState(const Fighter& playerController, PlayerState state);
  static void Play(const Fighter& fighter, const char* state);
  void DestroyFighters();

  Handle<Node> _bgRoot;
  Handle<tweens::TweenPosition> _mask;
  Fighter _self;
  Fighter _enemy;
  int _reportRoundIndex = 0;
  int _reportRoundFightIndex = 0;
  ExploreFightingViewArg _arg;
  bool _startEnemyFighting = false;
  double _forceOverTime = 0;
  Handle<Node> _graveGo;
  Handle<Node> _selfPoint;
  Handle<Node> _enemyPoint;
  Handle<Node> _selfTargetPoint;
  Handle<Node> _enemyTargetPoint;
  Handle<Node> _assets;
};

}  // namespace thornvale
