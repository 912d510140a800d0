#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_fighter.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/common/detection_cycle.h"
#include "battle/common/fighter_buffs.h"
#include "battle/common/i_march.h"
#include "battle/player_state.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class GameBattle_DataInfo;
class McAvatar;
class PlayerData;
struct SkillVO;
struct Skill_unitskillresult;

// A fighter of the wave battles and the expeditions' fights: its live numbers, its figure, its
// side and its state. The two sides, SameCamp and EnemyCamp, say what each state does.
class PlayerController : public BattleFighter {
 public:
  using Fighters = std::vector<Handle<PlayerController>>;
  static constexpr char kSameCamp[] = "SAMECAMP";
  static constexpr char kEnemyCamp[] = "ENEMYCAMP";
  static constexpr char kRoleFolder[] = "Prefab/Role/";

  PlayerController() { m_camp = kSameCamp; }

  // A fighter of that row at the place; none for an id without a row or a figure.
  static Handle<PlayerController> Instantiate(int playerID, Vec3 position, const std::string& camp);
  // Whom a skill of the wave battle strikes or helps, by the row's camp and type.
  static Fighters TargetPlayers(const Skill_unitskillresult& row, GameBattle_DataInfo& dataInfo);
  // How long an attack with that skill takes: its timeline, else the figure's attack.
  static float AttackSeconds(int skillId);

  virtual void SwtichPlayerState(PlayerState playerState);
  virtual void ChangeHp(float valueNum, bool isSwitchState) = 0;
  void OnHurt(float valueNum, Battle_NumAnimationType numAnimationType,
              FlyHpTextEffect flyhptext) override;
  virtual void OnAnimationEvent(AnimationEventState complete) = 0;
  // Plays the skill's timeline at the targets, unless the fighter has fallen; a skill without one
  // is a swing of the figure for as long as an attack takes.
  void PlaySkill(const Ref<SkillVO>& skillVo, const Fighters& m_targets);
  void onfinish() override;
  // The report's change of hit points from that attacker, set aside as its cast starts for the
  // cast's hit to show; the wave battle itself takes the points off.
  void AwaitBlow(const Handle<BattleFighter>& attacker, int change);
  // The blow of that attacker that no hit of its cast has shown, if any; it is then forgotten.
  std::optional<int> TakeUnshownBlow(const Handle<BattleFighter>& attacker);
  // Only the blow that the report set aside: a cast that the report did not strike with, as a
  // monster's swing between the report's fights, shows none.
  int TakeChangeFrom(const BattleFighter& attacker, const SkillVO* skill) override;
  bool IsStruckBy(const BattleFighter& attacker) const override;
  // The looks for foes, each repeated at its own pace from one period on; a look already under
  // way is not started twice. The battles start none of them.
  void OnMapDestection();
  void OnVisionDetection();
  void OnAttackDetection() {}
  void StopMapDestection() { _mapCycle.Stop(); }
  void StopVisionDetection() { _visionCycle.Stop(); }
  void StopAttackDetection() {}
  void StopAllInvoking();
  virtual void PlayMapDestection() {}
  virtual void PlayVisionDetection() {}
  // A target that has fallen or gone is let go.
  virtual void PlayAttackDetection();
  bool IsPlaying() const { return m_isPlaying; }
  // Also runs or stills the figure's animator.
  void IsPlaying(bool isPlaying);
  void SetPlaying(bool isPlaying);
  bool IsInAttack(const PlayerController& playerController) const;
  // The nearest living foe within its look becomes its target; when that one is within reach it
  // faces it, stops looking and attacks.
  bool IsAttack();
  // The living foes within its look.
  Fighters SelectedControllersInAttack() const;
  // A fighter whose big skill was cut short may strike with it again.
  void Interrupped();
  // Bars stay as they are; the skills' show and hide events ask it all the same.
  void isShowPeoHp(bool isShow) const {}
  void InitPos(Vec3 _bornpos, Vec3 _otherbuildpos) {
    m_bornPos = _bornpos;
    m_otherBuildPos = _otherbuildpos;
  }
  virtual void OnNavigationRequestSucceeded() {}
  virtual void OnNavigationRequestFailed() {}
  // Rolls slot `index` of the last skill's buffs and buffs those it reaches; their figures.
  std::vector<Handle<McAvatar>> BuffTarget(int index) override;
  // Applies the buff for its time.
  virtual void Setvalue(int buffid);
  bool IsSameCamp() const override { return m_camp == kSameCamp; }
  // The avatar goes after that many seconds.
  void WaitDestroy(float time) { _routines.Start(DestroyLater(time)); }

  Handle<PlayerController> m_targetController;
  Handle<PlayerController> m_moveToController;
  bool m_isPlaying = true;
  Vec3 m_bornPos{0};
  Vec3 m_otherBuildPos{0};
  int m_index = 0;
  int m_logo = 0;
  std::deque<int> que;
  int Skillids[3] = {0, 0, 0};
  int count = 0;
  int CurSkillid = 0;
  Ref<PlayerData> play;  // The numbers the fighter came with.
  bool IsFlyDeath = false;

 protected:
  virtual void SetData();
  void OnDestroy() override;
  // What both sides do on entering an attack, a skill, a fall or a hit; false for the states that
  // each side enters its own way.
  bool EnterSharedState(PlayerState state);
  virtual void Attack() = 0;
  // The fighter's big skill at the side's usual foe.
  virtual void OnSkill() = 0;
  virtual void OnDead() = 0;
  // What a hit does of its own in a fight that the battle marks as a boss's, where no report
  // takes the points off; false when the hit is to show nothing more.
  virtual bool StruckInBossFight(GameBattle_DataInfo& data, float valueNum) { return true; }
  static void StunTheSquad(const Fighters& squad);
  void PlayAnimation(const std::string& state);
  // The next slot of the attack rotation, 2, 1, 0, 0, 1, 0, 0, 2 and again.
  Ref<Skill_unitskillresult> NextAttackRow();
  Task<> DestroyLater(float time);
  // The buff's value goes after its time.
  Task<> Remove(float num, int ProID, float time);
  // The fighters of its own side and of the other, as buffs reach them.
  Fighters OwnSide() const;
  Fighters OtherSide() const;

  Task<> Flash();
  Task<> Swing(float seconds);

  FighterBuffs buffs;
  Fighters m_controllersForMap;
  Fighters m_controllersForVision;
  std::vector<Handle<Node>> dropHpList;
  Routines _routines;

 private:
  void Bind(const std::string& camp, int playerID, Ref<PlayerData> stats);
  DetectionCycle _mapCycle;
  DetectionCycle _visionCycle;
  std::optional<int> TakeBlowOf(const BattleFighter& attacker);

  std::vector<std::pair<Handle<BattleFighter>, int>> _awaitedBlows;
};

// The player's heroes: they walk while the field scrolls and run off when they fall; the last
// to fall loses the battle.
class SameCamp : public PlayerController, public IMarch {
 public:
  void SwtichPlayerState(PlayerState playerState) override;
  // The march order has the hero take up its state again.
  void SwitchMarch(MarchState marchState) override { SwtichPlayerState(State); }
  // Also tells the team's buff icons.
  void Setvalue(int buffid) override;
  void ChangeHp(float valueNum, bool isSwitchState) override;
  void OnAnimationEvent(AnimationEventState complete) override;
  // Its look calls what the team asked of it, if anything.
  void PlayVisionDetection() override;
  void PlayAttackDetection() override;
  // As IsAttack; with no one left to walk to, it stops looking and stands.
  void GoMove();

  Callback<> m_vision;

 protected:
  void SetData() override;
  void Attack() override;
  // At the battle's boss, when there is one.
  void OnSkill() override;
  void OnDead() override;
  bool StruckInBossFight(GameBattle_DataInfo& data, float valueNum) override;

 private:
  void Celebrate();
};

// The monsters of the waves: they fall where they stand and go back to the pool.
class EnemyCamp : public PlayerController {
 public:
  static constexpr char kDeathEffect[] = "Prefab/Effect/guaiwusiwang";

  void SwtichPlayerState(PlayerState playerState) override;
  void ChangeHp(float valueNum, bool isSwitchState) override;
  void OnAnimationEvent(AnimationEventState complete) override;
  // Walks toward the nearest living hero on the field.
  void PlayMapDestection() override;
  // Marches on toward the heroes, and strikes once one is within its reach.
  void OnMoveUpdate();
  // The body fades out at half its opacity a second, for at most that long; no battle asks it.
  Task<> ChangeFormTime(float _timeCout);
  // With no wave left, the hurt heroes heal a fifth of their most; no battle asks it.
  void Add();

  bool iskill = false;

 protected:
  void SetData() override;
  void Attack() override;
  // At the first hero.
  void OnSkill() override;
  void OnDead() override;
  bool StruckInBossFight(GameBattle_DataInfo& data, float valueNum) override;
  void OnDestroy() override;
};

}  // namespace thornvale
