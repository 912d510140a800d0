#include "battle/skills/skill_time_line_event_config.h"

#include "battle/skills/skill_time_line_event_handler.h"

namespace thornvale {
namespace {

const SkillTimeLineEventConfig::Table& Handlers() {
  static const SkillTimeLineEventConfig::Table table = [] {
    SkillTimeLineEventConfig::Table made;
    AddMovementEventHandlers(made);
    AddHitPointEventHandlers(made);
    AddSceneEventHandlers(made);
    AddFeatureCameraEventHandlers(made);
    AddAvatarEventHandlers(made);
    return made;
  }();
  return table;
}

}  // namespace

SkillTimeLineEventHandler* SkillTimeLineEventConfig::getHandlerByEventName(std::string_view name) {
  for (const auto& [eventName, handler] : Handlers()) {
    if (eventName == name) return handler.get();
  }
  return nullptr;
}

std::vector<std::string> SkillTimeLineEventConfig::getAllSkillTimeEventNames() {
  std::vector<std::string> names;
  for (const auto& entry : Handlers()) names.push_back(entry.first);
  return names;
}

}  // namespace thornvale
