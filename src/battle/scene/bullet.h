#pragma once

#include <string>

#include "battle/boss/boss_battle_util.h"
#include "core/prelude.h"
#include "engine/scene/node.h"
#include "util/tools.h"

namespace engine {
class Tween;
}

namespace thornvale {

class BattleFighter;
class McAvatar;
class SkillAnimation;
struct SkillVO;

// What a shot does where it lands: the target's reel and the spark, each after its delay, a
// shake and a sound.
struct BulletData {
  BulletData(bool isShowHitAni, float DistanceHitTime, std::string HitAnimationName,
             float DistanceHitEffTime, std::string HitAssetPath, bool isAttachToEveryOne,
             std::string HitAttachPoint);

  bool isShowHitAni = false;
  float DistanceHitTime = 0;
  std::string HitAnimationName;
  float DistanceHitEffTime = 0;
  std::string HitAssetPath;
  bool isAttachToEveryOne = false;  // Every shot strikes its first target only.
  std::string HitAttachPoint;
  bool isShake = false;
  float shakeDuation = 0;
  float shakeRangeX = 0;
  float shakeRangeY = 0;
  float shakeRangeZ = 0;
  int shakeVibrato = 0;
  std::string animcure;  // The curve template that eases the shake.
  Handle<Node> animCureObj;
  Handle<Node> shakeTransform;
  float parabolaHeight = 0;
  bool isAudio = false;
  std::string audioPath;
};

// A skill's projectile: it flies to a point of its target each frame, homing or on a parabola, and
// within reach strikes the target with the report's blow of its shooter, then goes back to the
// pool once the reel and the spark it set off have played.
class Bullet : public Component {
 public:
  static constexpr float AI_ATTACK_DISTANCE = 0.6f;

  void setTarget(bool IsParabola, Handle<Node> target, Handle<SkillAnimation> skilllAnimation,
                 Handle<BattleFighter> sourceplayer, Handle<McAvatar> targetMcavatar,
                 Ref<SkillVO> skillvo, Battle_NumAnimationType numAnimationType, float speed,
                 float parabolaAngle, BulletData bulletdata);
  // The target's reel and the spark on it, each after its delay; they belong to the target, so
  // that every shot's play to their end whatever becomes of the others.
  void PlayHitAnimation();
  void PlayHitEffect();
  void startShake(const Handle<Node>& shakeTransform);
  void ShakeComplete();

  float speed = 0;
  bool IsParabola = false;
  Handle<SkillAnimation> skilllAnimation;
  float m_distanceToTarget = 0;
  float m_parabolaAngle = 0;
  Handle<BattleFighter> sourcePlayer;
  Handle<BattleFighter> targetPlayer;
  Handle<McAvatar> targetMcavatar;
  Ref<SkillVO> skillvo;
  Battle_NumAnimationType numAnimationType = Battle_NumAnimationType::BattleHpNum_Physic;
  BulletData bulletdata{false, 0, "", 0, "", false, ""};
  bool isDeath = false;
  Ref<engine::Tween> tween;
  float height = 1;
  float gravity = -9.8f;
  std::optional<ParabolaPath> path;

 private:
  void Update() override;
  void Fly(float deltaTime);
  void LookAt(Vec3 point);
  void Hit();
  int ReportedDamage() const;
  // Common fighters fighting under a boss battle neither shake the field nor sound.
  bool QuietShooter() const;
  void CleanUp();

  Handle<Node> _target;
};

}  // namespace thornvale
