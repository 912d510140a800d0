/*
 * Keeps a skill's events as a list ordered by time and passes each one to the handler registered
 * under its name. Events are read from text by ParseSetting, sorted, then stepped through with
 * queryEventIndexByTime, which relies on that sort. The authoring methods reorder or shift the
 * same list, so sort by time again before the next query.
 */
#include "battle/skills/skill_time_line.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "engine/assets/setting.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

// getParam returns a reference, so its answer for a missing entry must outlive the call.
const std::string kNoText;

}  // namespace

void SkillTimeLineEvent::setNumParams(int n) {
  if (std::ssize(m_params) < n) m_params.resize(n);
}

// Never grows the list: an index beyond it throws std::out_of_range, so call setNumParams first.
void SkillTimeLineEvent::setParam(int i, std::string text) { m_params.at(i) = std::move(text); }

const std::string& SkillTimeLineEvent::getParam(int i) const {
  return i >= 0 && i < std::ssize(m_params) ? m_params[i] : kNoText;
}

void ParseSetting(const engine::Setting& setting, SkillTimeLineEvent& event) {
  event.m_eventName = setting.Get<std::string>("m_eventName");
  event.m_time = setting.Get<float>("m_time");
  event.m_params.clear();
  const std::string params = setting.Get<std::string>("m_params");
  // An empty text leaves no parameters at all, while "a||c" gives three, the middle one empty.
  if (!params.empty()) event.m_params = Split(params, '|');
}

void SkillTimeLine::removeEventAtIndex(int i) {
  if (i < 0 || i >= getNumEvents())
    throw std::out_of_range("no timeline event " + std::to_string(i));
  m_timeLineEvents.erase(m_timeLineEvents.begin() + i);
}

void SkillTimeLine::sortEventsByTime() {
  std::ranges::sort(m_timeLineEvents, SkillTimeLineEvent::compareByTime);
}

int SkillTimeLine::queryEventIndexByTime(float clock, int startIndex) const {
  // With times 0, 0.5, 0.5 and 1, clock 0.6 and startIndex -1, this returns 2. If nothing new is
  // due, startIndex comes back unchanged; it must be at least -1.
  const int count = getNumEvents();
  while (startIndex + 1 < count && m_timeLineEvents[startIndex + 1].m_time < clock) ++startIndex;
  return startIndex;
}

std::vector<std::string> SkillTimeLine::getAssetsUsed() const {
  std::vector<std::string> assets;
  for (const SkillTimeLineEvent& event : m_timeLineEvents) {
    const auto handler = SkillTimeLineEventConfig::getHandlerByEventName(event.m_eventName);
    if (!handler) continue;
    for (std::string& asset : handler->getAssetsUsed(event)) assets.push_back(std::move(asset));
  }
  return assets;
}

void SkillTimeLine::skillTimeLineHandlerClear() const {
  for (const SkillTimeLineEvent& event : m_timeLineEvents) {
    if (const auto handler = SkillTimeLineEventConfig::getHandlerByEventName(event.m_eventName))
      handler->executeClear(event);
  }
}

void SkillTimeLine::sortEventsByEventTypeName() {
  std::ranges::sort(m_timeLineEvents, [](const auto& a, const auto& b) {
    if (a.m_eventName != b.m_eventName) return a.m_eventName < b.m_eventName;
    return a.m_time < b.m_time;
  });
}

void SkillTimeLine::setDelayTimeByBindingType(const SkillTimeLineEvent& selected) {
  const float at = selected.m_time;
  // An event 0.5 s after the chosen one stores 0.5; earlier ones store 0, which
  // resetDelayTimeByBindingType takes as not tied.
  for (SkillTimeLineEvent& event : m_timeLineEvents)
    event.t_time_LongToLine = at <= event.m_time ? event.m_time - at : 0;
}

void SkillTimeLine::resetDelayTimeByBindingType(const SkillTimeLineEvent& moved) {
  const float at = moved.m_time;
  for (SkillTimeLineEvent& event : m_timeLineEvents) {
    if (event.t_time_LongToLine != 0) event.m_time = at + event.t_time_LongToLine;
  }
}

}  // namespace thornvale
