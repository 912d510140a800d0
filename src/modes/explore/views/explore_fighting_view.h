#pragma once

#include "modes/explore/streams/explore_fighting.h"
#include "ui/layer_bases.h"

namespace thornvale {

class McAvatar;
namespace tweens {
class TweenPosition;
}

// Plays a simulated exploration fight back as a short scene: a wipe, the two fighters walking to
// their marks, the report's blows one after another, the loser's fall, a second wipe. It closes
// itself once the fall has been shown, and its closing completes the fight.
class ExploreFightingView : public BaseToast {
 public:
  static constexpr char EXPLORE_FIGHT_ASSETS_PATH[] = "Prefab/Explore/ExploreFightAssets";
  static constexpr Vec2 FIGHTING_ASSETS_POINT{1000, -1};

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> Open();
  Task<> Wipe(bool showBackground);
  void CreateAssets();
  Handle<Node> CreateFighter(int characterId, const Handle<Node>& point, float turn);
  Task<> MoveToTargetPoint();
  Task<> StartOnceSelfFightingProgress();
  Task<> StartEnemyFighting();
  Task<> OnDeadOrMaxTime(bool isWin);
  Task<> PlaySkill(Handle<Node> attacker, int skillId);
  Handle<Node> FindPlayerCtrlFromCID(int cid) const;
  Handle<Node> FindSkillTarget(const Handle<Node>& attacker, int skillId) const;
  bool NextReset4Index();
  bool IsPastDeadline() const;
  static void Play(const Handle<Node>& fighter, const char* state);
  void DestroyFighters();

  Handle<Node> _bgRoot;
  Handle<tweens::TweenPosition> _mask;
  Handle<Node> _self;
  Handle<Node> _enemy;
  int _selfCid = 0;
  int _enemyCid = 0;
  bool _enemyDead = false;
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
