#pragma once

#include <string>

#include "services/entities/view_bind_entity.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class BuildingEvent;
class BuildingModel;
class BuildingUpdata;

class BuildingUpdateTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  Ref<BuildingUpdata> BuildingUpdate;
  Handle<thornvale::BuildingEvent> BuildingEvent;
};

// The stages of the scaffold that stands in for a building while it is upgraded or repaired.
enum class RepairState {
  None,
  Start,
  StartOver,
  Repairing,
  RepairComplate,
  RepairComplateOpen,
  RepairComplateOpenOver,
  End
};

// Over a building that is being upgraded: the time left on a ring, the price of finishing now,
// and the scaffold in the building's place; at the end, the building at its new level.
class BuildingUpdateTagLogic final : public ViewBindEntityLogic<BuildingUpdateTagData> {
 public:
  // Gives the tag's serial id.
  static int Show(const Handle<BuildingEvent>& building, const Ref<BuildingUpdata>& upgrade);

  void SetState(RepairState state);
  bool IsStartRepair() const { return _curState > RepairState::None; }
  bool IsRepairOver() const { return _curState > RepairState::Repairing; }
  bool CanComplate() const;
  void OnRepairOverClick();
  void OnSpeedUpBtnClick();
  void ShowCompleteEffect();

 protected:
  void OnInitComponent() override;
  void OnShow(const Ref<BuildingUpdateTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  Vec3 GetOffset() override;

 private:
  bool IsTimed() const;
  bool HasScaffold() const;
  Handle<Node> Picture() const;
  void ShowPicture(bool shown);
  void ShowPictureSoon();
  void Countdown(int secondsLeft);
  void ShowTimeUp();
  void StartScaffold();
  Handle<Node> MakeScaffold();
  void OnStartPlayed();
  void EnterState(RepairState state);
  void OnUpgradeEnd(const EventObject& event);
  void TellOfAWarehouseUpgrade();
  void LeaveWithTheBuildingAway();
  void OnRebind(const EventObject& event);
  void OnChangeComplateOpen();
  void CreateTempBuilding();
  void Rebuild(Vec3i cell);

  Handle<Node> _timeGoRepairingNode;
  Handle<Node> _timeGoComplateNode;
  Handle<Text> _timeTxt;
  Handle<Image> _timeProgress2;
  Handle<Button> _speedUpBtn;
  Handle<Button> _BuildBtn;
  Handle<Node> _repairingRoot;
  Handle<Node> _timeFrameRoot;
  Handle<Text> _diamondTxt;
  Handle<Node> _diamondIcon;
  Handle<Node> spineNodeFront;
  int _scaffoldEntity = 0;
  Handle<Camera> _mainCamera;

  Ref<BuildingModel> _model;
  Ref<BuildingUpdata> _serverData;
  RepairState _curState = RepairState::None;
  Handle<BuildingEvent> _buildingEvent;
  int _hadRepairTime = 0;
  bool overFlag = false;
  bool startPlayed = false;
  Vec2 spriteSize{0};
  int tempInt = 0;
  int _soundTime = 0;
  bool lockflag = false;
  bool mTimeOutHide = false;
};

}  // namespace thornvale
