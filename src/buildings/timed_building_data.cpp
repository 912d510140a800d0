/*
 * Runs two countdowns for buildings that change with time, each on a one-shot timer. One starts in
 * the constructor from the timestamp the server sent, the other when RefreshTag is called, from
 * the player's first landing. In both, a remaining time below 1 second is handled at once without
 * opening a timer. An open timer is known by its id, with 0 for none, and dispose closes it.
 */
#include "buildings/timed_building_data.h"

#include "buildings/building_data_module.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/cd_building_tag.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "launch/request_data.h"
#include "protos/farm.h"
#include "tables/BuildingLock.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr int64_t kMillisecondsAMinute = 60'000;

int SecondsUntil(int64_t timestamp) {
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(timestamp));
}

}  // namespace

CDBuildingData::CDBuildingData(Ref<protos::CollectBuildingInfo> info)
    : protoBuildInfo(std::move(info)),
      buildinglocktile(BuildingLock_tile::Get(protoBuildInfo->cid)) {
  const std::string sid = protoBuildInfo->sid;
  const int seconds = countdownTime();
  if (seconds < 1) {
    RequestData::RequestCDBuildingInfo(sid);
    return;
  }
  // The callback holds its own copy of the sid and has no owner, so it never touches this object.
  cdTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                            {kNoOwner, [sid] {
                                               CDBuildingTagLogic::HideBuildingTag();
                                               RequestData::RequestCDBuildingInfo(sid);
                                             }});
}

int CDBuildingData::countdownTime() const { return SecondsUntil(protoBuildInfo->timestamp); }

// The id becomes 0 as it is handed over, so a second dispose does not close the same timer again.
void CDBuildingData::dispose() { Timer::CloseOneTimer(std::exchange(cdTimerId, 0)); }

// Adds the lock's minutes to the landing time in milliseconds: a typeParam of 30 adds 30 * 60,000
// = 1,800,000. The constant is 64 bits wide, which keeps the product from overflowing an int from
// 35,792 minutes on.
int BuildingLimitedTimeData::GetCountDownTime() const {
  const int64_t landing = BuildingDataModule()
                              ->FirstLandingOn(buildingdata->InstanceID)
                              .value_or(BuildingDataModule()->EnterInsFirstTime());
  return SecondsUntil(landing + ParseInt(buildinglockTile->typeParam) * kMillisecondsAMinute);
}

void BuildingLimitedTimeData::RefreshTag() {
  // GetCountDownTime would fall back on another time here, so the check comes first. Without a
  // landing the old countdown and timer stay as they are.
  if (!BuildingDataModule()->FirstLandingOn(buildingdata->InstanceID)) {
    return Log::Warning(
        "BuildingLimitedTimeData RefreshTag EnterInstanceId = {0}  buildingdata.InstanceID = {1}",
        BuildingDataModule()->EnterInstanceId(), buildingdata->InstanceID);
  }
  countdownTime = GetCountDownTime();
  // A repeated refresh would otherwise leave the earlier timer running beside the new one.
  Timer::CloseOneTimer(cdTimerId);
  if (countdownTime < 1) return OnTimeUp();
  cdTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(countdownTime),
                                            {this, &BuildingLimitedTimeData::OnTimeUp});
}

void BuildingLimitedTimeData::OnTimeUp() {
  // The timer has fired or was just closed, so its id must not be kept.
  countdownTime = cdTimerId = 0;
  BuildingLimitedTimeTagLogic_Duplicate::HideBuildingTag(entitySerialId, true);
}

void BuildingLimitedTimeData::dispose() {
  entitySerialId = 0;
  Timer::CloseOneTimer(std::exchange(cdTimerId, 0));
}

}  // namespace thornvale
