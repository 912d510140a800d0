#pragma once

#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/grid/activity_grid_data.h"
#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

struct EventObject;

// What other features read of the grids.
class GridGiftDataImpl {
 public:
  virtual ~GridGiftDataImpl() = default;
  // The grid of that key; null when it has none.
  virtual Ref<ActivityGridData> GetActivityGridDataByType(int key) const = 0;
};

// The gift offers that are laid out as grids: one record per grid key, as the server sent it and
// as the client's own steps have moved it since.
class GridGiftDataModule : public SystemDataModule,
                           public GridGiftDataImpl,
                           public IOperatingCenterDataImp,
                           public IEnterGamePopupDataImpl,
                           public IEnterGamePopupParamImpl {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  Ref<ActivityGridData> GetActivityGridDataByType(int key) const override;
  Ref<ActivityGridData> GetActivityGridDataByType(ActivityType type) const {
    return GetActivityGridDataByType(static_cast<int>(type));
  }
  bool IsOpen(int key) const override;
  bool HaveRed(int key) const override;
  // `sid` is a grid key in decimal.
  int GetRedNum(const std::string& sid) const;
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;
  Ref<GiftGrid_ThemeConfig> GetThemeConfig(const Ref<ActivityInfo>& activity,
                                           const Ref<GiftGrid_Config>& config) const;
  // Whether the step is among the last three, or six, of its ladder, or its very last.
  bool CheckIsLastGift(const Ref<GiftGrid_Data>& step) const;
  bool CheckIsSixLastGift(const Ref<GiftGrid_Data>& step) const;
  bool CheckIsLastThreeGift(const Ref<GiftGrid_Data>& step) const;
  bool HasActivity22Open() const;
  // The holiday offer runs, and its grid is not used up.
  bool HasActivity22Tips() const;
  // Asks the server for the grids that should be loaded or loaded again.
  void RequestActivityGiftData();
  void GetGift();
  // The local form of taking a step, after a purchase: nothing when the key has no grid.
  void RefreshGridGiftData(int key, const Ref<GiftGrid_Data>& step);
  // Refreshes the red dots of one grid key: the grid gift's own, then those that count a grid
  // under another feature's activity type, in the order of adding.
  static void RefreshGridRed(int key);
  // A path of the red-dot tree that counts a grid, handed over from its feature's register.cpp.
  static void AddRedFollowingGrids(const char* path);

  const std::vector<int>& AllActivityId() const { return allActivityId; }

 private:
  void OnAllGrids(const EventObject& event);
  void OnGridGift(const EventObject& event);
  void OnGridBox(const EventObject& event);
  void OnGiftEndTime(const EventObject& event);
  void Store(const Ref<protos::GiftGridData>& record);
  void Drop(int key);
  bool NeedsRequest(int key) const;

  OrderedMap<int, Ref<ActivityGridData>> allActivityDatas;
  std::vector<int> allActivityId;
};

}  // namespace thornvale
