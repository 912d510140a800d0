#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/map_records.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingModel;

// The `cow_state` of a factory's slot.
enum class BakeryBoxState {
  LockState,
  UnlockState,
  ReadyState,
  ProductState,
  WaitingReceive,
  GuideProductState,
  GuideWaitingReceive
};

// One slot of a factory. It stays for the life of the factory's record; its `gridData` is replaced.
class FactoryFieldData : public RefCounted {
 public:
  // Whole seconds to the end of its production, never below 0.
  int GetCountDownTime() const;

  std::string buildingID;
  Ref<protos::FactoryBuildingGridData> gridData;
  int timerID = -1;
};

// One factory.
class FactoryBuildData : public RefCounted {
 public:
  // The seconds that those goods take here, or in the factory of `sid`, after buffs and upgrades.
  float GetAllTime(int goodsId, const std::string& sid = {}) const;

  std::string buildID;
  int cid = 0;
  Ref<BuildingModel> buildingmodel;
  std::vector<Ref<FactoryFieldData>> fieldList;
  Ref<Build_buliding> localBuildingData;
  int itemId = 0;  // What a task asks to be made here.
};

}  // namespace thornvale
