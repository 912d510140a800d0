#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thornvale {

class SkillTimeLineEventHandler;
struct SkillTimeLineEvent;

// The handlers of the skill events, one for each name, made once and shared by every cast.
class SkillTimeLineEventConfig {
 public:
  using Table = std::vector<std::pair<std::string, std::unique_ptr<SkillTimeLineEventHandler>>>;

  // None for a name without a handler; such an event is skipped.
  static SkillTimeLineEventHandler* getHandlerByEventName(std::string_view name);
  // In the order they were added.
  static std::vector<std::string> getAllSkillTimeEventNames();

  // For authoring, by the names that have descriptions; another name throws.
  // A new event of that name, with an empty text for each of its parameters.
  static SkillTimeLineEvent createSkillTimeLineEventByName(const std::string& name);
  static int getNumSkillTimeEventParamsByName(const std::string& name);
  // What a parameter means and how it is read.
  static const std::string& getSkillTimeEventParamDesc(const std::string& name, int index);
};

// Each family of handlers adds its own.
void AddMovementEventHandlers(SkillTimeLineEventConfig::Table& table);
void AddHitPointEventHandlers(SkillTimeLineEventConfig::Table& table);
void AddSceneEventHandlers(SkillTimeLineEventConfig::Table& table);
void AddFeatureCameraEventHandlers(SkillTimeLineEventConfig::Table& table);
void AddAvatarEventHandlers(SkillTimeLineEventConfig::Table& table);

}  // namespace thornvale
