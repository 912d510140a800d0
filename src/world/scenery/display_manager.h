#pragma once

#include <unordered_set>

#include "core/event_object.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

namespace thornvale {

// Can switch off the map objects that are far from the view. Nothing subscribes it to the camera's
// moves, as the renderer skips such objects anyway and a building that is off stops its work.
class DisplayManager : public RefCounted, public Singleton<DisplayManager>, public EventObserver {
 public:
  // How far below the top of the camera's range the far background comes into sight.
  static constexpr float kProspectReach = 10;

  DisplayManager();

  void Add(Handle<Node> object) { goList.insert(std::move(object)); }
  void Remove(const Handle<Node>& object) { goList.erase(object); }
  void SetProspect(Handle<Node> object) { prospect = std::move(object); }
  // On the screen, or at most one screen away.
  static bool IsInView(Vec3 worldPos);
  void OnUpdate();
  void handleEvent(const EventObject& event) override;

 private:
  Handle<Node> prospect;
  std::unordered_set<Handle<Node>> goList;
};

// Switches its node off once it leaves the main camera's view.
class DisplayInView : public Component {
 private:
  void Update() override;
};

}  // namespace thornvale
