#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/battle_fighter.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/combat/combat_types.h"
#include "battle/common/detection_cycle.h"
#include "battle/common/fighter_buffs.h"
#include "battle/common/i_march.h"
#include "battle/player_state.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class CombatUnit;
class McAvatar;
class PlayerData;
struct Character_PropertyData;
struct SkillVO;
class Tween;

// What a fighter does within MOVE_Atk_Move, a boss battle's attack.
enum class MOVE_ATK_MOVE_STATE {
  NONE = 0,
  IDLE = 1,
  PRE_ATK_TALK = 2,
  MOVE = 3,
  ATKING_TALK = 4,
  ATTACK = 5,
  MOVE_RETURN = 6,
  AFTER_ATK_TALK = 7,
  STUNT = 8,
  STUNT_ONLY_ANIM = 9
};

// A fighter of a boss battle that replays its part of the report: the player's heroes
// ("BossSameCamp") and the boss side ("BossEnemyCamp"), whose last fighter is the boss.
class BossBattlePlayerController : public BattleFighter, public IMarch {
 public:
  using Fighters = std::vector<Handle<BossBattlePlayerController>>;
  static constexpr char kSameCamp[] = "BossSameCamp";
  static constexpr char kEnemyCamp[] = "BossEnemyCamp";
  static constexpr char kRoleFolder[] = "Prefab/Role/";
  static constexpr char kStuntFolder[] = "Prefab/TimeLinePlayablePrefab/";

  // Shows the fighter of that row at the place, under the parent.
  static Handle<BossBattlePlayerController> Instantiate(int playerID, Vec3 position,
                                                        const std::string& camp,
                                                        Handle<Node> parent);

  void SwtichPlayerState(PlayerState playerState,
                         MOVE_ATK_MOVE_STATE atkState = MOVE_ATK_MOVE_STATE::NONE, int skill = -1,
                         Fighters listBossBattlePlayerController = {});
  // The march order has a hero take up its state again; the boss side does not march.
  void SwitchMarch(MarchState marchState) override;
  // A blow of that size, or a heal when negative.
  void OnHurt(float valueNum);
  void OnHurt(float valueNum, Battle_NumAnimationType numAnimationType,
              FlyHpTextEffect flyTextEffect) override;
  // By the data's damage source: the report's entry for the attacking unit, or minus a blow
  // rolled now.
  int TakeChangeFrom(const BattleFighter& attacker, const SkillVO* skill) override;
  std::vector<Handle<McAvatar>> BuffTarget(int index) override;
  // Applies the buff for its time; a hero also tells the team's buff icons.
  void Setvalue(int buffid);
  // The looks for foes that the wave battles' fighters have; no boss battle starts them.
  void OnMapDestection();
  void OnVisionDetection();
  void OnAttackDetection() {}
  void StopMapDestection() { _mapCycle.Stop(); }
  void StopVisionDetection() { _visionCycle.Stop(); }
  void StopAttackDetection() {}
  void StopAllInvoking();
  // The boss side walks toward its boss; a hero's look calls what was asked of it.
  void PlayMapDestection();
  void PlayVisionDetection();
  // A target that has fallen or gone is let go; the boss side then stands.
  void PlayAttackDetection();
  bool IsInAttack(const BossBattlePlayerController& other) const;
  // The look of the wave battles' fighters, at the boss side: the nearest living one in sight
  // becomes the target, and within reach is faced and attacked. No boss battle looks.
  bool IsAttack();
  // A hero's look; with no one left to walk to, it stops looking and stands.
  void GoMove();
  // The boss side marches on toward the heroes and strikes the first within its reach.
  void OnMoveUpdate();
  // With no boss side left, the hurt heroes heal a fifth of their most.
  void Add();
  // The body fades out at half its opacity a second, for at most that long.
  Task<> ChangeFormTime(float _timeCout);
  // A hero's share of the boss's sweeping blow: the bars go, one of the boss's sweeps plays and,
  // once it has, the battle shows its result.
  void OnStuntTimeLine(const Fighters& list);
  // Takes the points off, fractions kept; a hero tells the team's bars, a monster moves its own.
  void ChangeHp(float valueNum, bool isSwitchState);
  // A fighter that the report leaves fallen, though a skipped replay never struck it down: its
  // bars read empty, with no number flying.
  void EmptyHp();
  Handle<BossBattlePlayerController> GetTargetBossController() const {
    return m_targetBossController;
  }
  // Also runs or stills the figure's animator.
  void SetPlaying(bool isPlaying);
  // A fighter whose big skill was cut short may strike with it again.
  void Interrupped();
  // A hero that reeled while walking walks on; the boss side takes up its state again.
  void OnAnimationEvent(AnimationEventState complete);
  void onfinish() override;
  // The shouts of the attack to come, kept for the skill's speech bubbles.
  void SetShoutingInfo(std::vector<bool> atkShoutingInfo,
                       std::map<int, std::vector<bool>> hitShoutingInfos);
  // The shout of the fighter's row for an attacker or a defender at that moment of the fight; no
  // battle asks for it.
  std::string GetShouting(bool isAtk, TalkType _talkType);
  // How long an attack with that skill takes to play.
  static float AttackSeconds(int skillId);
  // Lets the fighter finish falling once the attack that is under way has struck.
  void AddDeathCallback(Callback<> callback) { _deathCallbacks.push_back(std::move(callback)); }
  bool IsAttacking() const { return _attacking; }
  // Whom an attack with that skill strikes when the replay names nobody.
  Fighters UsualTargets(int skillId);
  bool IsSameCamp() const override { return m_camp == kSameCamp; }
  bool IsLive() const;
  // Where the fighter stands between its attacks.
  void InitTransformInfo() { _home = GetNode()->Position(); }
  Vec3 WorldToUI(Vec3 wordpos) const;

  Handle<BossBattlePlayerController> m_targetBossController;
  Handle<BossBattlePlayerController> m_moveToBossController;
  Callback<> m_vision;
  Fighters m_controllersForVision;
  bool m_isPlaying = true;
  Ref<PlayerData> play;  // The numbers the fighter came with, of which buffs take their shares.
  FighterBuffs buffs;
  int CurSkillid = 0;
  Ref<CombatUnit> m_combatUnit;
  int m_playerIndex = 0;

 protected:
  void OnDestroy() override;

 private:
  // Tells the bars that follow this fighter that its points changed.
  void TellTheBarsOfTheHp();
  void Attack(int skillId, const Fighters& targets);
  // The big skill, at the given targets or, without any, at the side's usual one.
  void OnSkill(const Fighters& targets);
  void EnterAttackStep(MOVE_ATK_MOVE_STATE atkState, int skill, const Fighters& targets);
  void PlayState(const char* state);
  Task<> Remove(float num, int ProID, float time);
  Fighters OwnSide() const;
  Fighters OtherSide() const;
  Task<> SimpleAttack(Fighters targets, bool heals);
  void Strike(const Fighters& targets);
  void TakeHitFrom(const std::string& attackerSid);
  void OnDead();
  void FinalDeath();
  void StopRoutines();
  void RunDeathCallbacks();
  void PlayWin();
  Task<> Flash();
  Task<> EndStunt(Handle<Node> stunt, float seconds);
  // Every fighter of the battle, the heroes first.
  Fighters AllFighters() const;

  DetectionCycle _mapCycle;
  DetectionCycle _visionCycle;
  Ref<Character_PropertyData> cfgData;
  std::vector<bool> _atkShoutingInfo;
  std::map<int, std::vector<bool>> _hitShoutingInfos;
  std::vector<Callback<>> _deathCallbacks;
  std::vector<Handle<Node>> dropHpList;
  Vec3 _home{0};
  bool _attacking = false;
  Ref<Tween> _bob;
  Routines _routines;
};

}  // namespace thornvale
