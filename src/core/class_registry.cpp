/*
 * Orders the registered service classes for starting, and makes or lists named classes by kind.
 * StartOrder first sets each class that names another behind it, then sorts by priority without
 * disturbing equal ones. Create and Names scan one shared list in the order of adding.
 */
#include "core/class_registry.h"

#include <algorithm>
#include <functional>

#include "core/log.h"

namespace thornvale {
namespace {

using ServiceClasses = std::vector<ClassRegistry::ServiceClass>;

// Each class that names one to start after goes right after it and those placed there before.
ServiceClasses PlaceAfterTheirClasses(const ServiceClasses& classes) {
  ServiceClasses placed;
  std::ranges::copy_if(classes, std::back_inserter(placed),
                       [](const auto& each) { return each.after.empty(); });
  for (const auto& each : classes) {
    if (each.after.empty()) continue;
    // Only classes already placed are found, so a class that names a follower must be added after
    // that follower.
    auto place = std::ranges::find(placed, each.after, &ClassRegistry::ServiceClass::name);
    if (place == placed.end()) {
      // The class is still kept: it goes to the end of those placed so far.
      Log::Error("{0} starts after {1}, which no feature adds", each.name, each.after);
    } else {
      ++place;
      while (place != placed.end() && place->after == each.after) ++place;
    }
    placed.insert(place, each);
  }
  return placed;
}

}  // namespace

ServiceClasses ClassRegistry::StartOrder(const ServiceClasses& classes) {
  ServiceClasses sorted;
  for (const auto& next : PlaceAfterTheirClasses(classes)) {
    // Inserting behind the last equal priority keeps the given order: 0, 5, 0 becomes 5, 0, 0 with
    // the first 0 still ahead.
    sorted.insert(
        std::ranges::upper_bound(sorted, next.priority, std::greater(), &ServiceClass::priority),
        next);
  }
  return sorted;
}

Ref<RefCounted> ClassRegistry::Create(const std::type_info& kind, std::string_view name) const {
  for (const NamedClass& named : _named) {
    // The first match wins, so a later class under the same kind and name is not made.
    if (named.name == name && named.kind == kind) return named.create();
  }
  return nullptr;
}

std::vector<std::string> ClassRegistry::Names(const std::type_info& kind) const {
  std::vector<std::string> names;
  for (const NamedClass& named : _named) {
    if (named.kind == kind) names.push_back(named.name);
  }
  return names;
}

}  // namespace thornvale
