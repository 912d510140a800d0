// The handlers that move the battle's camera for a skill: shakes and zooms.
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/mc_avatar.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"

namespace thornvale {
namespace {

using namespace skill_events;

// "ShakeScreenEvent": the caster, each target or the camera shakes and settles where it was.
class ShakeScreenEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    // The figures of common battles shake by their own rules.
    if (source && (source->campType == "SAMECAMP" || source->campType == "ENEMYCAMP")) return;
    const float seconds = getParamAsFloat(event, 0);
    const Vec3 strength{getParamAsFloat(event, 1), getParamAsFloat(event, 2),
                        getParamAsFloat(event, 3)};
    const int rate = getParamAsString(event, 4).empty() ? 10 : getParamAsInteager(event, 4);
    const std::string curve = getParamAsString(event, 5);
    const std::string kind = getParamAsString(event, 6);
    const auto shake = [&](const Handle<Node>& node) {
      if (!node) return;
      // A node shaken again starts from where it rests, not from a swing of the last shake.
      KillTweens(node, true);
      EaseBy(TweenShakePosition(node, strength, seconds, rate)->SetTarget(node), curve);
    };
    if (kind == "source") {
      if (source) shake(source->GetNode());
    } else if (kind == "camera") {
      if (const auto camera = Camera::Main()) shake(camera->GetNode());
    } else if (kind == "target") {
      for (const auto& target : targets) {
        if (target) shake(target->GetNode());
      }
    }
  }
};

// "MainCameraSizeEvent": the main camera zooms to that size.
class MainCameraSizeEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    if (const auto camera = Camera::Main())
      TweenField(camera, &Camera::orthographicSize, getParamAsFloat(event, 0),
                 getParamAsFloat(event, 1));
  }
};

}  // namespace

void AddSceneEventHandlers(SkillTimeLineEventConfig::Table& table) {
  table.emplace_back("ShakeScreenEvent", std::make_unique<ShakeScreenEventHandler>());
  table.emplace_back("MainCameraSizeEvent", std::make_unique<MainCameraSizeEventHandler>());
}

}  // namespace thornvale
