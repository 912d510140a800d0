#pragma once

#include <map>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/wheels/turn_table_data_module42.h"
#include "core/system_data_module.h"

namespace thornvale {

// The diamond wheel's module: it keeps the activity's record and the last draw, and prices a draw
// by its row in diamonds, less the running diamond discount.
class TurnTableDataModuleImpl42 : public SystemDataModule,
                                  public ITurnTableDataModule42,
                                  public IOperatingCenterDataImp {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;

  bool IsOpen() const override;
  bool IsOpenGroup(int groupId) const override;
  bool Turn(int groupId, TurnTableTenEnum count) override;
  Ref<LimitTimeActivity_LimitTime> GetLimitTime() const override;
  Ref<TurnTable_Data> GetData(int groupId) const override;
  const std::vector<Ref<TurnTable_Grid>>* GetGridList(int groupId) const override;
  Ref<ActivityInfo> GetActivityInfo() override;
  int GetGroupId() override;
  const std::vector<int>& GridIdList() const override { return _gridIdList; }

  bool IsOpen(int) const override { return IsOpen(); }
  bool HaveRed(int) const override;
  // The player's level opens the wheel.
  bool IsUnlock() const;
  // The wheel's gift packs, in place of the wheel.
  void SkipToGift();
  // The price of a draw before the diamond discount.
  static int PriceOf(const TurnTable_Data& row, TurnTableTenEnum count);

 private:
  void OnActivities(const EventObject& event);
  void OnDraw(const EventObject& event);
  void SetTurnData(const std::vector<int>& gridIdList);

  Ref<ActivityInfo> _activityInfo;
  std::map<int, std::vector<Ref<TurnTable_Grid>>> turnTableGrids;
  std::vector<int> _gridIdList;
};

}  // namespace thornvale
