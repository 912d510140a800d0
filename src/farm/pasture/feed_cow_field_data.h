#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

// Idle is UnlockState, and ProductState is ready to collect. ReqIng never leaves the client: the
// feeding has ended and the server is being told.
ENGINE_ENUM(CowState, ReqIng = -1, LockState = 0, UnlockState = 1, FeedState = 2, ProductState = 3);

enum class CowBehaver {
  JoinInFoctory = 1,
  TimerEnd,
  PayForTimerEnd,
  Get,
  Unlock,
  GuideJoinIn,
  GuidePayForTimerEnd,
  PayItemJoinin,
  Repeal,
  GuideSpeedUp,
};

// One animal of a pasture. An update replaces `fieldInfo`, so whoever holds the record sees it.
class FeedCowFieldData : public RefCounted {
 public:
  FeedCowFieldData(std::string buildingID, Ref<protos::FlowerBuildingGridData> fieldInfo);
  // A record that belongs to no module, as the guide shows them.
  FeedCowFieldData(std::string buildingID, int index, CowState state);

  int Index() const;
  CowState State() const;
  void SetState(CowState state);
  // Whole seconds until the feeding ends.
  int GetCountDownTime() const;
  // The same to the millisecond, never below 0.
  float SecondsLeft() const;
  // Restarts the countdown of a feeding animal. At its end, which may be at once, the state becomes
  // ReqIng and `onEnd` runs.
  void updateTimer(Callback<void(Ref<FeedCowFieldData>)> onEnd);
  void CloseTimer();
  void MathExtraDropItems();

  std::string buildingID;
  Ref<protos::FlowerBuildingGridData> fieldInfo;
  int timerID = -1;
  OrderedMap<int, int> ExtraDropItems;
};

using FeedCowFields = std::vector<Ref<FeedCowFieldData>>;

}  // namespace thornvale
