#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/event_object.h"
#include "engine/scene/node.h"
#include "services/activities/activity_type.h"

namespace thornvale {

class HudGiftAndActivityView;

// An entry button of the strip's column: a button of the strip's template that shows exactly while
// its feature runs, with a red dot of its own, and a tap that opens the feature. The feature adds
// it from its register.cpp; the strip refreshes, binds and counts the entries by rank.
struct HudEntry {
  // The button's place in the column of the template, top down: the order in which the strip
  // refreshes the entries and registers their dots.
  int rank = 0;
  // Its node in the strip's template.
  const char* button = nullptr;
  // The path of the red-dot tree that its dot follows, the sid that the dot registers under (none,
  // the path's only one), and what it counts.
  const char* redPath = nullptr;
  const char* redSid = nullptr;
  int (*red)(const std::string& sid) = nullptr;
  // Whether it runs; the column shows while any entry runs.
  bool (*runs)() = nullptr;
  // The update of its button: shown exactly while it runs and then filled, as with its icon and
  // its countdown, or hidden, and what the feature closes with it.
  void (*update)(HudGiftAndActivityView& strip, const Handle<Node>& button) = nullptr;
  // What the button draws once its dot has been set, and whether the refresh that a change of the
  // dot brings comes after the dot rather than before it.
  void (*dotSet)(const Handle<Node>& button) = nullptr;
  bool refreshAfterDot = false;
  // The tap, which takes the place of the template's own unless it is added to it.
  void (*open)() = nullptr;
  bool addsToTemplateTap = false;
  // The activity whose changes of state refresh the button, and the events that refresh it.
  std::optional<ActivityType> follows;
  std::vector<EventId> refreshOn;
  // Events that the feature answers on the strip itself, as a flight to its button.
  struct Reaction {
    EventId event;
    void (*react)(HudGiftAndActivityView& strip, const EventObject& event);
  };
  std::vector<Reaction> reactions;
  // The kinds of reward that fly to the button.
  std::vector<CConst::SpecialType> flightsHere;
};

// The entries that the features add before the game starts, by rank and then in their order of
// adding.
class HudEntries {
 public:
  static void Add(HudEntry entry);
  static const std::vector<HudEntry>& All();
  // The entry that rewards of that kind fly to; null for none.
  static const HudEntry* ForFlight(CConst::SpecialType type);

  // Shows the button exactly while it is open, and says whether it is.
  static bool ShowEntry(const Handle<Node>& button, bool open);
  // Shows the countdown of that timer on the button's "Text"; nothing for no timer.
  static void CountDown(const Handle<Node>& button, int timerId);
  // Puts that picture on the image of the button's child; nothing for no picture.
  static void LoadIcon(const Handle<Node>& button, const char* child, const std::string& icon);
};

}  // namespace thornvale
