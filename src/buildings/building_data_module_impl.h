/*
 * Keeps the client's building records and answers queries about them by sid, cell, cid, tag, lock
 * type and more. Entries come in from server replies through the UpdateData overloads, or from the
 * client through LocalUpdateData, and leave through the remove calls. The cell index, the tag
 * cache and the cached island maps repeat part of the same data under other keys, so a change to
 * the set of records has to reach them as well. Gifts, limited-time data, landings and shop data
 * sit beside the records in tables of their own.
 */
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "buildings/building_data_module.h"
#include "core/synced_data_module.h"

namespace thornvale {

// Names are enough for the types that are only held through Ref or Handle here; a file that reads
// their members needs the full definitions.
class CDBuildingData;
class SpriteOutline;
struct BuildingGift_Instance;
struct GroundLock_LockPoint;
struct Ground_tile;
struct NetResponsePackage;

// The bodies are in data/, a file for each topic.
class BuildingDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::Building, std::string>,
      public IBuildingDataModule {
 public:
  using CDBuildings = OrderedMap<std::string, Ref<CDBuildingData>>;

  static constexpr const char* UNLOCK_BUILDING_EFFECT = "FishFX_1";

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  // The flag is not looked at, so both values clear the same things. ClearAllBuilding is virtual,
  // so a change to it alters this call and ShutDown too.
  void ClearAllData(bool) override { ShutDown(); }
  void ShutDown() override { ClearAllBuilding(); }

  Ref<BuildingData> GetBuilding(const std::string& sid) const override;
  Ref<BuildingData> GetBuilding(Vec3i cellPos) const override;
  // Default arguments are chosen by the type the caller holds, not by the override that runs. The
  // defaults here must therefore match those in IBuildingDataModule, or a call through the
  // interface and one through this class would ask for different sets.
  Ref<BuildingData> GetBuildingBySid(const std::string& sid,
                                     bool isContainSimulation = true) const override;
  Ref<BuildingData> GetBuildingByCid(int cid, bool isContainSimulation = true) const override;
  BuildingList GetBuildingsByCid(int cid, bool isContainSimulation = true) const override;
  BuildingList GetBuildingsWithID(int ID, bool isContainSimulation = true) const override;
  std::vector<std::string> GetSidsByCid(int cid, bool isContainSimulation = true) const override;
  std::vector<Vec3i> GetAllCellPosByCid(int cid, bool isContainSimulation = true) const override;
  Vec3i GetCellPosByCid(int cid, bool isContainSimulation = true) const override;
  int GetBuildingCount(int cid, bool isContainSimulation = true) const override;
  bool IsHaveBuilding(int cid, bool isContainSimulation = true) const override;
  // Not const, unlike the queries around it: the lists by tag are kept in mCheckResultDict, which
  // a const method could not fill.
  BuildingList GetBuildingsByTag(int buildingTag, bool isContainSimulation = true) override;
  BuildingList GetBuildingInRect(Rect rect) const override;
  BuildingList GetBuildingInRect(const std::vector<Vec3i>& v3List) const override;
  // Gives a reference to a live map, which changes as buildings come and go. Code that adds or
  // removes buildings while it loops should take a list from the overload below, which returns by
  // value.
  const BuildingMap& GetAllBuildingDates() const override;
  BuildingList GetAllBuildingDates(bool isSimulationBuilding) const override;
  BuildingList GetAllOnSceneBuildings() const override;
  BuildingList GetAllIslandBuilding() const override;
  bool IsSimulationBuilding(const std::string& sid) const override;
  int GetSimulationBuildingCount(int cid) const override;
  Ref<BuildingData> GetSimulationSidBuildingByCid(int cid,
                                                  bool sortByGround = false) const override;
  BuildingList GetBuildingsWithExpendID(int ID, bool isContainSimulation = true) const override;
  BuildingList GetBuildingsWithRepairExpendID(int ID,
                                              bool isContainSimulation = true) const override;
  BuildingList GetBuildingsWithUpgradeable(bool isContainSimulation = true) const override;
  BuildingList GetBuildingsWithProduction() const override;
  BuildingList GetBuildingsWithGroundLock(bool isContainSimulation = true) const override;
  // Takes the number as it stands in the lock table, so 6 asks for BuildingLockType::Repair. A
  // caller that has the enum must cast it, since a scoped enum does not convert by itself.
  BuildingList GetBuildingsWithLockType(int lockType,
                                        bool isContainSimulation = true) const override;
  BuildingList GetFactoryBuildings() const override;
  BuildingList GetAllBuildUpDates() const override;
  RepairChain IsLinkBuilding(int cid) const override;
  Ref<BuildingLock_tile> GetBuildingLockTileByReward(const std::string& itemId,
                                                     bool levelLimit) const override;
  int GetMaxVigor() const override;
  // The optional lets a caller tell a sid without a building from one with a cid, so test it
  // before use.
  std::optional<int> GetBuildingCid(const std::string& sid) const override;
  Vec3 GetBuildingCenterWorldPos(Vec3i cell, int buildingId) const override;
  VigorCaps GetVigors(int offset = 0) const override;
  Ref<BuildingData> GetIdleBuilding(int cid) const override;
  BuildingMap GetIdleBuildings(int cid) const override;
  int GetIdleBuildingsCount(int cid) const override;
  bool HasIdleBuildings(int cid) const override;
  void TempUse(const std::string& sid) override;
  void TempRecovery(const std::string& sid) override;
  void TempRecovery(const std::vector<std::string>& sids) override;
  BuildingList EditDialogUpdateBuilding(int oldBuildingId, int newBuildingId) override;
  void LocalUpdateData(const std::vector<Ref<protos::Building>>& updateData,
                       bool hasLoginSyncAllData = false) override;
  void LocalRemoveData(const std::vector<std::string>& updateData) override;
  void RemoveData(const std::vector<std::string>& sids) override;
  void RemoveBuilding(Handle<BuildingEvent> buildingEvent) override;
  void ClearIslandDatas() override;
  void ClearAllBuilding() override;
  // A reference to the gift table itself, not a copy; do not keep an iterator into it across a
  // call that adds or drops gifts.
  const OrderedMap<std::string, Ref<GiftBuildingData>>& GetGiftBuildDatas() const override;
  Ref<GiftBuildingData> GetGiftBuildDataBySid(const std::string& sid) const override;
  std::vector<Ref<GiftBuildingData>> GetGiftBuildDatasByReward(
      const std::string& itemId) const override;
  void RequestDressBuildingGift(Handle<BuildingEvent> buildingevent) override;
  int EnterInstanceId() const override;
  int64_t EnterInsFirstTime() const override;
  // Empty and 0 are different answers here: a landing time of 0 still counts as a value.
  std::optional<int64_t> FirstLandingOn(int island) const override;
  Ref<BuildingLimitedTimeData> GetLimitedTimeData(const std::string& sid) const override;
  const OrderedMap<std::string, Ref<BuildingLimitedTimeData>>& GetAllLimitedTimeDatas()
      const override;
  // Hands out the table itself for writing, as does GetAllBusinessShopDatas, so callers can change
  // the module's state without passing through its update methods.
  CollectBuildings& GetCollectBuildDatas() override;
  BuildingMap& GetAllBusinessShopDatas() override;
  Ref<ShopMall_Purchase> GetShopMallPurchase(int cid) const override;
  void UpdateShowBusinessTag(Ref<BuildingData> buildingdata) override;
  std::vector<Ref<protos::Building>> ToDataCacheProvider() const override;
  std::vector<Ref<protos::GiftBuildInfo>> GiftInfoToDataCacheProvider() const override;
  void SetCurClickBuildEvent(Handle<BuildingEvent> be) override;
  Handle<BuildingEvent> GetCurClickBuildEvent() const override;

  // Writes the islands' cached maps, less the buildings removed since, back to the reply cache.
  void UpdateCacheData();
  // The cached lists hold the records themselves, so a list made before a building came or went
  // would still be served by GetBuildingsByTag. Clearing costs only a new search at the next
  // query.
  void ClearCacheBuildingsByTagId() { mCheckResultDict.clear(); }

  // Here `row` counts along y and `col` along x.
  static bool CheckRectAreaCanPlace(Vec3i origin, int row, int col);
  // Tries the eight directions at growing distances.
  static std::optional<Vec3i> FindAvailableRectOrigin(Vec3i oldOrigin, int targetRow, int targetCol,
                                                      int searchRadius);
  // Puts the edit mode's cursor there, and leaves it.
  static bool CanBuilding(int cid, Vec3 worldPos, Vec3i defaultPos);
  static bool isCanUpLev(int levelId);

  // Makes records for the gift buildings that stand on the map and have none.
  void GiftBuildDataInit(const protos::TryGetGiftBuildingInfo_S& reply);
  void ClearGiftDatas();
  static void OnShowDressBuildingGiftEffect(Rect rect, const std::string& effectPath);

  // Instance 0 is the current one.
  CDBuildings& GetCDBuildingDict(int instanceId = 0);
  Ref<CDBuildingData> GetCDBuildDataBySid(const std::string& sid);
  // Asks the purchases by cid, not businessShopDatas, so the answer does not depend on whether
  // such a building stands on the map.
  bool isBusinessShopBuild(int cid) const { return shopmallDuplicateDic.contains(cid); }
  Ref<GroundLock_LockPoint> GetSpecialPoint(int x, int y) const;

  Handle<SpriteOutline> curSpriteOutLine;  // The outline shown last.

 private:
  using Entries = std::vector<Ref<protos::Building>>;

  // The view points at a string literal, which lives as long as the program, so the caller may
  // keep it.
  std::string_view RemovePropertyName() const override { return "building"; }
  // The flag has no default here, unlike in LocalUpdateData, so a caller must say whether the
  // entries are the login's full set. The second overload also gets the whole reply that the
  // entries came in.
  void UpdateData(const Entries& updateData, bool hasLoginSyncAllData) override;
  void UpdateData(const Entries& updateData, bool hasLoginSyncAllData,
                  const Ref<protos::Common_response_S>& responseS) override;

  Ref<BuildingData> UpdateCachedBuilding(const protos::Building& update);
  void Unindex(const Ref<BuildingData>& building);
  // Leaves the given list as it is and returns a new one, but the entries in it are shared Refs: a
  // change to one shows in both lists.
  Entries OfTheShownIsland(const Entries& entries);
  void Forget(const Ref<BuildingData>& building);
  // A removed building has to leave the cached maps too, or an island shown again from its cache
  // would bring it back.
  void ForgetInCachedIslands(const std::string& sid);
  void TrackLimitedTime(const Ref<BuildingData>& building);
  void AnnounceCollectLevel(const Ref<BuildingData>& building);
  // Belongs to m_Common_response_SQueue: a feature in BuildingFeeds names the event that says its
  // held replies may now be applied.
  void ReleaseHeldReplies();
  // The records that pass the test, in their order.
  BuildingList Select(bool isContainSimulation,
                      const std::function<bool(const BuildingData&)>& test) const;

  void OnLoginGifts(const EventObject& event);
  void OnAllGifts(const EventObject& event);
  void OnGiftCollected(const EventObject& event);
  void OnGiftRepaired(const EventObject& event);
  void OnIslandRefreshed(const EventObject& event);
  void OnCooldowns(const EventObject& event);
  void DropGift(const std::string& sid);
  void DropCooldown(const std::string& sid);
  void BindGiftEvents();
  void InitInstanceGiftBuildingDatas();
  void InitSpecailPointData();
  void InitBusinessShops();

  BuildingMap buildingDatas;
  // Only the origin cell is a key. A building with its origin at (4, 7) that also covers (5, 7) is
  // not found here under (5, 7). An entry must go when its building moves or is removed, or the
  // old cell would still lead to it.
  std::unordered_map<Vec3i, Ref<BuildingData>> _buildingMap;  // By origin.
  // These are replies as the server sent them, not BuildingData records, so a change to a record
  // does not show here until it is written back.
  std::map<int, Ref<protos::Updates>> allBuildings;           // Cached maps, by instance.
  // By tag, with the simulation buildings; good while the table's first row and size are these.
  std::map<int, BuildingList> mCheckResultDict;
  // Held as a Ref, so the old row stays alive and a row of a reloaded table cannot take its
  // address and pass for it.
  Ref<Ground_tile> _tagConfigFirstRow;
  // Catches a table that kept its first row but changed in length, say from 200 rows to 201.
  size_t _tagConfigCount = 0;
  // Replies whose ruins stay while a feature's view holds them back (BuildingFeeds).
  std::deque<Ref<protos::Common_response_S>> m_Common_response_SQueue;

  OrderedMap<std::string, Ref<GiftBuildingData>> _giftBuildDatas;
  std::map<std::string, Ref<BuildingGift_Instance>> _instanceGiftBuildingDatas;
  // The same type of reply that GiftBuildDataInit reads to make the gift records, kept here beyond
  // the event that brought it.
  Ref<protos::TryGetGiftBuildingInfo_S> CatchLoginData;
  // The outer key is the instance and the inner one the sid.
  std::map<int, CDBuildings> _cdBuildDatas;
  OrderedMap<std::string, Ref<BuildingLimitedTimeData>> limitedTimeDatas;
  int enterInstanceId = 0;
  int64_t enterInstanceFirstTime = 0;
  std::map<int, int64_t> firstLandings;  // By island.
  CollectBuildings collectBuildingDic;
  BuildingMap businessShopDatas;
  std::map<int, Ref<ShopMall_Purchase>> shopmallDuplicateDic;
  // Keyed by x and y alone, so two lock points on one cell that differ only in z would share an
  // entry.
  std::unordered_map<Vec2i, Ref<GroundLock_LockPoint>> specialPointData;
  Handle<BuildingEvent> mCurClickBuilding;
};

}  // namespace thornvale
