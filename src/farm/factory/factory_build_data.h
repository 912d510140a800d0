#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "buildings/tips/red_tip_data.h"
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

// One benefit of an upgrade level: its kind, the item it touches and its value.
struct BenifitData {
  int mType = 0;
  int mItemId = 0;
  float mValue = 0;
  float mRealValue = 0;
};

// The kinds of upgrade benefit that factories read.
enum class FactoryGain { DoubleChance = 1, SpeedUp = 2 };

// One slot of a factory. It stays for the life of the factory's record; its `gridData` is replaced.
class FactoryFieldData : public RefCounted {
 public:
  FactoryFieldData() = default;
  FactoryFieldData(std::string buildid, Ref<protos::FactoryBuildingGridData> data);
  // A record that belongs to no factory, as the guide draws them.
  FactoryFieldData(std::string buildid, int gridIndex, BakeryBoxState state, int itemId = 0);

  void SetData(std::string buildid, Ref<protos::FactoryBuildingGridData> data);
  BakeryBoxState State() const { return static_cast<BakeryBoxState>(gridData->cow_state); }
  void SetState(BakeryBoxState state) { gridData->cow_state = static_cast<int>(state); }
  bool Is(BakeryBoxState state) const { return State() == state; }
  // Whole seconds to the end of its production, never below 0.
  int GetCountDownTime() const;
  // Opens the countdown of a producing slot; gives its id, or -1 when none was needed.
  int updateTimer(Callback<void(Ref<FactoryFieldData>)> callback);
  void CloseTimer();

  std::string buildingID;
  Ref<protos::FactoryBuildingGridData> gridData;
  int timerID = -1;
  // Its end is being told; a merge inside that does not tell it again.
  bool ending = false;
};

using FactoryFields = std::vector<Ref<FactoryFieldData>>;

// One factory.
class FactoryBuildData : public RefCounted {
 public:
  FactoryBuildData() = default;
  explicit FactoryBuildData(const protos::FactoryBuildingNewData& data);

  // Takes the slot records by position.
  void UpdateData(const protos::FactoryBuildingNewData& data);
  // Ends the slots whose time is over, and opens the countdowns of the others.
  void RefreshToReciveSever();
  void FieldCountDownComplete(Ref<FactoryFieldData> fieldData);

  // The seconds that those goods take here, or in the factory of `sid`, after buffs and upgrades.
  float GetAllTime(int goodsId, const std::string& sid = {}) const;
  static float GetRealValueByGrainType(int gainType, int buildCid, int level, int itemid,
                                       bool relvalue);
  static Ref<BuildUpdate_data> GetBuildUpdateByGrainType(int gainType, int buildCid, int level,
                                                         int itemid);
  static std::vector<BenifitData> GetBenifits(const BuildUpdate_data& row);

  // The busy slots as their bubbles list them; a busy slot without goods becomes free.
  std::vector<RedTipFactoryData> GetFullStateItem();
  FactoryFields GetFullGuideStateItem() const;
  FactoryFields GetProductItemList() const;
  std::vector<Ref<protos::FactoryBuildingGridData>> ToDataCacheProvider() const;
  Ref<protos::FactoryBuildingNewData> ToRecord() const;
  void Dispose();

  std::string buildID;
  int cid = 0;
  Ref<BuildingModel> buildingmodel;
  FactoryFields fieldList;
  Ref<Build_buliding> localBuildingData;
  std::unordered_map<Ref<FactoryFieldData>, int> fieldtimerIDDic;
  int itemId = 0;  // What a task asks to be made here.
};

}  // namespace thornvale
