#pragma once

#include <optional>

#include <string>
#include <vector>

#include "buildings/building_data.h"
#include "core/container.h"
#include "engine/base/ordered_map.h"
#include "services/buildings/building_records.h"

namespace thornvale {

class BuildingEvent;
class BuildingLimitedTimeData;
class BuildingTotalData;
class GiftBuildingData;
struct BuildingLock_tile;
struct ShopMall_Purchase;

using BuildingList = std::vector<Ref<BuildingData>>;
// By sid. Also the data of CC_BuildingChanged.
using BuildingMap = OrderedMap<std::string, Ref<BuildingData>>;
// By building tag.
using CollectBuildings = OrderedMap<int, std::vector<Ref<BuildingTotalData>>>;

// A ruin's place among the steps that lead to the finished building.
struct RepairChain {
  bool linked = false;
  int position = 0;
  int lastIndex = 0;
  std::vector<int> chain;
};

// The energy cap that the cottage gives at one level and at the next.
struct VigorCaps {
  int current = 0;
  int next = 0;
};

// The buildings of the island on show. A simulation building is one that stands as scenery on
// ground that is still locked; `isContainSimulation` counts those too. Lookups give null or nothing
// when there is no match. EVENT_UPDATE carries a std::vector<Ref<protos::Building>>, and
// EVENT_REMOVE the sids.
class IBuildingDataModule : public IBuildingRecords {
 public:
  // By sid, cell and kind.
  virtual Ref<BuildingData> GetBuilding(const std::string& sid) const = 0;
  // By origin.
  virtual Ref<BuildingData> GetBuilding(Vec3i cellPos) const = 0;
  virtual Ref<BuildingData> GetBuildingBySid(const std::string& sid,
                                             bool isContainSimulation = true) const = 0;
  virtual Ref<BuildingData> GetBuildingByCid(int cid, bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsByCid(int cid, bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsWithID(int ID, bool isContainSimulation = true) const = 0;
  virtual std::vector<std::string> GetSidsByCid(int cid, bool isContainSimulation = true) const = 0;
  virtual std::vector<Vec3i> GetAllCellPosByCid(int cid, bool isContainSimulation = true) const = 0;
  virtual Vec3i GetCellPosByCid(int cid, bool isContainSimulation = true) const = 0;
  virtual int GetBuildingCount(int cid, bool isContainSimulation = true) const = 0;
  virtual bool IsHaveBuilding(int cid, bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsByTag(int buildingTag, bool isContainSimulation = true) = 0;
  BuildingList GetBuildingsByTagId(int buildingTag, bool isContainSimulation = true) {
    return GetBuildingsByTag(buildingTag, isContainSimulation);
  }
  // Those whose origin lies in the rectangle; those on the listed cells, unless stored.
  virtual BuildingList GetBuildingInRect(Rect rect) const = 0;
  virtual BuildingList GetBuildingInRect(const std::vector<Vec3i>& v3List) const = 0;

  virtual const BuildingMap& GetAllBuildingDates() const = 0;
  // Either the simulation buildings or the real ones.
  virtual BuildingList GetAllBuildingDates(bool isSimulationBuilding) const = 0;
  virtual BuildingList GetAllOnSceneBuildings() const = 0;
  virtual BuildingList GetAllIslandBuilding() const = 0;
  virtual bool IsSimulationBuilding(const std::string& sid) const = 0;
  virtual int GetSimulationBuildingCount(int cid) const = 0;
  // With `sortByGround`, the one on the locked region with the least id.
  virtual Ref<BuildingData> GetSimulationSidBuildingByCid(int cid,
                                                          bool sortByGround = false) const = 0;

  // By what the tables say of them.
  virtual BuildingList GetBuildingsWithExpendID(int ID, bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsWithRepairExpendID(int ID,
                                                      bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsWithUpgradeable(bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsWithProduction() const = 0;
  virtual BuildingList GetBuildingsWithGroundLock(bool isContainSimulation = true) const = 0;
  virtual BuildingList GetBuildingsWithLockType(int lockType,
                                                bool isContainSimulation = true) const = 0;
  virtual BuildingList GetFactoryBuildings() const = 0;
  // Those, but for the cottage, that the player's level lets go up a level.
  virtual BuildingList GetAllBuildUpDates() const = 0;
  // Throws for a cid below 1.
  virtual RepairChain IsLinkBuilding(int cid) const = 0;
  virtual Ref<BuildingLock_tile> GetBuildingLockTileByReward(const std::string& itemId,
                                                             bool levelLimit) const = 0;
  // `offset` counts levels from the cottage's own.
  virtual VigorCaps GetVigors(int offset = 0) const = 0;

  // Stored buildings. The Temp operations change only the client's records.
  virtual Ref<BuildingData> GetIdleBuilding(int cid) const = 0;
  virtual BuildingMap GetIdleBuildings(int cid) const = 0;
  virtual int GetIdleBuildingsCount(int cid) const = 0;
  virtual bool HasIdleBuildings(int cid) const = 0;
  virtual void TempUse(const std::string& sid) = 0;
  virtual void TempRecovery(const std::string& sid) = 0;
  virtual void TempRecovery(const std::vector<std::string>& sids) = 0;
  // Turns all buildings of one kind into another, and gives those that found room.
  virtual BuildingList EditDialogUpdateBuilding(int oldBuildingId, int newBuildingId) = 0;

  // Changes.
  virtual void LocalUpdateData(const std::vector<Ref<protos::Building>>& updateData,
                               bool hasLoginSyncAllData = false) = 0;
  virtual void LocalRemoveData(const std::vector<std::string>& updateData) = 0;
  // As if the server had removed them.
  virtual void RemoveData(const std::vector<std::string>& sids) = 0;
  // Asks the server to replace an ornament by what it sees fit.
  virtual void RemoveBuilding(Handle<BuildingEvent> buildingEvent) = 0;
  virtual void ClearIslandDatas() = 0;
  virtual void ClearAllBuilding() = 0;

  // Gift buildings, by sid.
  virtual const OrderedMap<std::string, Ref<GiftBuildingData>>& GetGiftBuildDatas() const = 0;
  virtual Ref<GiftBuildingData> GetGiftBuildDataBySid(const std::string& sid) const = 0;
  virtual std::vector<Ref<GiftBuildingData>> GetGiftBuildDatasByReward(
      const std::string& itemId) const = 0;
  // Asks for the one-off gift that an island hides on the building's cell.
  virtual void RequestDressBuildingGift(Handle<BuildingEvent> buildingevent) = 0;

  // Limited-time, collect and business-shop buildings.
  virtual int EnterInstanceId() const = 0;
  virtual int64_t EnterInsFirstTime() const = 0;
  // The first landing on that island as its last rectangle told it, if one has.
  virtual std::optional<int64_t> FirstLandingOn(int island) const = 0;
  virtual Ref<BuildingLimitedTimeData> GetLimitedTimeData(const std::string& sid) const = 0;
  virtual const OrderedMap<std::string, Ref<BuildingLimitedTimeData>>& GetAllLimitedTimeDatas()
      const = 0;
  virtual CollectBuildings& GetCollectBuildDatas() = 0;
  virtual BuildingMap& GetAllBusinessShopDatas() = 0;
  virtual Ref<ShopMall_Purchase> GetShopMallPurchase(int cid) const = 0;
  virtual void UpdateShowBusinessTag(Ref<BuildingData> buildingdata) = 0;

  // What the reply cache keeps of an island that the player leaves.
  virtual std::vector<Ref<protos::Building>> ToDataCacheProvider() const = 0;
  virtual std::vector<Ref<protos::GiftBuildInfo>> GiftInfoToDataCacheProvider() const = 0;

  // The building tapped last.
  virtual void SetCurClickBuildEvent(Handle<BuildingEvent> be) = 0;
  virtual Handle<BuildingEvent> GetCurClickBuildEvent() const = 0;
};

inline Ref<IBuildingDataModule> BuildingDataModule() { return Injected<IBuildingDataModule>(); }

}  // namespace thornvale
