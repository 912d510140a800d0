#include "core/class_registry.h"
#include "guide/guide_data_manager.h"
#include "guide/guide_service.h"
#include "guide/work_flow.h"
#include "guide/work_node_view_define.h"
#include "protos/factory.h"

namespace thornvale {
bool GuideDataManager::CheckLocalTaskInfo() const { return true; }
std::vector<std::pair<std::string, int>> GuideDataManager::InitGuideData() { return {}; }
void GuideDataManager::SaveGuideData2Local(const std::string&, int) {}
void GuideDataManager::GetTaskInfo(int) {}
bool GuideDataManager::IsExitFarming() const { return false; }
void GuideDataManager::UpdateFarmState(const std::vector<std::string>&) {}
void GuideDataManager::SaveFactoryData2Local(
    const std::vector<Ref<protos::FactoryBuildingNewData>>&) {}
Ref<protos::FactoryBuildingNewUpdateData_S> GuideDataManager::BuildingHandle(int, int, int,
                                                                             const std::string&,
                                                                             int) {
  return MakeRef<protos::FactoryBuildingNewUpdateData_S>();
}
void GuideDataManager::checkMainTaskStatus(int, int) {}
void GuideDataManager::CreateFarm() {}
void GuideDataManager::RemoveFarm() {}
void GuideDataManager::UpdateUserData(int, bool) {}
void GuideDataManager::UpdateItemData(const std::string&, bool, bool) {}
void GuideDataManager::UpdateCurrencyData(const std::string&, bool) {}
void GuideDataManager::SaveUpdateBuildingData2Local(const std::vector<Ref<protos::Building>>&) {}
void GuideDataManager::SetUId(int64_t) {}
void GuideDataManager::ParseServerTaskData(const std::vector<int>&,
                                           const std::vector<Ref<protos::Task>>&,
                                           const std::vector<Ref<protos::User>>&) {}
bool GuideDataManager::GetBPlantWheatAgain() const { return false; }
void GuideDataManager::ResetSynStatus() {}
void GuideDataManager::UpdateTileDataByRunTile(const std::vector<Ref<protos::Tile>>&) {}

void GuideDataManager::SaveUserData2Local(const std::vector<Ref<protos::User>>&) {}

void GuideDataManager::SaveCurrency2Local(const std::vector<Ref<protos::Currency>>&) {}

void GuideDataManager::SaveItemToLocal(const std::vector<Ref<protos::Item>>&) {}

bool GuideDataManager::GetSubmit(int, int) const { return false; }
void GuideDataManager::SaveBuildingToSubmit(int, int) {}
void GuideDataManager::UpdateBuildingByRepair(const Ref<protos::Building>&) {}
void GuideDataManager::SetFactoryInfo(const std::string&, int) {}
void GuideDataManager::CreateOrderData(int) {}
void GuideDataManager::CreateBeachMarketData(int) {}
bool GuideDataManager::CookTaskFinish() const { return true; }
bool IGuideService::ActivityGuide() const { return true; }
bool IGuideService::QueneExistBridgeGuide() const { return false; }
void GuideDataManager::UpdateTileData(int) {}
void GuideDataManager::SaveRegionData(const protos::UnlockTile&) {}
void GuideDataManager::CreateHardCodeOrderData() {}
void GuideDataManager::CreateHardCodeBeachMarketData() {}
void GuideDataManager::SaveOrder2Local(const Ref<protos::Order>&) {}
bool GuideDataManager::CanGetReward() { return false; }
void GuideDataManager::UpdateCurrencyDataByExpendInfo(const ExpendInfo&) {}
void GuideDataManager::RemoveBuildings(const std::vector<std::string>&) {}

void WorkNodeViewDefine::AddCanvasLayer(Handle<Node>) {}

}  // namespace thornvale
