#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class ActivityInfo;

// How long a grid lives: until its own end (`refreshTime`), or as long as its activity.
enum class GridKindType { GiftType = 0, ActivityType = 1 };

// The `type` column of a step.
enum class GridGiftType { freeType = 0, payType = 1, noShowRewardType = 3 };

// The key under which a grid is kept: an island instance's grid by its instance id, any other by
// its activity type.
int GridKeyOf(int activityType, int instanceId);
int GridKeyOf(const protos::GiftGridData& record);

// One grid offer: its ladder of steps, the window of steps shown, the boxes of its payment bar and
// what of them the player has taken. Built whole from each server record.
class ActivityGridData : public RefCounted {
 public:
  explicit ActivityGridData(Ref<protos::GiftGridData> record);
  // Stops its end timer, once the module has let it go.
  void Dispose();

  // Builds the ladder and the boxes from the tables.
  void GetGiftListByCurGroupId();
  // The step to take next after the step `lastGiftId`, and the window of `gridType` steps.
  void RefreshCurGiftData(int lastGiftId, int gridType);
  void SetReceiveGiftIdList(int giftId);
  // Marks a box opened once, announcing it.
  void RefreshGetReward(int rewardId);
  void RefreshAllReward();
  Ref<GiftGrid_Data> GetGiftGridDataBygiftId(int giftId) const;
  bool IsMax() const;
  bool isRed() const;
  void OnGiftEndTime();

  int GridKey() const;
  // Whole seconds until the grid ends: with its activity, or at its own end; 0 when it has.
  int SecondsLeft() const;
  // The server's record of the grid's activity; null without one.
  Ref<protos::ActivityInfo> ActivityRecord() const;
  int GridType() const;
  bool GetsInAnyOrder() const;
  // Whether taking the ladder's last step finishes it: in order it does; in any order only once
  // every other step is taken too.
  bool FinishesWithItsLastStep() const;
  bool IsReceived(int giftId) const;
  // Whether the step may be taken now: the current one, or any not yet taken where the ladder is
  // taken in any order.
  bool CanTake(int giftId) const;
  bool IsRewardReceived(int rewardId) const;
  // The local form of taking a step: marks it, moves the window on and announces it.
  void TakeStepLocally(const Ref<GiftGrid_Data>& step);
  // The payment counter to two decimals, halves to even, as the boxes compare it.
  float RoundedPayMoney() const;
  // A bought step counts one, to the nearest whole number, halves to even.
  void CountPurchase();
  // How far the bar stands, from 0 to 1, between the boxes reached and the next.
  float SliderValue() const;
  // The activity type and instance that a step or box request names. A grid of its own may have
  // no activity record, so it names its server record's.
  void FillRequest(int& activityType, int& instanceId) const;

  Ref<protos::GiftGridData> severgiftdata;
  GridKindType kindtype = GridKindType::GiftType;
  Ref<ActivityInfo> activityinfo;
  std::vector<Ref<GiftGrid_Data>> giftDataList;
  float payMoney = 0;
  Ref<GiftGrid_Data> curGiftData;
  Ref<GiftGrid_Data> maxGiftData;
  std::vector<Ref<GiftGrid_Data>> uigiftDataList;
  std::vector<Ref<GiftGrid_Reward>> rewardDataList;
  Ref<GiftGrid_Config> localConfigData;
  // These are the server record's own lists once the record is built.
  std::vector<int> getrewardIdList;
  std::vector<int> ReceivedGiftIdList;

 private:
  void ChooseConfig();
  void ArmEndTimer();

  int _endTimer = 0;
};

}  // namespace thornvale
