// The handlers that strike and heal the targets of a skill and put its effects on the fighters:
// blows at once or in timed shares, heals, effects at bind points or ahead of a fighter, sounds.
#include <cmath>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/skill_vo.h"
#include "battle/skills/hit_point_event_handlers.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/scene/delayed_calls.h"
#include "heroes/player_data.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/sound/audio_player.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Skill.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

using namespace skill_events;

constexpr int kHealLayer = 10;
constexpr int kCloseUpLayer = 11;
constexpr int kShownValue = 20;  // What a figure without a fighter shows for each share.
constexpr char kAudioFolder[] = "Assets/_Resources/Audio/";
const Vec3 kNumberLift{0, 1, 0};
const Vec3 kBuffGlowOffset{0.8f, 0, 0};

void ShowNumber(float value, const Handle<McAvatar>& avatar, Battle_NumAnimationType style,
                FlyHpTextEffect effect) {
  if (!avatar) return;
  const Handle<Node> node = avatar->GetNode();
  BossBattleUtil::HpAnim(value, node, UIUtil::WorldToUI(node->Position() + kNumberLift), style,
                         effect);
}

// An effect drawn whole on the layer its root stands on, whatever an earlier use left on its parts.
void OwnLayer(const Handle<Node>& effect) {
  if (effect) SkillTools::setLayer(effect, effect->layer, true);
}

void ReplayHit(const Handle<McAvatar>& avatar, const std::string& state) {
  const auto animator = avatar ? avatar->GetNode()->GetInChildren<Animator>() : nullptr;
  if (animator && !state.empty()) animator->Play(state, 0);
}

// "TargetHpChangedEvent": every target takes the report's blow of this cast at once.
class TargetHpChangedEvent : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    if (skillAnimation)
      skillAnimation->CommonToHurt(
          getParamAsEnum(event, 0, Battle_NumAnimationType::BattleHpNum_Physic));
  }
};

// "MultipleTargetHpChangedEvent": the blow in timed shares, and then its total.
class MultipleTargetHpChangedEventHandler : public SkillTimeLineEventHandler {
 public:
  struct Share {
    float delay;
    float percent;
  };

  // "0_10,0.1_90": a delay and a share in percent each; an entry without '_' is left out.
  static std::vector<Share> ReadShares(const std::string& text) {
    std::vector<Share> shares;
    for (const std::string& entry : Split(text, ',', EmptyParts::kSkip)) {
      const std::vector<std::string> parts = Split(entry, '_');
      if (parts.size() < 2) continue;
      shares.push_back({TryParseFloat(parts[0]).value_or(0), TryParseFloat(parts[1]).value_or(0)});
    }
    return shares;
  }

  // The blow parted by the shares, rounded up, the last taking what is left, so that the parts
  // add up to the blow itself.
  static std::vector<int> Part(int total, const std::vector<Share>& shares) {
    std::vector<int> parts;
    int left = total;
    for (size_t i = 0; i < shares.size(); ++i) {
      const bool last = i + 1 == shares.size();
      const int part =
          last ? left
               : std::min(left,
                          static_cast<int>(std::ceil(total / 100.0 * shares[i].percent - 1e-9)));
      parts.push_back(std::max(part, 0));
      left -= parts.back();
    }
    return parts;
  }

  void executeEvent(Handle<McAvatar>, const Avatars& targets, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Blow blow{getParamAsEnum(event, 0, Battle_NumAnimationType::BattleHpNum_Physic),
                    ReadShares(getParamAsString(event, 1)),
                    getParamAsEnum(event, 2, FlyHpTextEffect::NONE),
                    getParamAsBoolean(event, 3) ? getParamAsString(event, 4) : std::string(),
                    getParamAsBoolean(event, 5),
                    getParamAsFloat(event, 6),
                    getParamAsEnum(event, 7, Battle_NumAnimationType::BattleHpNum_Physic)};
    const auto caster = skillAnimation ? skillAnimation->sourcePlayerController : nullptr;
    for (const auto& target : targets) {
      if (!target) continue;
      const auto fighter = FighterOf(target);
      if (fighter && caster) {
        if (!fighter->IsStruckBy(*caster)) continue;
        StrikeFighter(fighter, target, *caster, skillAnimation->skillvo.get(), blow);
      } else if (!fighter) {
        ShowOnFigure(target, blow);
      }
    }
  }

 private:
  struct Blow {
    Battle_NumAnimationType style;
    std::vector<Share> shares;
    FlyHpTextEffect effect;
    std::string hitState;
    bool showTotal;
    float totalDelay;
    Battle_NumAnimationType totalStyle;
  };

  // The shares and the totals wait on the game's clock rather than on real time, so they keep pace
  // with the skill at the battle's faster speeds and stand still while the fight is paused.
  static void StrikeFighter(const Handle<BattleFighter>& fighter, const Handle<McAvatar>& target,
                            const BattleFighter& caster, const SkillVO* skill, const Blow& blow) {
    int total = -std::abs(fighter->TakeChangeFrom(caster, skill));
    const float hp = fighter->m_playerData->m_cur_hp;
    if (total < 0 && -total > hp) total = -static_cast<int>(std::floor(hp));
    const std::vector<int> parts = Part(-total, blow.shares);
    for (size_t i = 0; i < parts.size(); ++i) {
      const int part = parts[i];
      Invoke(*fighter,
             {fighter.get(),
              [fighter, target, part, blow] {
                fighter->OnHurt(static_cast<float>(part), blow.style, FlyHpTextEffect::NONE);
                if (!fighter->IsDead) ReplayHit(target, blow.hitState);
              }},
             blow.shares[i].delay);
    }
    if (blow.showTotal) {
      Invoke(*fighter,
             {fighter.get(),
              [target, total, blow] {
                ShowNumber(static_cast<float>(total), target, blow.totalStyle,
                           FlyHpTextEffect::NONE);
              }},
             blow.totalDelay);
    }
  }

  static void ShowOnFigure(const Handle<McAvatar>& target, const Blow& blow) {
    for (const Share& share : blow.shares) {
      Invoke(*target,
             {target.get(),
              [target, blow] {
                ShowNumber(kShownValue, target, blow.style, blow.effect);
                ReplayHit(target, blow.hitState);
              }},
             share.delay);
    }
    if (!blow.showTotal) return;
    const float total = static_cast<float>(kShownValue * blow.shares.size());
    Invoke(*target,
           {target.get(),
            [target, total, blow] {
              ShowNumber(total, target, blow.totalStyle, FlyHpTextEffect::NONE);
            }},
           blow.totalDelay);
  }
};

// "BloodReturnEvent": a heal's glow on every target, and the heal.
class BloodReturnEventHandler : public SkillTimeLineEventHandler {
 public:
  BloodReturnEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar>, const Avatars& targets, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    for (const auto& target : targets) {
      const Handle<Node> glow = ShowEffect(getParamAsString(event, 0));
      SkillTools::setLayer(glow, kHealLayer, true);
      BindTo(glow, target, getParamAsString(event, 1));
    }
    if (skillAnimation) skillAnimation->CommonToAddHp(Battle_NumAnimationType::BattleHpNum_AddHp);
  }
};

// "BuffEffectEvent": the buff of a slot of the caster's skill, and its glow on each fighter that
// it reaches.
class BuffEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  BuffEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const auto caster = FighterOf(source);
    if (!caster) return;
    const std::string path = getParamAsString(event, 0);
    const std::string point = getParamAsString(event, 1);
    for (const auto& avatar : caster->BuffTarget(getParamAsInteager(event, 2))) {
      const Handle<Node> glow = ShowEffect(path);
      if (!glow || !avatar) continue;
      OwnLayer(glow);
      BindTo(glow, avatar, point);
      glow->SetLocalPosition(kBuffGlowOffset);
    }
  }
};

// "EffectEvent": one effect ahead of the caster or of the first target, kept with the skill.
class EffectEventHandler : public SkillTimeLineEventHandler {
 public:
  EffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Handle<Node> effect = ShowEffect(getParamAsString(event, 0));
    if (!effect) return;
    OwnLayer(effect);
    const Handle<McAvatar> anchor =
        getParamAsBoolean(event, 2) ? source : (targets.empty() ? nullptr : targets.front());
    const Vec3 point =
        anchor ? anchor->getAttachPointPosition(getParamAsString(event, 1)) : Vec3(0);
    const Vec3 ahead = Forward(anchor) * getParamAsFloat(event, 4);
    effect->SetPosition(point + ahead + Vec3(0, getParamAsFloat(event, 3), 0));
    // A flat effect faces as the caster does by its mirror.
    const Vec3 scale = effect->LocalScale();
    effect->SetLocalScale(
        {std::abs(scale.x) * (Forward(source).x < 0 ? 1.f : -1.f), scale.y, scale.z});
    SkillAnimationController::Instance().saveSkillEffectGameObject(skillAnimation, effect);
  }
};

// "HitEffectEvent": a hit's spark on the first target, or on each.
class HitEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  HitEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar>, const Avatars& targets, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const std::string path = getParamAsString(event, 0);
    const std::string point = getParamAsString(event, 2);
    if (getParamAsBoolean(event, 1)) {
      for (const auto& target : targets) {
        const Handle<Node> spark = ShowEffect(path);
        OwnLayer(spark);
        if (target) BindTo(spark, target, point);
      }
    } else if (!targets.empty()) {
      const Handle<Node> spark = ShowEffect(path);
      OwnLayer(spark);
      BindTo(spark, targets.front(), point);
    }
  }
};

// "AttackEffectEvent": a timed effect on the caster, or on its close-up.
class AttackEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  AttackEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Handle<Node> effect =
        ShowTimedEffect(getParamAsString(event, 0), getParamAsFloat(event, 3));
    const bool closeUp =
        getParamAsBoolean(event, 2) && skillAnimation && skillAnimation->m_featureSource;
    if (closeUp) {
      SkillTools::setLayer(effect, kCloseUpLayer, true);
    } else {
      OwnLayer(effect);
    }
    BindTo(effect, closeUp ? skillAnimation->m_featureSource : source, getParamAsString(event, 1));
  }
};

// "NormalAttackEffEvent": the attack's state, with its trail shown and hidden on time.
class NormalAttackEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  NormalAttackEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    PlayState(source, getParamAsString(event, 0));
    if (!skillAnimation) return;
    Invoke(*skillAnimation,
           {skillAnimation.get(), [skillAnimation] { skillAnimation->ShowTrail(); }},
           getParamAsFloat(event, 1));
    Invoke(*skillAnimation,
           {skillAnimation.get(), [skillAnimation] { skillAnimation->DisTrail(); }},
           getParamAsFloat(event, 2));
  }
};

// "AOESourceEffectEvent": a timed effect on every hero of the boss battle, or on the caster.
class AOESourceEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  AOESourceEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const std::string path = getParamAsString(event, 0);
    const std::string point = getParamAsString(event, 1);
    const float seconds = getParamAsFloat(event, 2);
    const auto data = BossData();
    if (!data) return BindTo(ShowTimedEffect(path, seconds), source, point);
    for (const auto& hero : data->MygameObjects) {
      if (hero) BindTo(ShowTimedEffect(path, seconds), hero->m_mcAvatar, point);
    }
  }
};

// "TargetHpChangedBuildEvent": a building's skill harms every target. Its harm is a change of hit
// points, as a report's blows are, so a blow is negative and is turned round for OnHurt.
class TargetHpChangedBuildEvent : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent&,
                    Handle<SkillAnimation> skillAnimation) override {
    if (!skillAnimation || !skillAnimation->buildSkillVO ||
        !skillAnimation->buildSkillVO->localBuildSkillResult)
      return;
    const auto harm = static_cast<float>(skillAnimation->buildSkillVO->localBuildSkillResult->harm);
    for (const auto& target : skillAnimation->targetPlayerController) {
      if (target)
        target->OnHurt(-harm, Battle_NumAnimationType::BattleHpNum_Physic, FlyHpTextEffect::NONE);
    }
  }
};

// "BuildSkillEvent": a building skill's effect, over the whole field or where it strikes.
class BuildSkillEventHandler : public SkillTimeLineEventHandler {
 public:
  BuildSkillEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Handle<Node> effect = ShowEffect(getParamAsString(event, 0));
    if (!effect) return;
    AttachToCaster(effect, source);
    OwnLayer(effect);
    const bool whole = getParamAsBoolean(event, 1);
    effect->SetPosition(whole || !skillAnimation ? Vec3(0) : skillAnimation->buildRangeSkillPos);
  }
};

// "PlayAudioEvent": the skill's sound, by its key.
class PlayAudioEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    // While the older audio player previews sounds, the skill leaves the sound service alone.
    if (AudioUtil::IsEditorAudio()) return;
    const std::string key = Replace(getParamAsString(event, 0), kAudioFolder, "");
    if (!key.empty()) PlaySound(key);
  }
};

}  // namespace

std::vector<int> PartOfBlow(int total, const std::string& shares) {
  return MultipleTargetHpChangedEventHandler::Part(
      total, MultipleTargetHpChangedEventHandler::ReadShares(shares));
}

void AddHitPointEventHandlers(SkillTimeLineEventConfig::Table& table) {
  const auto add = [&table](const char* name, SkillTimeLineEventHandler* handler) {
    table.emplace_back(name, std::unique_ptr<SkillTimeLineEventHandler>(handler));
  };
  add("NormalAttackEffEvent", new NormalAttackEffectEventHandler);
  add("AttackEffectEvent", new AttackEffectEventHandler);
  add("HitEffectEvent", new HitEffectEventHandler);
  add("TargetHpChangedEvent", new TargetHpChangedEvent);
  add("EffectEvent", new EffectEventHandler);
  add("BloodReturnEvent", new BloodReturnEventHandler);
  add("BuffEffectEvent", new BuffEffectEventHandler);
  add("MultipleTargetHpChangedEvent", new MultipleTargetHpChangedEventHandler);
  add("AOESourceEffectEvent", new AOESourceEffectEventHandler);
  add("PlayAudioEvent", new PlayAudioEventHandler);
  add("TargetHpChangedBuildEvent", new TargetHpChangedBuildEvent);
  add("BuildSkillEvent", new BuildSkillEventHandler);
}

}  // namespace thornvale
