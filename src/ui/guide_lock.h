#pragma once

#include <string>
#include <unordered_set>

#include "core/event_subscriber.h"
#include "engine/scene/node.h"

namespace thornvale {

// Keeps the bound widgets of a view that opens during a guide from being used, until the guide is
// over. Widgets that were off before stay off afterwards.
class GuideLock : public EventSubscriber {
 public:
  void Apply(const std::string& viewName, Handle<Node> root);
  // Switches the widgets on, whether it was this lock that switched them off or not.
  void Lift(const std::string& viewName, Handle<Node> root);
  void LiftIfLocked();

 private:
  void OnGuideGroupOver();
  void SetGameObjectEnable(Handle<Node> root, bool isActive);

  std::string _viewName;
  Handle<Node> _lockedRoot;
  std::unordered_set<Handle<Component>> _keepSet;  // Off already when the lock came.
};

// Makes one node's widgets usable or inert. A node without any has all graphics below it switched.
void SetWidgetsAvailable(Handle<Node> node, bool available);

}  // namespace thornvale
