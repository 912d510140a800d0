#pragma once

#include <string>

#include "buildings/tags/timed_building_tag.h"

namespace engine {
class Tween;
}  // namespace engine

namespace thornvale {

class BuildingLimitedTimeTagData_Duplicate final : public TimedBuildingTagData {
 public:
  using TimedBuildingTagData::TimedBuildingTagData;
};

// Over a building of an island that goes some minutes after the first visit: the time left as a
// text and a ring that empties, red in the last quarter hour; a tap opens its rewards and the
// button that unlocks it for good, by paying, by an advert or for free.
class BuildingLimitedTimeTagLogic_Duplicate final
    : public TimedBuildingTagLogic<BuildingLimitedTimeTagData_Duplicate> {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
  // Over every building of the island on show that has one.
  static void ShowAllBuildingLimitedTag();
  static bool ShowBuildingLimitedTag(Handle<Node> binder, const std::string& sid,
                                     Ref<BuildingLimitedTimeData> data,
                                     Handle<BuildingEvent> building, bool isshowNormal);

  void showTagView() override;
  void handleEvent(const EventObject& event) override { HearTap(event); }

 protected:
  void OnShow(const Ref<BuildingLimitedTimeTagData_Duplicate>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void UpdateView();
  void ShowCost();
  void refreshTimeview();
  void ShowRing(const Handle<engine::Image>& ring, const Handle<engine::Image>& other, float fill);
  void noConsumeBtnHandler() override;
  void ShowUnlockButton() override;
  void PressUnlockButton();

  Ref<engine::Tween> _ringTween;
};

}  // namespace thornvale
