#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;

// From where the wheel is opened.
enum class TurnTableEnterType {
  BuildingClickType,
  BuildingRedClickType,
  HudRightIconType,
  GoSkip,
  TurnTableStoreBackType,
  Calendar
};

// What a spin asks for: a free spin, one grid, or every grid that is left.
enum class TurnTableTurnType { Free = 0, One = 1, All = -1 };

// The prize wheel of escalating costs: each grid can be won so many times, the next spin costs the
// first grid in wheel order that can still be won, and a used-up stage is moved on to the next.
// The server draws every prize; the wheel's state is the server's last.
class ITurnTableDataModule2 {
 public:
  virtual ~ITurnTableDataModule2() = default;

  // The last state that the server sent; none before the first and after the activity closed.
  virtual Ref<protos::TurnTableDataBean> turnTableDataBean() const = 0;
  // It is open, and the player can pay for a turn.
  virtual bool HasTurn() const = 0;
  // The free spin that the server may grant is honoured through the state's own flag.
  virtual bool IsFree() const = 0;
  // The countdown to the next free turn; 0 when there is none.
  virtual int TurnTableTimer() const = 0;
  // A state is held and the wheel has not ended.
  virtual bool IsOpen() const = 0;
  // The wheel runs with the prizes of that group.
  virtual bool IsOpenGroup(int group) const = 0;
  // The countdown to the wheel's end; 0 when there is none.
  virtual int TurnTableClock() const = 0;
  // Asks the server to spin; false, and nothing sent, when the player cannot pay.
  virtual bool Turn(const Ref<protos::TurnTableDataBean>& bean, TurnTableTurnType type) = 0;
  virtual void OpenTurnTableView(TurnTableEnterType enterType) = 0;
  // Asks for the wheel's next stage.
  virtual void RequestTurnTableData() = 0;
  // Seconds until the next free turn.
  virtual int NextFreeRemainTime() const = 0;
  virtual Ref<LimitTimeActivity_LimitTime> GetLimitTime() const = 0;
  virtual Ref<TurnTable_Data> GetData(int groupId) const = 0;
  // The grids of a stage in table order; none when the tables have no such stage.
  virtual const std::vector<Ref<TurnTable_Grid>>* GetGridList(int groupId, int stageId) const = 0;
  // The activity's record; none when it is absent or closed.
  virtual Ref<ActivityInfo> GetActivityInfo() = 0;
  // The first grid in wheel order that can still be won; none when the stage is used up.
  virtual Ref<TurnTable_Grid> GetGrid(const Ref<protos::TurnTableDataBean>& bean) const = 0;
  // The undiscounted price of every grid left, and how many they are.
  virtual AssetsEntry GetAsset(const Ref<protos::TurnTableDataBean>& bean,
                               int& gridCount) const = 0;
  // The player's level has opened the wheel of that activity.
  virtual bool GetIsUnlock(int activityType) const = 0;
  // Closes the wheel and the hub that may hold it.
  virtual void CloseTurnTableView() = 0;
  // The grid gift pack of this wheel.
  virtual void OpenGridGiftView() = 0;
};

}  // namespace thornvale
