#pragma once

#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

class ActivityInfo;

// How many spins one tap of the diamond wheel buys.
enum class TurnTableTenEnum { DrawOneType = 1, DrawTenType = 10 };

// The prize wheel of one or ten diamond spins (activity 42): the grids repeat, and the server
// answers each draw with the grids won.
class ITurnTableDataModule42 {
 public:
  virtual ~ITurnTableDataModule42() = default;

  // The activity's record is held and it runs.
  virtual bool IsOpen() const = 0;
  virtual bool IsOpenGroup(int groupId) const = 0;
  // Asks the server to spin `count` times; false, with a toast, when the diamonds fall short.
  virtual bool Turn(int groupId, TurnTableTenEnum count) = 0;
  virtual Ref<LimitTimeActivity_LimitTime> GetLimitTime() const = 0;
  virtual Ref<TurnTable_Data> GetData(int groupId) const = 0;
  // Every grid of the group, all stages in one list, in table order.
  virtual const std::vector<Ref<TurnTable_Grid>>* GetGridList(int groupId) const = 0;
  virtual Ref<ActivityInfo> GetActivityInfo() = 0;
  // The wheel that the activity names; 0 when it is absent or closed.
  virtual int GetGroupId() = 0;
  // The grids of the last draw.
  virtual const std::vector<int>& GridIdList() const = 0;
};

}  // namespace thornvale
