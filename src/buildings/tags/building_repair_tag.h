#pragma once

#include "buildings/tags/building_update_tag.h"
#include "protos/map_records.h"
#include "tables/fwd.h"

namespace engine {
class SpriteRenderer;
}

namespace thornvale {

class BuildingRepairTagData final : public ViewBindEntityData {
 public:
  BuildingRepairTagData(Handle<Node> target, thornvale::ViewLayer layer,
                        Ref<BuildingLock_tile> cfgData, Handle<thornvale::BuildingEvent> building,
                        Ref<protos::TBuildingRepairNewBean> serverData)
      : ViewBindEntityData(std::move(target), layer),
        CfgData(std::move(cfgData)),
        BuildingEvent(std::move(building)),
        ServerData(std::move(serverData)) {}

  const Ref<BuildingLock_tile> CfgData;
  const Handle<thornvale::BuildingEvent> BuildingEvent;
  const Ref<protos::TBuildingRepairNewBean> ServerData;
};

// Over a ruin whose repair takes time: the time left, a bar and finishing now for diamonds; the
// works stand in the ruin's place. At the end it asks for the completion, and asks again while no
// success has come, also once the tag itself has gone.
class BuildingRepairTagLogic final : public ViewBindEntityLogic<BuildingRepairTagData> {
 public:
  static constexpr int MAX_TRY_COUNT = 10;

  // Gives the tag's serial id.
  static int Show(const Handle<BuildingEvent>& ruin, const Ref<BuildingLock_tile>& row,
                  const Ref<protos::TBuildingRepairNewBean>& record);

 protected:
  void OnInitComponent() override;
  void OnShow(const Ref<BuildingRepairTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  Vec3 GetOffset() override;

 private:
  // One request to complete a repair, and whether it has succeeded. It outlives the showing that
  // sent it: the pooled tag may have gone, or moved on to another ruin, by the time it is answered.
  struct Completion : RefCounted {
    Ref<BuildingModel> model;
    int ruinCid = 0;
    bool isrequestSuccess = false;
  };

  Handle<SpriteRenderer> RuinSprite() const;
  void ShowRuin(bool shown);
  void Countdown();
  void StartWorks(int secondsLeft);
  void Enter(RepairState state);
  void OnCompletion();
  void RestoreRuin();
  void SendCompletion();
  void Post(const Ref<Completion>& completion);
  void OnCompleted(const Ref<Completion>& completion);
  void CheckRetry(const Ref<Completion>& completion);
  void OnSpeedUpClick();
  void HideWorks();

  Handle<Node> _timeGoRepairingNode;
  Handle<Node> _timeGoComplateNode;
  Handle<Text> _diamondTxt;
  Handle<Text> _timeTxt;
  Handle<Image> _timeProgress2;
  Handle<Button> _speedUpBtn;
  Handle<Node> spineNodeFront;
  int _worksEntity = 0;
  Ref<BuildingModel> _model;
  Ref<BuildingLock_tile> _cfgData;
  Ref<protos::TBuildingRepairNewBean> _serverData;
  RepairState _curState = RepairState::None;
  Handle<BuildingEvent> _buildingEvent;
  int _hadRepairTime = 0;
  // The completion that this showing sent, while it is shown.
  Ref<Completion> _completion;
  int mTryResetCount = 0;
  bool lockflag = false;
  bool overFlag = false;
  bool startPlayed = false;
  Vec2 spriteSize{0};
  Handle<Camera> _mainCamera;
  int tempInt = 0;
  int _soundTime = 0;
};

}  // namespace thornvale
