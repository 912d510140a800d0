#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/local_message_type.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// What the activities' registry does for the activities of a type that one feature owns, as that
// feature hands it over from its register.cpp. Each part may be left out.
struct ActivityKind {
  // The name key of a running activity of the type, by its record, in place of its row's.
  std::string (*nameKey)(const protos::ActivityInfo& record) = nullptr;
  // Raised as an activity of the type ends, before its times are set afresh, with the type.
  std::optional<LocalMessageType> endEvent;
  // Raised as an activity of the type ends, once its times are set afresh, with the type.
  std::optional<LocalMessageType> endedEvent;
  // Refreshed when the list of activities comes, after the activity centre's dot.
  const char* redPath = nullptr;
};

class ActivityKinds {
 public:
  // Throws for a type that is added twice.
  static void Add(ActivityType type, ActivityKind kind);
  // Null for a type that no feature adds.
  static const ActivityKind* Find(int type);
  // In the order of adding.
  static const std::vector<std::pair<ActivityType, ActivityKind>>& All();
};

}  // namespace thornvale
