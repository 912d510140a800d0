#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/event_subscriber.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace engine {
class Node;
}

namespace thornvale {

class BuildingEvent;
class BuildingModel;
class BuildingUnLock;
class FactoryBuildData;
class FeedCowViewData;
struct ArrowSetting;
struct Common_items;
struct Ground_tile;
struct Instance_Camera;
struct NetResponsePackage;

// Turns a tap on a building into the feature behind it. The bodies are in taps/.
class BuildingManager : public EventSubscriber, public Singleton<BuildingManager> {
 public:
  // How the bubbles over buildings scale and spread with the camera's zoom.
  struct BuildingRedTipConfig {
    bool TryGetCameraSize(float& min, float& max) const;
    // False for a row of more than seven.
    bool TryGetCellSpacing(int number, float& max, float& min) const;

    float Zoom_Min = 0;
    float Zoom_Max = 0;
    float range_2_5_max = 0;
    float range_2_5_min = 0;
    float range_6_max = 0;
    float range_6_min = 0;
    float range_7_max = 0;
    float range_7_min = 0;
  };

  // Between these it hears the taps on the island.
  void Init();
  void Dispose();
  void BindAllEvent();
  void UnBindAllEvent();
  void handleEvent(const EventObject& event) override;
  // A tap on the building whose origin is that cell.
  void OnBuildingClickEvent(Vec3i cell);
  void OnBuildingClickEventProxy(Vec3i cell) { OnBuildingClickEvent(cell); }

  void SetBuildingRedTip(Ref<Instance_Camera> cameraConfig, Ref<Common_items> commonConfig);
  const BuildingRedTipConfig& RedTipConfig() const { return redTipConfig; }

  // As in BuildingUtils.
  static Handle<Node> GetBuildingGoByCellPos(Vec3i cell);
  static Handle<BuildingEvent> GetBuildingEventByCellPos(Vec3i cell);
  static Handle<BuildingEvent> GetBuildingEventBySid(const std::string& sid);
  static std::vector<Vec3i> GetBuildingRectBySid(const std::string& sid);

  // These zoom in and glide: to the middle of a footprint, up a building, and to a node.
  static void CameraToBuilding(Vec3i cell, int buildingCid, Callback<> cb = {});
  static void CameraToBuildingCenter(Vec3i cell, Handle<Node> buildingTransform = {},
                                     Callback<> cb = {});
  static void CameraToBuildingCenter(Vec3i cell, float buildingHeight, Callback<> cb = {});
  static void CameraToBuildingMovePoint(Handle<Node> goTransform, Callback<> cb = {});

  // What the world asks before it acts on a touch.
  static bool IsSpecialBuilding(Vec3i cell);
  // Whether a tap on that kind concerns the airport.
  bool isSpecialBuilding(int cid);
  static bool GroundDataCanMove(Vec3i cell);
  // A plot with a crop, or a factory that produces under a speed-up.
  static bool IsWorking(Vec3 point);
  static bool IsWorking(Vec3i cell);
  // Something to clear or repair stands there, on open ground.
  static bool IsBuildingLock(Vec3i cell);
  static bool IsCanRemoveBuilding(int cid);
  // Offers the tap to such a building; true when that is the end of it.
  static bool InterceptTap(Vec3i cell);
  static Handle<BuildingUnLock> OnBuildingLockTileTap(Vec3i cell);
  // Whether the guide forbids a tap on it.
  static bool GuideHasLockBuilding(const Ref<BuildingModel>& model);

  // What a tap on a crop plot, a factory, a pasture and the warehouse does.
  void FarmEvent(Handle<Node> target, Vec3i cellPos, Ref<BuildingModel> model);
  void FarmPlantEvent(Handle<Node> target, Vec3i cellPos, Ref<BuildingModel> model);
  void FarmCowEvent(Handle<Node> target, Vec3i cellPos, Ref<BuildingModel> model);
  void WareHouseEvent(Handle<Node> target, Vec3i cellPos, Ref<BuildingModel> model);

  // One factory's data, from the cache or else from the server.
  void RequestBuilding(const std::string& sid, int cid,
                       Callback<void(Ref<FactoryBuildData>)> callback);
  // Refreshes the views of these factories, given as sid and cid.
  void RequestBuilding(const OrderedMap<std::string, int>& dict);
  void RequestFarm(const std::string& sid, int cid, Callback<void(Ref<FeedCowViewData>)> callback);
  // Take the server's data of all factories, and of one pasture.
  void SeverDataHandler(const NetResponsePackage& data);
  void OnFlowerGetDataSuccess(Ref<protos::FlowerBuildingNewGetData_S> reply);

  // Glide to the elf temple; then open its view, or point the guide's arrow at a part of it.
  static void OpenElfView(Payload param = {});
  static void Handle_To_UI_OpenElfView(Handle<Node> uiObject, const ArrowSetting& setting);

  // Greys a building; given a cell or a building, when it stands on locked ground.
  static void SetLockBuildingColor(Handle<Node> building, bool locked);
  static void SetLockBuildingColor(Vec3i cell);
  static void SetLockBuildingColor(Handle<BuildingEvent> building);

  Ref<BuildingModel> currentBuildModel;  // The factory tapped last.
  // Asks whether to travel to the instance of that id.
  void TransmitSceneEvent(const std::string& param);

 private:
  void DefaultEvent(Handle<BuildingEvent> building);
  void OpenPlantDialog(Ref<BuildingModel> model, Vec3i cameraCell);

  BuildingRedTipConfig redTipConfig;
  std::optional<std::vector<std::string>> specialBuildingIdArr;
  Ref<FeedCowViewData> feedcowviewData;  // Of the pasture that waits for its data.
  int _openFarmSerialIdForGuide = 0;     // The queued step that opens the seed dialog.
};

}  // namespace thornvale
