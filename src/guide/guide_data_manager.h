#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace thornvale {

class ExpendInfo;

// The beginner guide's local mode, in which the device keeps the player's state.
class GuideDataManager : public Singleton<GuideDataManager> {
 public:
  // False while the local mode owns the player's data.
  bool CheckLocalTaskInfo() const;
  // The local mode's stand-ins for the server. `itemInfo` is written "type_id_count".
  void checkMainTaskStatus(int targetId, int state);
  void CreateFarm();
  void RemoveFarm();
  void UpdateUserData(int addExp, bool dispatchEvent);
  void UpdateItemData(const std::string& itemInfo, bool reward, bool dispatchEvent);
  // `info` is written "type_id_count".
  void UpdateCurrencyData(const std::string& info, bool reward);
  void SaveUpdateBuildingData2Local(const std::vector<Ref<protos::Building>>& records);
  void SetUId(int64_t uid);
  void ParseServerTaskData(const std::vector<int>& finishTasks,
                           const std::vector<Ref<protos::Task>>& tasks,
                           const std::vector<Ref<protos::User>>& users);
  bool GetBPlantWheatAgain() const;
  void ResetSynStatus();
  // Keeps the island's ground as the local mode's map.
  void UpdateTileDataByRunTile(const std::vector<Ref<protos::Tile>>& tiles);

  // Both are set when the guide runs on the server's data.
  bool IsRecordGuide = false;
  bool useServerData = false;
  // The local data waits to be sent to the server.
  bool NeedWaitSyn = false;

  // The guides' progress as the device keeps it, and one group's saved there.
  std::vector<std::pair<std::string, int>> InitGuideData();
  void SaveGuideData2Local(const std::string& group, int index);
  // Makes a main task of the guide on the device.
  void GetTaskInfo(int taskId);
  // Whether the device keeps crops, and ripens those of the plots given.
  bool IsExitFarming() const;
  void UpdateFarmState(const std::vector<std::string>& plotSids);

  // The main task that ends the beginner guide.
  static constexpr int GuideEndTaskId = 50010008;
  void SaveUserData2Local(const std::vector<Ref<protos::User>>& records);
  void SaveCurrency2Local(const std::vector<Ref<protos::Currency>>& records);
  void SaveItemToLocal(const std::vector<Ref<protos::Item>>& records);
  // Settles the order being filled, and hands the board its next order.
  void CreateHardCodeOrderData();
  void CreateHardCodeBeachMarketData();
  void SaveOrder2Local(const Ref<protos::Order>& board);
  // Whether that item was handed in for the building's repair.
  bool GetSubmit(int cid, int itemId) const;
  void SaveBuildingToSubmit(int cid, int itemId);
  // A repaired building, its factory slots, and the boards that come with it.
  void UpdateBuildingByRepair(const Ref<protos::Building>& building);
  void SetFactoryInfo(const std::string& sid, int cid);
  void CreateOrderData(int stage);
  void CreateBeachMarketData(int stage);

  // The region that opens only once the wheat task is done.
  static constexpr int UnlockArea = 10002;
  bool CookTaskFinish() const;
  // Marks the region open in the local data; keeps the open regions under "regionData".
  void UpdateTileData(int regionId);
  void SaveRegionData(const protos::UnlockTile& regions);
  // Keeps the factories of the guide under the local key "factoryData".
  void SaveFactoryData2Local(const std::vector<Ref<protos::FactoryBuildingNewData>>& factories);
  // The local mode's answer to a factory slot's action, already merged into the factories.
  Ref<protos::FactoryBuildingNewUpdateData_S> BuildingHandle(int goodsId, int behaver,
                                                             int gridIndex,
                                                             const std::string& buildingSid,
                                                             int targetId);
  // Whether the local task in hand may give its reward itself.
  bool CanGetReward();
  void UpdateCurrencyDataByExpendInfo(const ExpendInfo& cost);
  void RemoveBuildings(const std::vector<std::string>& sids);
};

}  // namespace thornvale
