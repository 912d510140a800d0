/*
 * Keeps the kinds in one shared vector of pairs, in the order of adding, and searches it from the
 * front; Add asks Find first, so a type has at most one entry.
 */
#include "activities/activity_kinds.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/run_local.h"

namespace thornvale {
namespace {

constinit engine::RunLocal<std::vector<std::pair<ActivityType, ActivityKind>>> s_kinds;

}  // namespace

void ActivityKinds::Add(ActivityType type, ActivityKind kind) {
  if (Find(static_cast<int>(type)))
    throw std::logic_error("an activity type is added twice: " +
                           std::to_string(static_cast<int>(type)));
  s_kinds->emplace_back(type, std::move(kind));
}

const ActivityKind* ActivityKinds::Find(int type) {
  const auto& kinds = *s_kinds;
  const auto found = std::ranges::find(kinds, static_cast<ActivityType>(type),
                                       &std::pair<ActivityType, ActivityKind>::first);
  // Points into the vector, so it holds only until the next Add, which may move the entries.
  return found == kinds.end() ? nullptr : &found->second;
}

const std::vector<std::pair<ActivityType, ActivityKind>>& ActivityKinds::All() { return *s_kinds; }

}  // namespace thornvale
