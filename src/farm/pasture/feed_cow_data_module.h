#pragma once

#include <map>
#include <string>
#include <vector>

#include "buildings/tips/red_tip_data.h"
#include "farm/pasture/feed_cow_field_data.h"
#include "tables/fwd.h"

namespace thornvale {

// The animals of the pastures, by the building's sid. It is fed through UpdateState, not by the
// updates of replies, and raises EVENT_UPDATE at every change. An unknown pasture has no fields.
class IFeedCowDataModule {
 public:
  using OnReply = Callback<void(const Ref<protos::FlowerBuildingNewUpdateData_S>&)>;

  virtual ~IFeedCowDataModule() = default;

  // A whole pasture, and one field. Both give the pasture's fields.
  virtual FeedCowFields UpdateState(const Ref<protos::FlowerBuildingNewData>& pasture) = 0;
  virtual FeedCowFields UpdateState(const std::string& buildingSid,
                                    const Ref<protos::FlowerBuildingGridData>& gridInfo) = 0;
  virtual FeedCowFields GetBuildFieldListById(const std::string& sid) const = 0;
  virtual Ref<FeedCowFieldData> GetField(const std::string& sid, int gridIndex) const = 0;
  virtual FeedCowFields GetBuildingByCid(int cid, bool isContainSimulation = true) const = 0;
  bool IsHaveBuilding(int cid, bool isContainSimulation = true) const {
    return !GetBuildingByCid(cid, isContainSimulation).empty();
  }
  virtual bool IsSimulationBuilding(const std::string& sid) const = 0;

  // The cid of each pasture.
  virtual std::map<std::string, int>& Cowsid_farmid() = 0;
  virtual Ref<Farm_FarmData> GetFarmDataBySid(const std::string& sid) = 0;
  // By product.
  virtual const std::map<int, Ref<Farm_FarmData>>& Itemid_farm() = 0;
  virtual Ref<Farm_FarmData> GetFarmDataByItemid(int itemId) = 0;

  // No animal is feeding or ready.
  virtual bool isMarkTip(const std::string& sid) const = 0;
  // The feeding animals, and the ready ones.
  virtual std::vector<RedTipData> GetWorkStateIdBySid(const std::string& sid) = 0;
  virtual std::vector<RedTipData> GetFullStateIdBySid(const std::string& sid) = 0;
  // Collects from a bubble at that world position of the interface.
  virtual void RedSeverUpdateFieldState(const RedTipData& redTipData, Vec2 position,
                                        Callback<> onSuccess) = 0;
  // Sends an action that costs nothing. A collect into a full warehouse is not sent.
  virtual void SeverUpdateFieldState(const std::string& sid, int gridIndex, CowBehaver behaver,
                                     OnReply onReply) = 0;

  virtual std::vector<Ref<protos::FlowerBuildingNewGetData_S>> ToDataCacheProvider() const = 0;
  virtual void ClearWhenSwitchInstance() = 0;
};

}  // namespace thornvale
