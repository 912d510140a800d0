#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "buildings/red_manager.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingBuildings : RefCounted, IBuildingDataModule {
  const OrderedMap<std::string, Ref<BuildingData>>& GetAllBuildingDates() const override {
    return none;
  }
  void LocalUpdateData(const std::vector<Ref<protos::Building>>&, bool) override {}
  Ref<GiftBuildingData> GetGiftBuildDataBySid(const std::string&) const override { return nullptr; }

  OrderedMap<std::string, Ref<BuildingData>> none;
};

}  // namespace

void BuildingManager::RequestBuilding(const std::string&, int,
                                      Callback<void(Ref<FactoryBuildData>)>) {}
void BuildingManager::RequestBuilding(const OrderedMap<std::string, int>&) {}
void BuildingManager::RequestFarm(const std::string&, int, Callback<void(Ref<FeedCowViewData>)>) {}
void BuildingManager::SeverDataHandler(const NetResponsePackage&) {}
void BuildingManager::OnFlowerGetDataSuccess(Ref<protos::FlowerBuildingNewGetData_S>) {}

int BuildingUpdateUtils::GetPrefabFromCidAndLevel(int cid, int) { return cid; }

void RedManager::RegisterRedType(const std::string&, RedNum, const std::string&) {}
void RedManager::UnRegister(const std::string&, const std::string&) {}
void RedManager::Clear() {}

Vec3 BuildingUtils::GetBuildingMountPoint(const Handle<Node>&) { return Vec3(0); }
Vec3 BuildingUtils::GetBuildingCenterWorldPos(Vec3i, int) { return Vec3(0); }

void RegisterPendingBuildings(ClassRegistry& registry) {
  registry.AddNeutral<PendingBuildings, IBuildingDataModule>();
}

}  // namespace thornvale
