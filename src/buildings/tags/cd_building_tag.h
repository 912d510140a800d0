/*
 * Pairs the data tied to a building's node with the logic that writes its countdown; callers go
 * through the two static methods, and a tag left alone hides itself when its time runs out.
 */
#pragma once

#include <string>

#include "services/entities/view_bind_entity.h"

namespace thornvale {

class BuildingEvent;
class CDBuildingData;

class CDBuildingTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  // Read on show and again at each update, so it must be set before the entity is shown.
  Ref<CDBuildingData> CDbuildingData;
  Handle<thornvale::BuildingEvent> BuildingEvent;
};

// For a few seconds after a tap, how long a cooldown building still needs.
class CDBuildingTagLogic final : public ViewBindEntityLogic<CDBuildingTagData> {
 public:
  static void ShowCDBuildingTag(const Ref<CDBuildingData>& cdtagdata,
                                const Handle<BuildingEvent>& buildingEvent,
                                const std::string& resPath);
  static void HideBuildingTag();

 protected:
  void OnShow(const Ref<CDBuildingTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void ShowCountdown();

  // Seconds the tag still stands, refilled by OnShow.
  float showTagTime = 0;
};

}  // namespace thornvale
