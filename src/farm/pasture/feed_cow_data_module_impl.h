/*
 * Stores the pastures' animals and sends the actions on them to the server. The public calls read
 * or update BuildFieldDic, while the private ones merge replies, announce changes and follow a
 * countdown to its end. Switching instances drops only the fields; ClearAllData drops the two
 * lookup caches too.
 */
#pragma once

#include "core/system_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"

namespace thornvale {

class FeedCowDataModuleImpl : public SystemDataModule, public IFeedCowDataModule {
 public:
  FeedCowFields UpdateState(const Ref<protos::FlowerBuildingNewData>& pasture) override;
  FeedCowFields UpdateState(const std::string& buildingSid,
                            const Ref<protos::FlowerBuildingGridData>& gridInfo) override;
  FeedCowFields GetBuildFieldListById(const std::string& sid) const override;
  Ref<FeedCowFieldData> GetField(const std::string& sid, int gridIndex) const override;
  FeedCowFields GetBuildingByCid(int cid, bool isContainSimulation) const override;
  bool IsSimulationBuilding(const std::string& sid) const override;

  // Hands out the cache itself, so a caller can add or change cids that GetFarmDataBySid will then
  // use.
  std::map<std::string, int>& Cowsid_farmid() override { return _cids; }
  Ref<Farm_FarmData> GetFarmDataBySid(const std::string& sid) override;
  const std::map<int, Ref<Farm_FarmData>>& Itemid_farm() override;
  Ref<Farm_FarmData> GetFarmDataByItemid(int itemId) override;

  bool isMarkTip(const std::string& sid) const override;
  std::vector<RedTipData> GetWorkStateIdBySid(const std::string& sid) override;
  std::vector<RedTipData> GetFullStateIdBySid(const std::string& sid) override;
  void RedSeverUpdateFieldState(const RedTipData& redTipData, Vec2 position,
                                Callback<> onSuccess) override;
  void SeverUpdateFieldState(const std::string& sid, int gridIndex, CowBehaver behaver,
                             OnReply onReply) override;

  std::vector<Ref<protos::FlowerBuildingNewGetData_S>> ToDataCacheProvider() const override;
  void ClearWhenSwitchInstance() override;
  // Clears the same things whether or not it is a shutdown.
  void ClearAllData(bool isShutDown) override;

  // Puts back a field whose action the server did not take, and asks it for the whole pasture.
  void Restore(const std::string& sid, const Ref<protos::FlowerBuildingGridData>& gridInfo);

 private:
  // Takes one field or many; the first call for a sid decides which fields the pasture has.
  FeedCowFields Merge(const std::string& sid,
                      const std::vector<Ref<protos::FlowerBuildingGridData>>& grids);
  void Replace(const std::string& sid, const Ref<protos::FlowerBuildingGridData>& gridInfo);
  void AnnounceChange();
  void CloseFeeding(Ref<FeedCowFieldData> field);
  void OnFeedingClosed(const Ref<protos::FlowerBuildingNewUpdateData_S>& reply);
  void OnPastureFetched(const Ref<protos::FlowerBuildingNewGetData_S>& reply);
  std::vector<RedTipData> FieldsIn(CowState state, const std::string& sid);

  // Fields by building sid. Merge adds an entry, and only the two clear methods remove entries.
  OrderedMap<std::string, FeedCowFields> BuildFieldDic;
  // Cid by building sid, with 0 for one not resolved yet.
  std::map<std::string, int> _cids;
  // Farm by product id; empty until Itemid_farm first needs it.
  std::map<int, Ref<Farm_FarmData>> _farmsByProduct;
};

}  // namespace thornvale
