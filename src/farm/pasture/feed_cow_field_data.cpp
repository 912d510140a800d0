/*
 * Wraps the server's data for one animal and runs the countdown of its feeding. Times are worked
 * out from the end date in milliseconds at each call, so they follow whatever data fieldInfo
 * points to at that moment.
 */
#include "farm/pasture/feed_cow_field_data.h"

#include <algorithm>

#include "buildings/card_slots/extra_drop_util.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "protos/map_records.h"

namespace thornvale {

FeedCowFieldData::FeedCowFieldData(std::string buildingID,
                                   Ref<protos::FlowerBuildingGridData> fieldInfo)
    : buildingID(std::move(buildingID)), fieldInfo(std::move(fieldInfo)) {}

FeedCowFieldData::FeedCowFieldData(std::string buildingID, int index, CowState state)
    : FeedCowFieldData(std::move(buildingID), MakeRef<protos::FlowerBuildingGridData>()) {
  fieldInfo->grid_index = index;
  SetState(state);
}

int FeedCowFieldData::Index() const { return fieldInfo->grid_index; }
CowState FeedCowFieldData::State() const { return static_cast<CowState>(fieldInfo->cow_state); }
void FeedCowFieldData::SetState(CowState state) { fieldInfo->cow_state = static_cast<int>(state); }

int FeedCowFieldData::GetCountDownTime() const {
  const int64_t left = fieldInfo->end_date - TimeUtil::GetNowTimeStampMillisecond();
  // Part seconds are cut off: 2500 ms left gives 2, while 999 ms or a past end date gives 0.
  return static_cast<int>(std::max<int64_t>(left / 1000, 0));
}

float FeedCowFieldData::SecondsLeft() const {
  const int64_t left = fieldInfo->end_date - TimeUtil::GetNowTimeStampMillisecond();
  return static_cast<float>(std::max<int64_t>(left, 0)) / 1000;
}

void FeedCowFieldData::updateTimer(Callback<void(Ref<FeedCowFieldData>)> onEnd) {
  CloseTimer();
  if (State() != CowState::FeedState) return;
  const auto end = [this, onEnd] {
    // The id and state change before onEnd runs, so the callback sees no open timer and a field
    // already in ReqIng.
    timerID = -1;
    SetState(CowState::ReqIng);
    onEnd(Ref<FeedCowFieldData>(this));
  };
  const int seconds = GetCountDownTime();
  // With less than a whole second left, onEnd runs inside this call.
  if (seconds < 1) return end();
  timerID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, end});
}

void FeedCowFieldData::CloseTimer() {
  // -1 means no timer, so closing twice does nothing more.
  if (timerID != -1) Timer::CloseOneTimer(timerID);
  timerID = -1;
}

void FeedCowFieldData::MathExtraDropItems() {
  ExtraDropItems = ExtraDropUtil::MathExtraDrop(buildingID);
}

}  // namespace thornvale
