/*
 * Flies a skill's shot to its target and plays out the landing. A launch through setTarget fills
 * in the whole flight, and Update then moves the shot each frame until it comes within reach or
 * the target is gone. Hit deals the blow once, hides the shot's children and sets off reel, spark,
 * shake and sound from the same BulletData. CleanUp ends both ways out, at once for a lost target
 * and after a delay for a landed shot. The isDeath flag separates the two phases: while it is set,
 * Update does nothing.
 */
#include "battle/scene/bullet.h"

#include <cmath>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_event_support.h"
#include "characters/mc_avatar.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/delayed_calls.h"
#include "heroes/player_data.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/sound/audio_player.h"
#include "services/sound/sound_service_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kParabolaPace = 0.1f;  // Of the path's time for each unit of speed.
// Seconds added to the longer landing delay, so that CleanUp comes after both the reel and the
// spark have been started.
constexpr float kCleanUpMargin = 0.1f;
constexpr float kEffectSeconds = 2;
constexpr int kFigureDamage = 20;  // What a figure without a fighter shows for a shot.
constexpr char kAudioFolder[] = "Assets/_Resources/Audio/";
const Vec3 kNumberLift{0, 1, 0};

}  // namespace

BulletData::BulletData(bool isShowHitAni, float DistanceHitTime, std::string HitAnimationName,
                       float DistanceHitEffTime, std::string HitAssetPath, bool isAttachToEveryOne,
                       std::string HitAttachPoint)
    : isShowHitAni(isShowHitAni),
      DistanceHitTime(DistanceHitTime),
      HitAnimationName(std::move(HitAnimationName)),
      DistanceHitEffTime(DistanceHitEffTime),
      HitAssetPath(std::move(HitAssetPath)),
      isAttachToEveryOne(isAttachToEveryOne),
      HitAttachPoint(std::move(HitAttachPoint)) {}

// Must run before each flight, since it clears isDeath and replaces everything that the last
// flight left behind. An empty target is accepted: the path then starts and ends at the shot
// itself, and the next Update cleans up.
void Bullet::setTarget(bool isParabola, Handle<Node> target, Handle<SkillAnimation> animation,
                       Handle<BattleFighter> sourceplayer, Handle<McAvatar> targetAvatar,
                       Ref<SkillVO> skill, Battle_NumAnimationType numberStyle, float flightSpeed,
                       float parabolaAngle, BulletData data) {
  isDeath = false;
  IsParabola = isParabola;
  _target = std::move(target);
  skilllAnimation = std::move(animation);
  sourcePlayer = std::move(sourceplayer);
  targetMcavatar = std::move(targetAvatar);
  // Stays empty for an avatar without a fighter, and Hit then shows a fixed number instead of
  // dealing a blow.
  targetPlayer = skill_events::FighterOf(targetMcavatar);
  skillvo = std::move(skill);
  numAnimationType = numberStyle;
  speed = flightSpeed;
  m_parabolaAngle = parabolaAngle;
  bulletdata = std::move(data);
  // Overrides the member's default of 1, so a BulletData whose parabolaHeight was never set gives
  // a height of 0.
  height = bulletdata.parabolaHeight;
  const Handle<Node> node = GetNode();
  node->SetActive(true);
  // The end point is the target's position at launch. The path does not follow a target that moves
  // later, while the homing branch of Fly reads the position anew each frame.
  path.emplace(node->Position(), _target ? _target->Position() : node->Position(), height, gravity);
  path->isClampStartEnd = true;
  LookAt(path->GetPosition(Clock::DeltaTime()));
}

void Bullet::Update() {
  if (isDeath) return;
  if (!_target) {
    isDeath = true;
    return CleanUp();
  }
  Fly(Clock::DeltaTime());
}

void Bullet::Fly(float deltaTime) {
  const Handle<Node> node = GetNode();
  // Measured before this frame's move, so the test at the end of Fly judges where the shot stood
  // when the frame began.
  m_distanceToTarget = glm::distance(node->Position(), _target->Position());
  if (IsParabola && path) {
    // Speed scales the path's clock, not a distance: at speed 10 the path runs in real time, at
    // speed 20 twice as fast.
    path->SetTime(path->time() + deltaTime * speed * kParabolaPace);
    node->SetPosition(path->position());
    LookAt(path->GetPosition(path->time() + deltaTime));
  } else {
    LookAt(_target->Position());
    const Vec3 toward = _target->Position() - node->Position();
    const float length = glm::length(toward);
    // A shot exactly on its target has no direction, and the check avoids dividing by zero.
    if (length > 0) node->SetPosition(node->Position() + toward / length * speed * deltaTime);
  }
  if (m_distanceToTarget < AI_ATTACK_DISTANCE) Hit();
}

// A flat shot turns in the picture's plane to face where it goes.
void Bullet::LookAt(Vec3 point) {
  const Handle<Node> node = GetNode();
  const Vec3 way = point - node->Position();
  // With no way to go in the plane the last angle stays. Otherwise a way of (1, 1) turns the shot
  // to 45 degrees and (-1, 0) to 180.
  if (way.x == 0 && way.y == 0) return;
  node->SetAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
}

// Needs a targetPlayer, which Hit checks first. The change is negated, so a change of -120 is
// returned as a damage of 120; without a shooter the result is 0.
int Bullet::ReportedDamage() const {
  if (!sourcePlayer) return 0;
  const int damage = -targetPlayer->TakeChangeFrom(*sourcePlayer, skillvo.get());
  if (targetPlayer->m_playerData &&
      targetPlayer->m_playerData->GetDamgeSource() == DamgeSource::Realtime) {
    Log::Debug(Format("==Realtime==={0}", damage));
  } else {
    Log::Debug(Format("{0}==Report==={1}", sourcePlayer->Cid, damage));
  }
  return damage;
}

void Bullet::Hit() {
  // Set first, so that Update neither moves the shot nor strikes again while it waits for CleanUp.
  isDeath = true;
  if (targetPlayer) {
    // A wave's fighter shows only a blow that the report struck it with.
    if (!sourcePlayer || targetPlayer->IsStruckBy(*sourcePlayer))
      targetPlayer->OnHurt(static_cast<float>(std::abs(ReportedDamage())), numAnimationType,
                           FlyHpTextEffect::NONE);
  } else if (targetMcavatar) {
    const Handle<Node> figure = targetMcavatar->GetNode();
    BossBattleUtil::HpAnim(kFigureDamage, figure,
                           UIUtil::WorldToUI(figure->Position() + kNumberLift), numAnimationType,
                           FlyHpTextEffect::NONE);
  }
  // The shot is spent: out of sight until its reel and spark have played.
  for (const Handle<Node>& child : GetNode()->Children()) child->SetActive(false);
  // With delays of 0.3 and 0.5 seconds, CleanUp runs after 0.6. Both delays count here even when
  // the reel is not shown.
  tween = DelayedCall(
      std::max(bulletdata.DistanceHitTime, bulletdata.DistanceHitEffTime) + kCleanUpMargin,
      {this, &Bullet::CleanUp});
  if (bulletdata.isShowHitAni) PlayHitAnimation();
  PlayHitEffect();
  // Only shake and sound are held back; the blow, reel and spark have already been dealt with
  // above.
  if (QuietShooter()) return;
  if (bulletdata.isShake) startShake(bulletdata.shakeTransform);
  // The skills' authoring scene plays its sounds through its own player.
  if (bulletdata.isAudio && !AudioUtil::IsEditorAudio()) {
    // Sound names are relative to the audio folder: "Assets/_Resources/Audio/hit" becomes "hit". A
    // path that is empty after this plays nothing.
    bulletdata.audioPath = Replace(bulletdata.audioPath, kAudioFolder, "");
    if (!bulletdata.audioPath.empty()) PlaySound(bulletdata.audioPath);
  }
}

bool Bullet::QuietShooter() const {
  const auto controller = GameBattleControllor::INSTANCE();
  if (!controller || !controller->mDataInfo || !controller->mDataInfo->IsHaveBossBattle)
    return false;
  const auto shooter = sourcePlayer ? sourcePlayer->m_mcAvatar : nullptr;
  return shooter && (shooter->campType == "SAMECAMP" || shooter->campType == "ENEMYCAMP");
}

// Runs on the target's avatar with copies of the avatar and state name, so the delayed call reads
// nothing from the shot.
void Bullet::PlayHitAnimation() {
  const Handle<McAvatar> avatar = targetMcavatar;
  if (!avatar || bulletdata.HitAnimationName.empty()) return;
  const std::string state = bulletdata.HitAnimationName;
  Invoke(*avatar, {avatar.get(), [avatar, state] { avatar->playAnimationOfAnimator(state, true); }},
         bulletdata.DistanceHitTime);
}

void Bullet::PlayHitEffect() {
  const Handle<McAvatar> avatar = targetMcavatar;
  if (!avatar || bulletdata.HitAssetPath.empty()) return;
  const std::string effect = bulletdata.HitAssetPath;
  const std::string point = bulletdata.HitAttachPoint;
  Invoke(*avatar,
         {avatar.get(),
          [avatar, effect, point] {
            const Handle<Node> spark = skill_events::ShowTimedEffect(effect, kEffectSeconds);
            SkillTools::setLayer(spark, spark ? spark->layer : 0, true);
            skill_events::BindTo(spark, avatar, point);
          }},
         bulletdata.DistanceHitEffTime);
}

void Bullet::startShake(const Handle<Node>& shakeTransform) {
  if (!shakeTransform) return;
  const Vec3 strength{bulletdata.shakeRangeX, bulletdata.shakeRangeY, bulletdata.shakeRangeZ};
  const auto shake =
      TweenShakePosition(shakeTransform, strength, bulletdata.shakeDuation, bulletdata.shakeVibrato)
          ->SetTarget(shakeTransform);
  skill_events::EaseBy(shake, bulletdata.animcure);
  shake->OnComplete({this, &Bullet::ShakeComplete});
}

void Bullet::ShakeComplete() {
  if (bulletdata.animCureObj) bulletdata.animCureObj->Destroy();
}

void Bullet::CleanUp() {
  // Undoes the hiding in Hit before the node is handed back, because setTarget activates only the
  // node itself and a reused shot would otherwise fly unseen.
  for (const Handle<Node>& child : GetNode()->Children()) child->SetActive(true);
  if (const auto entity = GetNode()->Get<Entity>()) {
    GameApp::Resolve<IEntityService>()->HideEntity(entity);
  } else {
    GetNode()->Destroy();
  }
}

}  // namespace thornvale
