#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingBuildings : RefCounted, IBuildingDataModule {
  Ref<BuildingData> GetBuilding(const std::string&) const override { return {}; }
  Ref<BuildingData> GetBuilding(Vec3i) const override { return {}; }
  Ref<BuildingData> GetBuildingBySid(const std::string&, bool) const override { return {}; }
  Ref<BuildingData> GetBuildingByCid(int, bool) const override { return {}; }
  BuildingList GetBuildingsByCid(int, bool) const override { return {}; }
  BuildingList GetBuildingsWithID(int, bool) const override { return {}; }
  std::vector<std::string> GetSidsByCid(int, bool) const override { return {}; }
  std::vector<Vec3i> GetAllCellPosByCid(int, bool) const override { return {}; }
  Vec3i GetCellPosByCid(int, bool) const override { return {}; }
  int GetBuildingCount(int, bool) const override { return {}; }
  bool IsHaveBuilding(int, bool) const override { return {}; }
  BuildingList GetBuildingsByTag(int, bool) override { return {}; }
  BuildingList GetBuildingInRect(Rect) const override { return {}; }
  BuildingList GetBuildingInRect(const std::vector<Vec3i>&) const override { return {}; }
  const BuildingMap& GetAllBuildingDates() const override { return none0; }
  BuildingList GetAllBuildingDates(bool) const override { return {}; }
  BuildingList GetAllOnSceneBuildings() const override { return {}; }
  BuildingList GetAllIslandBuilding() const override { return {}; }
  bool IsSimulationBuilding(const std::string&) const override { return {}; }
  int GetSimulationBuildingCount(int) const override { return {}; }
  Ref<BuildingData> GetSimulationSidBuildingByCid(int, bool) const override { return {}; }
  BuildingList GetBuildingsWithExpendID(int, bool) const override { return {}; }
  BuildingList GetBuildingsWithRepairExpendID(int, bool) const override { return {}; }
  BuildingList GetBuildingsWithUpgradeable(bool) const override { return {}; }
  BuildingList GetBuildingsWithProduction() const override { return {}; }
  BuildingList GetBuildingsWithGroundLock(bool) const override { return {}; }
  BuildingList GetBuildingsWithLockType(int, bool) const override { return {}; }
  BuildingList GetFactoryBuildings() const override { return {}; }
  BuildingList GetAllBuildUpDates() const override { return {}; }
  RepairChain IsLinkBuilding(int) const override { return {}; }
  Ref<BuildingLock_tile> GetBuildingLockTileByReward(const std::string&, bool) const override {
    return {};
  }
  int GetMaxVigor() const override { return {}; }
  VigorCaps GetVigors(int) const override { return {}; }
  Ref<BuildingData> GetIdleBuilding(int) const override { return {}; }
  BuildingMap GetIdleBuildings(int) const override { return {}; }
  int GetIdleBuildingsCount(int) const override { return {}; }
  bool HasIdleBuildings(int) const override { return {}; }
  void TempUse(const std::string&) override {}
  void TempRecovery(const std::string&) override {}
  void TempRecovery(const std::vector<std::string>&) override {}
  BuildingList EditDialogUpdateBuilding(int, int) override { return {}; }
  void LocalUpdateData(const std::vector<Ref<protos::Building>>&, bool) override {}
  void LocalRemoveData(const std::vector<std::string>&) override {}
  void RemoveData(const std::vector<std::string>&) override {}
  void RemoveBuilding(Handle<BuildingEvent>) override {}
  void ClearIslandDatas() override {}
  void ClearAllBuilding() override {}
  const OrderedMap<std::string, Ref<GiftBuildingData>>& GetGiftBuildDatas() const override {
    return none1;
  }
  Ref<GiftBuildingData> GetGiftBuildDataBySid(const std::string&) const override { return {}; }
  std::vector<Ref<GiftBuildingData>> GetGiftBuildDatasByReward(const std::string&) const override {
    return {};
  }
  void RequestDressBuildingGift(Handle<BuildingEvent>) override {}
  int EnterInstanceId() const override { return {}; }
  int64_t EnterInsFirstTime() const override { return {}; }
  Ref<BuildingLimitedTimeData> GetLimitedTimeData(const std::string&) const override { return {}; }
  const OrderedMap<std::string, Ref<BuildingLimitedTimeData>>& GetAllLimitedTimeDatas()
      const override {
    return none2;
  }
  CollectBuildings& GetCollectBuildDatas() override { return none3; }
  BuildingMap& GetAllBusinessShopDatas() override { return none4; }
  Ref<ShopMall_Purchase> GetShopMallPurchase(int) const override { return {}; }
  void UpdateShowBusinessTag(Ref<BuildingData>) override {}
  std::vector<Ref<protos::Building>> ToDataCacheProvider() const override { return {}; }
  std::vector<Ref<protos::GiftBuildInfo>> GiftInfoToDataCacheProvider() const override {
    return {};
  }
  void SetCurClickBuildEvent(Handle<BuildingEvent>) override {}
  Handle<BuildingEvent> GetCurClickBuildEvent() const override { return {}; }

  BuildingMap none0;
  OrderedMap<std::string, Ref<GiftBuildingData>> none1;
  OrderedMap<std::string, Ref<BuildingLimitedTimeData>> none2;
  CollectBuildings none3;
  BuildingMap none4;
};

}  // namespace

void BuildingManager::handleEvent(const EventObject&) {}
void BuildingManager::RequestBuilding(const std::string&, int,
                                      Callback<void(Ref<FactoryBuildData>)>) {}
void BuildingManager::RequestBuilding(const OrderedMap<std::string, int>&) {}
void BuildingManager::RequestFarm(const std::string&, int, Callback<void(Ref<FeedCowViewData>)>) {}
void BuildingManager::SeverDataHandler(const NetResponsePackage&) {}
void BuildingManager::OnFlowerGetDataSuccess(Ref<protos::FlowerBuildingNewGetData_S>) {}

int BuildingUpdateUtils::GetPrefabFromCidAndLevel(int cid, int) { return cid; }

Vec3 BuildingUtils::GetBuildingMountPoint(const Handle<Node>&) { return Vec3(0); }
Vec3 BuildingUtils::GetBuildingCenterWorldPos(Vec3i, int) { return Vec3(0); }

void BuildingManager::TransmitSceneEvent(const std::string&) {}

void RegisterPendingBuildings(ClassRegistry& registry) {
  registry.AddNeutral<PendingBuildings, IBuildingDataModule>();
}

}  // namespace thornvale
