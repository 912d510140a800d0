// The handlers that move the fighters of a skill: runs in and back, jumps, turns and swells,
// bullets, the states their animators play and their speeds, and the call for the next attack.
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/bullet.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/delayed_calls.h"
#include "heroes/player_data.h"

namespace thornvale {
namespace {

using namespace skill_events;

constexpr char kIdleState[] = "IdleState";
constexpr char kHitState[] = "HitState";
constexpr char kAttackState[] = "AttackState";
// Longest random wait, in seconds, added before a target's recovery when a turn or swelling hits
// several targets at once.
constexpr float kMostExtraRecovery = 1.5f;
constexpr int kBackRow = 2;

// Parameter 1 of a jump is parsed by these names. UP moves along y and LEFT along x; which way
// along x is settled in JumpEventHandler by who jumps, not by the name.
ENGINE_ENUM(MoveDirectType, UP = 0, LEFT = 1);

// A null avatar gives the origin instead of failing, so a result of (0, 0, 0) does not tell a
// missing fighter from one standing there.
Vec3 PositionOf(const Handle<McAvatar>& avatar) {
  return avatar ? avatar->GetNode()->Position() : Vec3(0, 0, 0);
}

// "MoveAttackEvent": to the first target, a blow, and back where it stood.
class MoveAttackEventHandler : public SkillTimeLineEventHandler {
 public:
  MoveAttackEventHandler() : SkillTimeLineEventHandler({0}) {}
  // The three phases are chained, not scheduled together: the end of the run plays the state and
  // starts the wait, and the end of the wait starts the way back. With times 0.3, 0.5 and 0.2 the
  // caster turns for home at 0.8 and is there at 1.0. The source handle and the values read here
  // are captured by copy, because the lambdas run long after this call has returned.
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    if (!source || targets.empty() || !targets.front()) return;
    const std::string animationName = getParamAsString(event, 0);
    const float forwardTime = getParamAsFloat(event, 1);
    const float attackTime = getParamAsFloat(event, 2);
    const float backTime = getParamAsFloat(event, 3);
    // Read before the run begins, as the position changes from then on. The way back thus ends
    // where this event found the caster, which need not be the InitPos that AttackBackMoveEvent
    // returns to.
    const Vec3 avatarInitPos = PositionOf(source);
    const Handle<McAvatar> target = targets.front();
    // Two units from the target along its own forward direction. The point is worked out once, so
    // the run does not follow a target that moves meanwhile.
    const Vec3 stop = PositionOf(target) + 2.f * Forward(target);
    TweenMove(source->GetNode(), stop, forwardTime)
        ->OnComplete({source.get(), [source, animationName, attackTime, backTime, avatarInitPos] {
                        PlayState(source, animationName);
                        Invoke(*source,
                               {source.get(),
                                [source, avatarInitPos, backTime] {
                                  TweenMove(source->GetNode(), avatarInitPos, backTime);
                                }},
                               attackTime);
                      }});
  }
};

// "AttackFrontMoveEvent": in front of the targets, that far from their middle.
class AttackFrontMoveEventHandler : public SkillTimeLineEventHandler {
 public:
  AttackFrontMoveEventHandler() : SkillTimeLineEventHandler({0, 3}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    if (!source || targets.empty()) return;
    const std::string animationName = getParamAsString(event, 0);
    const float forwardTime = getParamAsFloat(event, 1);
    const float distanceBoss = getParamAsFloat(event, 2);
    const Vec3 centre = Centre(targets);
    const Vec3 avatarInitPos = PositionOf(source);
    const float distance = glm::length(avatarInitPos - centre);
    // The x part of the unit vector from the centre to the caster, so the caster stops on the side
    // it comes from. The check avoids a division by zero when it already stands on the centre; dx
    // is then 0 and the stop is the centre itself.
    const float dx = distance <= 1e-5f ? 0 : (avatarInitPos.x - centre.x) / distance;
    // Only x is offset, while y and z are taken from the centre. With the caster at (-6, 0, 0),
    // the centre at (2, 6, 0) and a distanceBoss of 3, the length is 10, dx is -0.8 and the caster
    // stops at (-0.4, 6, 0).
    const Vec3 stop{centre.x + dx * distanceBoss, centre.y, centre.z};
    const auto move =
        TweenMove(source->GetNode(), stop, forwardTime)->SetDelay(getParamAsFloat(event, 4));
    EaseBy(move, getParamAsString(event, 3));
    // The state starts at once, even when parameter 4 holds back the run itself.
    PlayState(source, animationName);
  }

  // Needs at least one target, since front() on an empty list is undefined; executeEvent returns
  // early in that case. A lone target is answered directly, so the division below has a size of
  // two or more.
  static Vec3 Centre(const Avatars& targets) {
    if (targets.size() < 2) return PositionOf(targets.front());
    Vec3 sum{0, 0, 0};
    for (const auto& target : targets) sum += PositionOf(target);
    return sum / static_cast<float>(targets.size());
  }
};

// "AttackBackMoveEvent": back to where the caster stood before its skill, turning if asked.
class AttackBackMoveEventHandler : public SkillTimeLineEventHandler {
 public:
  AttackBackMoveEventHandler() : SkillTimeLineEventHandler({0, 2}) {}
  // With a turn the phases follow one another: turn about, run home, turn back. For turn times of
  // 0.1 and 0.2 and a backTime of 0.4, the run lasts from 0.1 to 0.5 and the second turn ends at
  // 0.7.
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    if (!source) return;
    const std::string animationName = getParamAsString(event, 0);
    const float backTime = getParamAsFloat(event, 1);
    const bool isturn = getParamAsBoolean(event, 3);
    // Both times stay 0 without a turn. This matters for the first, which is also the delay of the
    // run: the caster then leaves at once.
    const float turnTime1 = isturn ? getParamAsFloat(event, 4) : 0;
    const float turnTime2 = isturn ? getParamAsFloat(event, 5) : 0;
    const Handle<Node> node = source->GetNode();
    // Half a turn about y, added to the angles the node has now. The turn back aims at
    // InitRotation instead, so leftovers of earlier turns do not add up.
    if (isturn) TweenRotateShortest(node, node->LocalAngles() + Vec3(0, 180, 0), turnTime1);
    const auto back = TweenMove(node, source->InitPos(), backTime)->SetDelay(turnTime1);
    EaseBy(back, getParamAsString(event, 2));
    // The text "None" keeps whatever state is playing. Another name is played right away, so it
    // already covers the first turn and not just the run.
    if (animationName != "None") PlayState(source, animationName);
    back->OnComplete({source.get(), [source, isturn, turnTime2] {
                        if (isturn)
                          TweenRotateShortest(source->GetNode(), source->InitRotation(), turnTime2);
                        // Idle begins on arrival, together with the turn back. It is left out when
                        // the boss battle's skip flag is set, which is looked up at that moment
                        // and not when the event started.
                        if (!SkipsToTheEnd()) PlayState(source, kIdleState);
                      }});
  }

  // Without boss data the answer is false, so the caster still goes to idle outside a boss battle.
  static bool SkipsToTheEnd() {
    const auto data = BossData();
    return data && data->skipFlag;
  }
};

// "JumpEvent": the caster, or the targets, up or aside along the curve, which may bring them back.
// Aside is away from the foes: the caster's way is +x and the targets' -x.
class JumpEventHandler : public SkillTimeLineEventHandler {
 public:
  // Parameter 4 chooses between the caster alone and the targets. For an aside jump of 3, a caster
  // at x = -5 heads for -2 and a target at x = 5 heads for 2; a jump up adds the distance to y for
  // either side.
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    const float jumpTime = getParamAsFloat(event, 0);
    const auto movedirectType = ParseEnum<MoveDirectType>(getParamAsString(event, 1));
    // An unknown direction throws before a tween is made, so a bad event moves nobody.
    if (!movedirectType) throw std::invalid_argument("no direction " + getParamAsString(event, 1));
    const float moveDistance = getParamAsFloat(event, 2);
    const std::string jumpAnimcure = getParamAsString(event, 3);
    const bool isSourceJump = getParamAsBoolean(event, 4);
    const float targetBackRowJumpInterval = getParamAsFloat(event, 5);
    const bool up = *movedirectType == MoveDirectType::UP;
    if (isSourceJump) {
      if (source) Jump(source->GetNode(), up, moveDistance, jumpTime, jumpAnimcure, 0);
      return;
    }
    for (const auto& target : targets) {
      if (!target) continue;
      // A target without a fighter or without player data counts as not being in the back row and
      // jumps without delay.
      const auto fighter = FighterOf(target);
      const bool backRow =
          fighter && fighter->m_playerData && fighter->m_playerData->m_Type == kBackRow;
      // The back row's delay is one fixed value, not a growing one, so all back-row targets leave
      // together. Only the sideways distance is negated; an upward jump keeps its sign.
      Jump(target->GetNode(), up, up ? moveDistance : -moveDistance, jumpTime, jumpAnimcure,
           backRow ? targetBackRowJumpInterval : 0);
    }
  }

  // From where the node stands in the world, whatever its parent.
  static void Jump(const Handle<Node>& node, bool up, float by, float seconds,
                   const std::string& curve, float delay) {
    // The end is fixed from the position at the time of the call, before the delay runs. A node
    // that is moved while it waits still heads for that first height or x.
    const Vec3 from = node->Position();
    const auto move =
        up ? TweenMoveY(node, from.y + by, seconds) : TweenMoveX(node, from.x + by, seconds);
    move->SetDelay(delay);
    EaseBy(move, curve);
  }
};

// "RotationEvent" and "ScaleEvent": a turn or a swelling, held, then undone.
class ChangeAndRecoverEventHandler : public SkillTimeLineEventHandler {
 public:
  // The flag picks both halves of the work, the change and its undoing, so a turn cannot be paired
  // with the recovery of a swelling.
  explicit ChangeAndRecoverEventHandler(bool turns) : _turns(turns) {}

  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    const bool isTarget = getParamAsBoolean(event, 0);
    const Avatars avatars = isTarget ? targets : Avatars{source};
    // A lone target or the caster recovers exactly on time; a random wait is drawn only for two or
    // more targets.
    const bool spread = isTarget && avatars.size() >= 2;
    for (const auto& avatar : avatars) {
      if (!avatar) continue;
      // Drawn anew for each avatar, so the members of a group recover at different moments up to
      // kMostExtraRecovery apart.
      const float extra = spread ? Random::Range(0.f, kMostExtraRecovery) : 0;
      Change(avatar, event, extra);
    }
  }

 private:
  void Change(const Handle<McAvatar>& avatar, const SkillTimeLineEvent& event, float extra) const {
    const Handle<Node> node = avatar->GetNode();
    // The time of the turn, or of the swelling.
    const float rotationTime = getParamAsFloat(event, 1);
    // For a turn these are the angles to reach, not an amount to add. For a swelling they are the
    // sizes to reach, to which Facing adds the signs.
    const Vec3 to{getParamAsFloat(event, 2), getParamAsFloat(event, 3), getParamAsFloat(event, 4)};
    const float duration = getParamAsFloat(event, 6);
    const float recoverTime = getParamAsFloat(event, 7);
    const std::string recoverAnimcure = getParamAsString(event, 8);
    // A mirrored figure with scale (-1, 1, 1) and a wanted size of (1.2, 1.2, 1.2) goes to (-1.2,
    // 1.2, 1.2). Without the signs it would flip over while it swells.
    const auto change = _turns ? TweenRotateShortest(node, to, rotationTime)
                               : TweenScale(node, to * Facing(node), rotationTime);
    EaseBy(change, getParamAsString(event, 5));
    // Recovery aims at the avatar's initial rotation or scale, not at the values found when the
    // event began, so overlapping changes do not leave a lasting offset.
    const auto recover = _turns ? TweenRotateShortest(node, avatar->InitRotation(), recoverTime)
                                : TweenScale(node, avatar->InitScale(), recoverTime);
    // Both tweens are created at once, so this delay has to cover the change, the hold and the
    // random extra. With 0.5, 2 and 0.7 the recovery starts at 3.2 seconds.
    recover->SetDelay(rotationTime + duration + extra);
    EaseBy(recover, recoverAnimcure);
  }

  // A figure faces the other way by a mirrored scale, which a swelling keeps.
  static Vec3 Facing(const Handle<Node>& node) {
    // Zero counts as positive here. A plain sign would give 0 and flatten the figure along that
    // axis.
    const Vec3 scale = node->LocalScale();
    return {scale.x < 0 ? -1.f : 1.f, scale.y < 0 ? -1.f : 1.f, scale.z < 0 ? -1.f : 1.f};
  }

  // True for turns, false for swellings. It is set once in the constructor and is the only state
  // of the handler; what belongs to a single event stays in locals.
  bool _turns;
};

class RotationEventHandler : public ChangeAndRecoverEventHandler {
 public:
  RotationEventHandler() : ChangeAndRecoverEventHandler(true) {}
};

class ScaleEventHandler : public ChangeAndRecoverEventHandler {
 public:
  ScaleEventHandler() : ChangeAndRecoverEventHandler(false) {}
};

// "SourceAttackAnimationEvent": the caster plays a state.
class SourceAttackAnimationEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    PlayState(source, getParamAsString(event, 0));
  }
};

// "TargeHitAnimationEvent": every target plays a state, but a monster that attacks is not
// stopped by a hit.
class TargeHitAnimationEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars& targets, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const std::string state = getParamAsString(event, 0);
    for (const auto& target : targets) {
      if (!target) continue;
      const auto fighter = FighterOf(target);
      // CurrentState is asked before a new state is played, so it tells what the target was doing
      // when the hit came. A target without a fighter is never treated as an attacking enemy.
      const bool attackingEnemy =
          fighter && !fighter->IsSameCamp() && target->CurrentState() == kAttackState;
      // Only the hit state is held back. Another state named by the event still interrupts the
      // attack.
      if (attackingEnemy && state == kHitState) continue;
      PlayState(target, state);
    }
  }
};

// "GroupSkillAnimEvent": every hero of the boss battle plays the state, whatever it plays now.
class GroupSkillAnimEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const auto data = BossData();
    // Outside a boss battle there is no hero list, and the event does nothing.
    if (!data) return;
    for (const auto& hero : data->MygameObjects) {
      if (hero && hero->m_mcAvatar)
        hero->m_mcAvatar->playAnimationOfAnimator(getParamAsString(event, 0), false);
    }
  }
};

// "ChangeSpeedEvent": the game's pace, given back as the cast ends.
class ChangeSpeedEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const std::string& text = getParamAsString(event, 0);
    // An empty text is refused before the cast is told and before the pace changes, so a bad event
    // leaves neither changed.
    if (text.empty()) throw std::invalid_argument("ChangeSpeedEvent needs a speed");
    if (skillAnimation) skillAnimation->NoteSpeedChanged();
    // The scale belongs to the whole game, not to this skill. Tweens marked as unscaled, such as
    // the fade-out of a skill background, do not follow it.
    Clock::SetTimeScale(getParamAsFloat(event, 0));
  }
};

// "ChangeAnimatorSpeedEvent": the caster's animator at that speed, the targets' held still.
class ChangeAnimatorSpeedEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    // The parameter is for the caster alone. The targets get a fixed 0, whatever the event says.
    if (source) source->stopAnimationOfAnimator(getParamAsFloat(event, 0));
    for (const auto& target : targets) {
      if (target) target->stopAnimationOfAnimator(0);
    }
  }
};

// "ContinueAnimatorSpeedEvent": their own speeds again.
class ContinueAnimatorSpeedEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets, const SkillTimeLineEvent&,
                    Handle<SkillAnimation>) override {
    // Releases this event's caster and targets only. A fighter held by an earlier
    // ChangeAnimatorSpeedEvent that is no longer among the targets is not reached here.
    if (source) source->continueAnimationOfAnimator();
    for (const auto& target : targets) {
      if (target) target->continueAnimationOfAnimator();
    }
  }
};

// "BossBattleNextAttackEvent": the next attack may begin before this one ends.
class BossBattleNextAttackEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent&,
                    Handle<SkillAnimation>) override {
    if (!source) return;
    const std::string& camp = source->campType;
    // The two kinds of battle use different camp names and listen to different messages. A common
    // battle is told the camp, a boss battle the tempSid of the fighter; a camp name of neither
    // kind sends nothing.
    if (camp == "SAMECAMP" || camp == "ENEMYCAMP") {
      EventSystem::Instance().Dispatch(LocalMessageType::CC_SKILL_BATTLE_NEXTATTACK, camp);
    } else if (camp == BossBattlePlayerController::kSameCamp ||
               camp == BossBattlePlayerController::kEnemyCamp) {
      // A boss battle's message carries the fighter's id, so without a fighter there is nothing to
      // send.
      if (const auto fighter = FighterOf(source))
        EventSystem::Instance().Dispatch(LocalMessageType::CC_SKILL_BOSSBATTLE_NEXTATTACK,
                                         fighter->tempSid);
    }
  }
};

// "BulletEvent": a shot from the caster's point that flies to the first target and strikes it.
class BulletEventHandler : public SkillTimeLineEventHandler {
 public:
  BulletEventHandler() : SkillTimeLineEventHandler({3, 9, 20}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    // What the shot needs on arrival is gathered first, before anything is shown. The checks
    // further down can then return without leaving a shot in the scene.
    BulletData data(getParamAsBoolean(event, 5), getParamAsFloat(event, 6),
                    getParamAsString(event, 7), getParamAsFloat(event, 8),
                    getParamAsString(event, 9), getParamAsBoolean(event, 10),
                    getParamAsString(event, 11));
    data.parabolaHeight = getParamAsFloat(event, 2);
    if (getParamAsBoolean(event, 14)) ReadShake(event, source, targets, data);
    data.isAudio = getParamAsBoolean(event, 22);
    data.audioPath = getParamAsString(event, 23);
    const std::string path = getParamAsString(event, 3);
    // Checked before ShowEffect, as a shot without a caster has no start and one without a first
    // target has nowhere to fly.
    if (path.empty() || !source || targets.empty() || !targets.front()) return;
    const Handle<Node> shot = ShowEffect(path);
    if (!shot) return;
    // Reuses a Bullet the shown effect already carries, so that a node does not end up with two of
    // them steering it.
    const auto bullet = shot->GetOrAdd<Bullet>();
    SkillTools::setLayer(shot, shot->layer, true);
    const std::string from = getParamAsString(event, 4);
    shot->SetPosition(PointOr(source, from));
    // Without a main camera the shot keeps the parent it was shown with and still flies.
    if (const auto camera = Camera::Main()) shot->SetParent(camera->GetNode());
    // Set after the parent is chosen, so the shot's local scale is 1 under whichever parent it
    // ended up with.
    shot->SetLocalScale(Vec3(1));
    const Handle<McAvatar> target = targets.front();
    // Falls back to the physical damage number when parameter 13 names no known type.
    const auto animationtype =
        getParamAsEnum(event, 13, Battle_NumAnimationType::BattleHpNum_Physic);
    bullet->setTarget(getParamAsBoolean(event, 1),
                      target->getAttachPointObject(data.HitAttachPoint), skillAnimation,
                      skillAnimation ? skillAnimation->sourcePlayerController : nullptr, target,
                      skillAnimation ? skillAnimation->skillvo : nullptr, animationtype,
                      getParamAsFloat(event, 0), getParamAsFloat(event, 12), std::move(data));
  }

 private:
  // Called only when parameter 14 asks for a shake. Duration, ranges, vibrato and curve are stored
  // whatever is to shake; the kind in parameter 21 then picks the node.
  static void ReadShake(const SkillTimeLineEvent& event, const Handle<McAvatar>& source,
                        const Avatars& targets, BulletData& data) {
    data.isShake = true;
    data.shakeDuation = getParamAsFloat(event, 15);
    data.shakeRangeX = getParamAsFloat(event, 16);
    data.shakeRangeY = getParamAsFloat(event, 17);
    data.shakeRangeZ = getParamAsFloat(event, 18);
    data.shakeVibrato = getParamAsInteager(event, 19);
    data.animcure = getParamAsString(event, 20);
    const auto what = ParseEnum<shakeType>(getParamAsString(event, 21));
    // An unknown kind, like a missing caster, camera or target below, leaves shakeTransform
    // unassigned.
    if (!what) return;
    switch (*what) {
      case shakeType::source:
        if (source) data.shakeTransform = source->GetNode();
        break;
      case shakeType::camera:
        if (Camera::Main()) data.shakeTransform = Camera::Main()->GetNode();
        break;
      // Only the first target shakes, the one the bullet flies to.
      case shakeType::target:
        if (!targets.empty() && targets.front()) data.shakeTransform = targets.front()->GetNode();
        break;
    }
  }
};

// "RoleMoveToTagertPointEvent": the chosen fighters go to a point, grow or shrink there, and come
// back after a while.
class RoleMoveToTagertPointEventHandler : public SkillTimeLineEventHandler {
 public:
  RoleMoveToTagertPointEventHandler() : SkillTimeLineEventHandler({0, 3}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    // One point in world space for all the chosen fighters, so several of them end up in the same
    // place.
    const Vec3 targetPoint = getVector3ParamAsString(event, 0);
    const float moveTime = getParamAsFloat(event, 1);
    const std::string animcurve = getParamAsString(event, 3);
    const float scaleSize = getParamAsFloat(event, 4);
    const float delayTimeStartReset = getParamAsFloat(event, 5);
    const float resetLongTime = getParamAsFloat(event, 6);
    for (const Handle<Node>& moveTarget :
         getParamAsGameobjByType(event, 2, source, targets, skillAnimation)) {
      // Kept as a local position and restored with TweenLocalMove, although the way out is in
      // world space. If the parent moves meanwhile, the fighter still returns to its place under
      // it.
      const Vec3 avatarInitPos = moveTarget->LocalPosition();
      const Vec3 scale = moveTarget->LocalScale();
      // Moving and growing share time and curve, and each starts its own return when it completes,
      // so the two stay in step. With a moveTime of 0.5, a delay of 2 and a resetLongTime of 0.4,
      // both returns run from 2.5 to 2.9.
      const auto move = TweenMove(moveTarget, targetPoint, moveTime);
      EaseBy(move, animcurve);
      move->OnComplete(
          {moveTarget, [moveTarget, avatarInitPos, resetLongTime, delayTimeStartReset, animcurve] {
             EaseBy(TweenLocalMove(moveTarget, avatarInitPos, resetLongTime)
                        ->SetDelay(delayTimeStartReset),
                    animcurve);
           }});
      // A mirrored figure stays mirrored as it grows.
      const auto grow = TweenScale(moveTarget, Vec3(scaleSize) * glm::sign(scale), moveTime);
      // scaleSize is a final size, not a factor: a figure of (-0.5, 0.5, 0.5) with a scaleSize of
      // 2 grows to (-2, 2, 2). The old scale is captured below, because the grown one no longer
      // tells it.
      EaseBy(grow, animcurve);
      grow->OnComplete(
          {moveTarget, [moveTarget, scale, resetLongTime, delayTimeStartReset, animcurve] {
             EaseBy(TweenScale(moveTarget, scale, resetLongTime)->SetDelay(delayTimeStartReset),
                    animcurve);
           }});
    }
  }
};

// "EatEvent": the caster swallows its first target and puts it back a moment later.
class EatEventHandler : public SkillTimeLineEventHandler {
 public:
  EatEventHandler() : SkillTimeLineEventHandler({0}) {}
  // All six tweens are made here: three for the way into the mouth and three delayed ones for the
  // way out. The return is not chained to the end of the first three, so its timing rests wholly
  // on returnAfter.
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    if (!source || targets.empty() || !targets.front()) return;
    const Handle<McAvatar> target = targets.front();
    const Handle<Node> node = target->GetNode();
    const float eatTime = getParamAsFloat(event, 0);
    // Read once, so the target flies to where the mouth is now, even if the caster moves during
    // the swallowing.
    const Vec3 mouth = PointOr(source, getParamAsString(event, 1));
    const Vec3 targetInitPos = node->Position();
    const Vec3 targetInitrotation = node->LocalAngles();
    // Saved because the tween below shrinks the node to zero, from which neither its size nor a
    // mirrored sign could be recovered.
    const Vec3 scale = node->LocalScale();
    EaseBy(TweenMove(node, mouth, eatTime), getParamAsString(event, 4));
    EaseBy(TweenRotateShortest(node, targetInitrotation + Vec3(getParamAsFloat(event, 2), 0, 0),
                               eatTime),
           getParamAsString(event, 3));
    TweenScale(node, Vec3(0), eatTime);
    // Counted from the start of the event. With an eatTime of 0.4 and a parameter 5 of 1 the
    // return starts at 1.4. A negative parameter 5 would start it while the swallowing tweens
    // still drive the same node.
    const float returnAfter = eatTime + getParamAsFloat(event, 5);
    const float returnTime = getParamAsFloat(event, 6);
    // Back as it was before it was eaten, which is where a fighter rests between its skills.
    EaseBy(TweenRotateShortest(node, targetInitrotation, returnTime)->SetDelay(returnAfter),
           getParamAsString(event, 7));
    TweenScale(node, scale, returnTime)->SetDelay(returnAfter);
    EaseBy(TweenMove(node, targetInitPos, returnTime)->SetDelay(returnAfter),
           getParamAsString(event, 8));
  }
};

}  // namespace

// Each event name gets one handler object in the table. Handlers therefore keep the values of a
// single event in locals and captured copies, not in members, or two casts could overwrite each
// other's.
void AddMovementEventHandlers(SkillTimeLineEventConfig::Table& table) {
  const auto add = [&table](const char* name, SkillTimeLineEventHandler* handler) {
    // The table takes ownership of the handler, so the bare pointers passed to add below need no
    // delete.
    table.emplace_back(name, std::unique_ptr<SkillTimeLineEventHandler>(handler));
  };
  add("BulletEvent", new BulletEventHandler);
  add("SourceAttackAnimationEvent", new SourceAttackAnimationEventHandler);
  add("TargeHitAnimationEvent", new TargeHitAnimationEventHandler);
  add("ChangeSpeedEvent", new ChangeSpeedEventHandler);
  add("ChangeAnimatorSpeedEvent", new ChangeAnimatorSpeedEventHandler);
  add("ContinueAnimatorSpeedEvent", new ContinueAnimatorSpeedEventHandler);
  add("MoveAttackEvent", new MoveAttackEventHandler);
  add("BossBattleNextAttackEvent", new BossBattleNextAttackEventHandler);
  add("AttackBackMoveEvent", new AttackBackMoveEventHandler);
  add("AttackFrontMoveEvent", new AttackFrontMoveEventHandler);
  add("ScaleEvent", new ScaleEventHandler);
  add("JumpEvent", new JumpEventHandler);
  add("GroupSkillAnimEvent", new GroupSkillAnimEventHandler);
  add("RotationEvent", new RotationEventHandler);
  add("EatEvent", new EatEventHandler);
  add("RoleMoveToTagertPointEvent", new RoleMoveToTagertPointEventHandler);
}

}  // namespace thornvale
