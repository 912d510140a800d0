#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace thornvale {

class ExpendInfo;

// One region's changes to the beginner island when it opens, as JSON texts of a list of TilePK, a
// list of sids, a list of Tile and a list of Building.
struct MapUnlockItem {
  int ID = 0;
  std::string RemoveTile;
  std::string RemoveBuilding;
  std::string UpdateTile;
  std::string UpdateBuilding;
};

// The changes of the regions 10001 and 10002, for one A/B version of the beginner island.
class NewGuideData {
 public:
  // Four texts for 10001 (removed tiles, removed buildings, changed tiles, changed buildings), then
  // four for 10002.
  explicit NewGuideData(const std::vector<std::string>& texts);
  // An empty item for any other region.
  MapUnlockItem GetByRegionID(int id) const;

 private:
  std::map<int, MapUnlockItem> _regions;
};
using NewGuideData1 = NewGuideData;

// The beginner guide's local mode, in which the device keeps the player's state until the guide's
// last main task is reached, and then sends the server one summary.
class GuideDataManager : public Singleton<GuideDataManager> {
 public:
  // The guide's last main task; making it on the device ends the local mode.
  static constexpr int GuideEndTaskId = 50010008;
  // The region that opens only once the wheat task is done.
  static constexpr int UnlockArea = 10002;
  static constexpr int ReapWheatTaskId = 50010002;
  // No task follows this one on the device.
  static constexpr int SpecialTaskId = 401009;
  // The product that gives vigor, not an item, when it is collected.
  static constexpr int YanMaiZhouId = 46010021;
  static constexpr int DabaoxiangGId = 4100000;
  static constexpr int DabaoxiangReturnId = 121;

  // The device's keys, each kept under "<uid>_<key>".
  static constexpr char TaskKey[] = "task";
  static constexpr char TileKey[] = "tile";
  static constexpr char BuildingKey[] = "building";
  static constexpr char UpdateBuildingKey[] = "updateBuilding";
  static constexpr char RemoveBuildingSidsKey[] = "removeBuildingSids";
  static constexpr char ItemKey[] = "item";
  static constexpr char CurrencyKey[] = "currency";
  static constexpr char UserDataKey[] = "userData";
  static constexpr char CompleteTaskKey[] = "completeTask";
  static constexpr char GuideDataKey[] = "guideData";
  static constexpr char FarmDataKey[] = "farmData";
  static constexpr char RegionDataKey[] = "regionData";
  static constexpr char FactoryDataKey[] = "factoryData";
  static constexpr char OrderDataKey[] = "orderData";
  static constexpr char BeachMarketDataKey[] = "beachMarketData";
  static constexpr char PlantWheatNumKey[] = "plantWheatNum";
  static constexpr char BuildUpSubmit[] = "buildup";

  // Both are set when the guide runs on the server's data.
  bool IsRecordGuide = false;
  bool useServerData = false;
  // The guide ended on the device and the server has yet to take its summary.
  bool NeedWaitSyn = false;
  // The local main task in hand, 0 after the last of a chain.
  int currTaskId = 0;

  // The mode: true while the server keeps the player's data, false in the local mode.
  bool CheckLocalTaskInfo() const;
  bool GetSynStatus() const { return NeedWaitSyn; }
  void ResetSynStatus();
  // The server has taken the summary: it keeps the player's data from now on, and learns how far
  // each guide came on the device.
  void SummaryTaken();
  void SetUId(int64_t uid);
  // The choice at login, from the server's completed and current tasks.
  void ParseServerTaskData(const std::vector<int>& finishTasks,
                           const std::vector<Ref<protos::Task>>& tasks,
                           const std::vector<Ref<protos::User>>& users);
  // The guide ended on this device.
  bool NeedSynData2Server() const;
  void InitLocalData(const std::vector<Ref<protos::User>>& users);
  // Ends the local mode and sends the summary.
  void GuideEnd();
  // Tells the server how the guide, which ran on the device, has ended.
  void SynLocalData2Server() const;

  // The device's store: a value under the player's name for the key, "" when there is none.
  void Save2Local(const std::string& key, const std::string& value);
  std::string GetLocalData(const std::string& key) const;

  void SaveTask2Local(const std::vector<Ref<protos::Task>>& tasks);
  void SaveItemToLocal(const std::vector<Ref<protos::Item>>& records);
  void SaveCurrency2Local(const std::vector<Ref<protos::Currency>>& records);
  void SaveUserData2Local(const std::vector<Ref<protos::User>>& records);
  void SaveRegionData2Local(const protos::UnlockTile& regions);
  // Keeps the factories of the guide.
  void SaveFactoryData2Local(const std::vector<Ref<protos::FactoryBuildingNewData>>& factories);
  void SaveOrder2Local(const Ref<protos::Order>& board);
  // The beach market's board, under its own key.
  void SaveBeachMarket2Local(const Ref<protos::OrderElves>& board);
  void SaveFarmData2Local(const std::vector<Ref<protos::PlantCrop>>& crops);
  // Keeps the island's ground as the local mode's map.
  void UpdateTileDataByRunTile(const std::vector<Ref<protos::Tile>>& tiles);
  void SaveCompleteTask2Local(int taskId);
  void SaveRemoveBuildingData2Local(const std::vector<std::string>& sids);
  // A building changed again replaces its earlier change.
  void SaveUpdateBuildingData2Local(const std::vector<Ref<protos::Building>>& records);
  void SavePlantNum2Local();
  bool GetBPlantWheatAgain() const;
  // Whether that item was handed in for the building's repair.
  bool GetSubmit(int cid, int itemId) const;
  void SaveBuildingToSubmit(int cid, int itemId);
  // Whether the device keeps crops.
  bool IsExitFarming() const;
  bool CookTaskFinish() const;

  // The guides' progress as the device keeps it, and one group's saved there.
  std::vector<std::pair<std::string, int>> InitGuideData();
  void SaveGuideData2Local(const std::string& group, int guideID);

  // The beginner island: its ground and buildings from the device, else from the settings.
  void SetMapTileData();
  std::string InitMapTileData();
  void SetMapBuildingData();
  std::string InitMapBuildingData();
  // The base buildings less those removed or changed on the device, then the changed ones.
  std::vector<Ref<protos::Building>> GetLocalBuildingList(
      const std::vector<Ref<protos::Building>>& base) const;
  void InitGuideMapData();

  // The local mode's stand-ins for the server's replies. Asset texts are written "type_id_count"
  // and joined by "|"; reward texts of a task "id_count".
  void GetTaskInfo(int taskId);
  Ref<protos::Task> CreateTask(int taskId);
  // Whether the local task in hand may give its reward itself.
  bool CanGetReward();
  void checkMainTaskStatus(int targetId, int state);
  void UpdateItemData(const std::string& itemInfo, bool reward, bool dispatchEvent);
  void FinishTaskUpdateItemData(const std::string& itemInfo, bool isItem);
  void UpdateCurrencyData(const std::string& currencyInfo, bool reward);
  void UpdateCurrencyDataByExpendInfo(const ExpendInfo& expendInfo);
  void UpdateUserData(int addExp, bool dispatchEvent);
  void GetLevelUpReward(int level);
  // Records the crops of a planting; `planted` holds the plots and the seeds sown on them.
  void CreateFarm(const std::vector<Ref<protos::PlantCrop>>& planted);
  void RemoveFarm(const std::vector<std::string>& reaped);
  // Ripens the device's crops on the plots given, once a run.
  void UpdateFarmState(const std::vector<std::string>& sidList);
  void SetFactoryInfo(const std::string& buildingSid, int repairFinishCid);
  // The answer to a factory slot's action, already merged into the factories.
  Ref<protos::FactoryBuildingNewUpdateData_S> BuildingHandle(int itemId, int behaver, int index,
                                                             const std::string& buildingSid,
                                                             int targetId);
  void CreateOrderData(int Level);
  void CreateBeachMarketData(int Level);
  // Settles the order being filled, and hands the board its next order.
  void CreateHardCodeOrderData();
  void CreateHardCodeBeachMarketData();
  // Opens a region on the device.
  void UpdateTileData(int regionId);
  void UpdateBuildingByRepair(const std::vector<Ref<protos::Building>>& updateBuildings);
  void RemoveBuildings(const std::vector<std::string>& sids);

 private:
  MapUnlockItem RegionChanges(int regionId);
  // The crops sown on the device, as stored under "farmData".
  std::vector<Ref<protos::PlantCrop>> LocalCrops() const;
  // Stores these crops in place of the earlier ones on the same plots.
  void RecordLocalCrops(const std::vector<Ref<protos::PlantCrop>>& changed);
  void LoadUser(const std::vector<Ref<protos::User>>& users);
  void LoadTasks();
  void LoadCurrencies();
  void LoadItems();
  void LoadFarmRegionsFactoriesAndBoards();
  bool AbVersionOne() const;

  int64_t uid = 0;
  std::optional<std::vector<std::pair<std::string, int>>> guideData;
  bool hasCreate = false;
  // The texts of the regions' changes, without a suffix for "Map_init" and with `_1` for
  // "Map_init_1".
  std::vector<std::string> mMapTexts;
  std::vector<std::string> mMapTexts_1;
  std::optional<NewGuideData> mNewGuideData;
  std::optional<NewGuideData1> mNewGuideData1;
};

}  // namespace thornvale
