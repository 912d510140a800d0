#pragma once

#include <string>

#include "services/entities/view_bind_entity.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class BuildingEvent;
class BuildingLimitedTimeData;

class BuildingLimitedTimeTagData_Duplicate final : public ViewBindEntityData {
 public:
  BuildingLimitedTimeTagData_Duplicate(Handle<Node> target, thornvale::ViewLayer layer,
                                       std::string _sid,
                                       Ref<BuildingLimitedTimeData> _limitedTimeData,
                                       Handle<thornvale::BuildingEvent> buildingEvent,
                                       bool _isshowNormal);

  const Ref<BuildingLimitedTimeData>& limitedTimeData() const { return _limitedTimeData; }
  // Looked up again by its sid once the stored one is gone.
  Handle<thornvale::BuildingEvent> BuildingEvent();

  std::string sid;
  bool isshowNormal = true;

 private:
  Ref<BuildingLimitedTimeData> _limitedTimeData;
  Handle<thornvale::BuildingEvent> _buildingevent;
};

// Over a building of an island that goes some minutes after the first visit: the time left as a
// text and a ring that empties, red in the last quarter hour; a tap opens its rewards and the
// button that unlocks it for good, by paying, by an advert or for free.
class BuildingLimitedTimeTagLogic_Duplicate final
    : public ViewBindEntityLogic<BuildingLimitedTimeTagData_Duplicate> {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
  // Over every building of the island on show that has one.
  static void ShowAllBuildingLimitedTag();
  static bool ShowBuildingLimitedTag(Handle<Node> binder, const std::string& sid,
                                     Ref<BuildingLimitedTimeData> data,
                                     Handle<BuildingEvent> building, bool isshowNormal);

  void showTagView();
  void handleEvent(const EventObject& event) override;

 protected:
  void OnShow(const Ref<BuildingLimitedTimeTagData_Duplicate>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  void SubscribeEvent(EventSystem& eventSystem) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  void FindParts();
  void UpdateView();
  void ShowRewards();
  void ShowCost();
  void refreshTimeview();
  void ShowRing(const Handle<engine::Image>& ring, const Handle<engine::Image>& other, float fill);
  void OpenPanel();
  void autoParentbtnHandler() { OpenPanel(); }
  void consumeBtnHandler();
  void adBtnHandler() { DoUnlockFun(); }
  void noConsumeBtnHandler();
  void DoUnlockFun();

  Ref<BuildingLimitedTimeTagData_Duplicate> limitedTimeTagData;
  Handle<Node> clickParent;
  Handle<engine::Text> clickCountDownTime;
  Handle<Node> rewardContent;
  Handle<engine::Button> consumeBtn, adBtn, noConsumeBtn;
  Handle<Node> autoParent;
  Handle<engine::Text> CountDownTime;
  Handle<engine::Image> tweenNormal, tweenRed;
  Handle<engine::Button> autoParentbtn;
  int countdown = -1;
  int isInitial = 0;
  Ref<engine::Tween> _ringTween;
};

}  // namespace thornvale
