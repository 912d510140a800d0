#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
struct Setting;
}

namespace thornvale {

// One named moment of a skill: when it is due, in seconds from the start, and its parameters as
// texts, whose meaning its handler knows.
struct SkillTimeLineEvent {
  std::string m_eventName;
  float m_time = 0;
  std::vector<std::string> m_params;
  float t_time_LongToLine = 0;  // For authoring: the offset from a chosen event.
  bool bandingModle_AfterConnecte = false;

  // Grows the list with empty texts to at least n entries; never shrinks it.
  void setNumParams(int n);
  void setParam(int i, std::string text);
  // "" beyond the last entry.
  const std::string& getParam(int i) const;
  void setName(std::string name) { m_eventName = std::move(name); }
  const std::string& getName() const { return m_eventName; }
  static bool compareByTime(const SkillTimeLineEvent& a, const SkillTimeLineEvent& b) {
    return a.m_time < b.m_time;
  }
};

// Written in a template as <Event m_eventName="..." m_time="0.2" m_params="a|b|c"/>: the
// parameters are parted by '|', and empty ones are kept.
void ParseSetting(const engine::Setting& setting, SkillTimeLineEvent& event);

// The events of one skill, as authored on its template under Prefab/Skill/. Every cast of the
// skill plays this same list, which is sorted in place as a cast starts.
class SkillTimeLine : public Component {
 public:
  std::vector<SkillTimeLineEvent> m_timeLineEvents;
  float m_totalTime = 0;

  void Fields(auto& visit) {
    visit("m_timeLineEvents", m_timeLineEvents);
    visit("m_totalTime", m_totalTime);
  }

  float getTotalTime() const { return m_totalTime; }
  void setTotalTime(float seconds) { m_totalTime = seconds; }
  int getNumEvents() const { return static_cast<int>(m_timeLineEvents.size()); }
  SkillTimeLineEvent& getEventByIndex(int i) { return m_timeLineEvents.at(i); }
  void removeEventAtIndex(int i);
  void addEvent(SkillTimeLineEvent event) { m_timeLineEvents.push_back(std::move(event)); }
  void sortEventsByTime();
  // The index of the last event due by that clock, from the one after startIndex on: an event is
  // due once the clock has passed its time, so one timed exactly at the clock is not yet.
  int queryEventIndexByTime(float clock, int startIndex) const;
  // What the events' handlers load, event by event; repeats stay.
  std::vector<std::string> getAssetsUsed() const;
  // Lets each event's handler take away what the event left behind.
  void skillTimeLineHandlerClear() const;

  // For authoring: by name, and by time within a name.
  void sortEventsByEventTypeName();
  // Ties every event at or after the chosen one to it by its offset.
  void setDelayTimeByBindingType(const SkillTimeLineEvent& selected);
  // Moves the tied events along with the moved one.
  void resetDelayTimeByBindingType(const SkillTimeLineEvent& moved);

 private:
  void Start() override { sortEventsByTime(); }
};

}  // namespace thornvale
