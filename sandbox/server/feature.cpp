/*
 * Collects the enrolment functions that `Feature` objects hand in, and lets each new `Registry`
 * run them to fill its own tables of routes and hooks.
 */
#include "sandbox/server/feature.h"

#include <stdexcept>

namespace sandbox {
namespace {

// Filled while the program loads, and only read afterwards.
auto& Features() {
  // A static inside a function is made on first use, so a `Feature` in any source file can enrol,
  // whichever file is initialised first.
  static std::multimap<std::string_view, void (*)(Registry&)> features;
  return features;
}

}  // namespace

Feature::Feature(std::string_view name, void (*enrol)(Registry&)) {
  Features().emplace(name, enrol);
}

Registry::Registry() {
  for (const auto& [name, enrol] : Features()) enrol(*this);
}

const Registry::Handler* Registry::FindRoute(int requestId) const {
  const auto route = _routes.find(requestId);
  return route == _routes.end() ? nullptr : &route->second;
}

void Registry::RunHooks(std::type_index kind, Player& player, void* event) const {
  const auto hooks = _hooks.find(kind);
  if (hooks == _hooks.end()) return;
  // No hooks for an event is normal: `RunHooks` then returns without effect.
  for (const auto& [order, hook] : hooks->second) hook(player, event);
}

void Registry::AddRoute(int requestId, Handler handler) {
  if (!_routes.emplace(requestId, std::move(handler)).second) {
    throw std::logic_error("two features answer request " + std::to_string(requestId));
  }
}

void Registry::AddHook(std::type_index kind, Order order, Hook hook) {
  _hooks[kind].emplace(order, std::move(hook));
}

}  // namespace sandbox
