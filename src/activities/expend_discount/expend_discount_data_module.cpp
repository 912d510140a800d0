/*
 * Asks the server for discounts at set times of the day and keeps, by currency, the view data that
 * the popup chain may show. A login builds one schedule for each activity row, and the refresh
 * event makes the schedules compute their times anew. Each schedule has one timer at a time, for
 * its next time; when it fires, it may send a request and then sets the timer for the time after.
 */
#include "activities/expend_discount/expend_discount_data_module.h"

#include "activities/expend_discount/expend_discount_offer.h"
#include "core/container.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "protos/activity.h"
#include "protos/offer_records.h"
#include "services/activities/activity_states.h"
#include "tables/CostDiscount.h"
#include "tables/EnterGame.h"

namespace thornvale {

DiscountBuffData::DiscountBuffData(Ref<CostDiscount_Activity> row)
    : localdiscountActivity(std::move(row)) {}

// The cell is "10:00-12:00#reward;20:00-21:30#reward".
void DiscountBuffData::initTimeList() {
  startTimeList.clear();
  const DateTime today = TimeUtil::Now().Date();
  for (const std::string& group : Split(localdiscountActivity->TimeReward, ';')) {
    // Both ends of a span count as times: "10:00-12:00#reward" gives 10:00 and 12:00 of today.
    for (const std::string& time : Split(Split(group, '#').front(), '-')) {
      const std::vector<std::string> fields = Split(time, ':');
      // Pieces that are not hour and minute, such as an empty group's, are passed over.
      if (fields.size() != 2) continue;
      startTimeList.push_back(today.AddHours(ParseInt(fields[0])).AddMinutes(ParseInt(fields[1])));
    }
  }
  StartTimer();
}

void DiscountBuffData::Stop() const { Timer::CloseOneTimer(timerid); }

void DiscountBuffData::StartTimer() {
  // Takes the first time still ahead in the cell's order, so the cell must list its times in
  // ascending order. At 11:00, with 10:00, 12:00 and 20:00, the timer is set for 12:00; when all
  // are past, none is set.
  for (const DateTime time : startTimeList) {
    const int seconds = TimeUtil::GetSecondRealy(time);
    if (seconds <= 0) continue;
    // The times may be computed anew while a timer is pending; without this, both would fire.
    Stop();
    timerid =
        Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, &DiscountBuffData::Fire});
    return;
  }
}

void DiscountBuffData::Fire() {
  const auto activity = static_cast<ActivityType>(localdiscountActivity->ActivityType);
  // The state is read when the timer fires, not when it is set. The next time is scheduled whether
  // or not a request is sent.
  if (Injected<IActivityStates>()->GetActivityState(activity) == ActivityState::Starting) {
    Request();
  }
  StartTimer();
}

void DiscountBuffData::Request() const {
  protos::TryTriggerActivityDiscount_C request;
  request.activityType = localdiscountActivity->ActivityType;
  NetManager::Post(request);
}

void ExpendDiscountDataModuleImpl::SetAllBuffEndViewData(const Ref<ExpendDiscountInfo>& info,
                                                         ExpendDiscountViewOpenType face) {
  // The first info of a currency stays; a later one for the same currency changes nothing.
  allBuffEndViewData.try_emplace(info->GetCurrencyType(),
                                 ExpendDiscountViewData{.OpenType = face, .discountinfo = info});
}

bool ExpendDiscountDataModuleImpl::IsPopup(const Ref<EnterGame_Popup>& row) {
  // For these rows data_param is a currency type, the key of the map.
  return allBuffEndViewData.contains(row->data_param);
}

Payload ExpendDiscountDataModuleImpl::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return IsPopup(row) ? Payload(allBuffEndViewData.at(row->data_param)) : Payload();
}

void ExpendDiscountDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LoginSuccessful,
            {this, &ExpendDiscountDataModuleImpl::LoginSuccessInit});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &ExpendDiscountDataModuleImpl::ZeroRefresh});
}

void ExpendDiscountDataModuleImpl::Update(float, float) {
  ExpendDiscountOffer::TickDiscountExpired();
}

void ExpendDiscountDataModuleImpl::UpdateData(
    const std::vector<Ref<protos::CostDiscountBean>>& beans, bool hasLoginSyncAllData) {
  ExpendDiscountOffer::SyncCostDiscountBean(beans, hasLoginSyncAllData);
}

void ExpendDiscountDataModuleImpl::LoginSuccessInit() {
  // Closed before the list is dropped, so that a repeated login does not leave the old timers
  // running beside the new ones.
  for (const auto& schedule : discountBuffDataList) schedule->Stop();
  discountBuffDataList.clear();
  for (const auto& row : CostDiscount_Activity::All()) {
    discountBuffDataList.push_back(MakeRef<DiscountBuffData>(row));
  }
  // New schedules have no times until this fills them and sets their timers.
  ZeroRefresh();
}

void ExpendDiscountDataModuleImpl::ZeroRefresh() {
  for (const auto& schedule : discountBuffDataList) schedule->initTimeList();
}

}  // namespace thornvale
