#pragma once

#include <string>
#include <vector>

#include "core/event_object.h"
#include "core/singleton.h"

namespace thornvale {

class BuildingEvent;

// Bursts where ground or a building has opened, and butterflies over flower beds.
class WorldEffectManager : public RefCounted,
                           public Singleton<WorldEffectManager>,
                           public EventObserver {
 public:
  void Init();
  // The data of both events is a Rect of cells.
  void handleEvent(const EventObject& event) override;
  void OnUnLockMap(Rect cells, const std::string& effectName);
  void AddHudieEff(Handle<BuildingEvent> building);

 private:
  std::vector<int> HudieEffs;  // Serial ids of entities.
};

}  // namespace thornvale
