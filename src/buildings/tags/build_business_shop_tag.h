#pragma once

#include <string>

#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"
#include "services/entities/view_bind_entity.h"

namespace engine {
class Button;
}

namespace thornvale {

class BuildingData;
class BuildingEvent;

// The kind of a business shop's offer: a biology offer drives the shared biology countdown.
ENGINE_ENUM(BiologyType, none = 0, pigType = 1);

class BuildBusinessShopTagData final : public ViewBindEntityData {
 public:
  BuildBusinessShopTagData(Handle<Node> target, thornvale::ViewLayer layer, std::string _sid,
                           Handle<thornvale::BuildingEvent> buildingEvent);

  // The building's object, looked up again by sid once the one held is gone.
  Handle<thornvale::BuildingEvent> BuildingEvent();

  std::string sid;
  int entitySerialId = 0;
  BiologyType biologyType = BiologyType::none;
  Handle<thornvale::BuildingEvent> _buildingevent;
  Ref<BuildingData> buildData;
};

// The tag over a business shop of an island: its one button opens the shop's offer. Any number
// show at once; those of biology offers keep one countdown running between them.
class BuildBusinessShopTagLogic final : public ViewBindEntityLogic<BuildBusinessShopTagData> {
 public:
  static bool ShowBuildBusinessShopTag(Ref<BuildBusinessShopTagData> data);
  static void ShowAllBuildBusinessShopTag();
  static void HidenAllBuildBusinessShopTag();
  static void HideBuildBusinessShopTag(int entitySerialId, bool isrequestRemoveBuild);
  static void RemoveBuildBusiness(const std::string& sid);
  static Ref<BuildBusinessShopTagData> GetBusinessShopTagData();
  static void StartBiologyTimer();
  static void CloseBiologyTimer();
  // The running biology countdown; 0 for none.
  static int& timerId();

  void tipBtnHandler();
  // The tag's scale for the camera's size: smaller as the camera zooms out beyond 5.
  static float ScaleB(float A);

 protected:
  void OnShow(const Ref<BuildBusinessShopTagData>& data) override;
  void SubscribeEvent(EventSystem& events) override;
  void UnSubscribeEvent(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  static OrderedMap<std::string, Ref<BuildBusinessShopTagData>>& alltagDic();
  static bool AnyBiology();

  Ref<BuildBusinessShopTagData> businessShopTagData;
  Handle<engine::Button> TipBtn;
};

}  // namespace thornvale
