#pragma once

#include <set>
#include <string>

#include "services/entities/entity_logic.h"

namespace thornvale {

class BuildingEvent;

class BuildingTagData final : public EntityData {
 public:
  std::string BuildingSid;
  int BuildingCid = 0;
  Handle<thornvale::BuildingEvent> BuildingEvent;
};

// The name plate of the building that was tapped last. It stands in the world, not on the canvas.
class BuildingTagLogic final : public EntityLogicOf<BuildingTagData> {
 public:
  static void ShowBuildingTag(const std::string& buildingSid, int buildingCid,
                              const Handle<BuildingEvent>& buildingEvent);
  static void HideBuildingTag();
  // A feature's special building, which opens something of its own and so shows no name plate,
  // as the special ids of the game's list do.
  static void AddSpecialBuilding(int cid);
  static bool IsSpecialBuilding(int cid);

 protected:
  void OnShow(const Ref<BuildingTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void SubscribeEvent(EventSystem& eventSystem) override;

 private:
  float _showTime = 0;
};

}  // namespace thornvale
