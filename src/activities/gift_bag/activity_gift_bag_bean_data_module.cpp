/*
 * Keeps the latest gift bag record of each activity type and decides which types to ask the server
 * about. SetUp reads the types from the config table; events then start a pass over them, and
 * IsAsked lets through those whose record is missing or belongs to another term. Incoming records
 * replace the held ones by type, and a broadcast tells listeners to read again. The queries answer
 * from these held records and the activity's current state, without a request.
 */
#include "activities/gift_bag/activity_gift_bag_bean_data_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "protos/activity.h"
#include "protos/gift.h"
#include "protos/offer_records.h"
#include "tables/ActivityGiftBag.h"
#include "tables/EnterGame.h"
#include "tables/ShopMall.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

bool Runs(ActivityState state) {
  return state == ActivityState::Starting || state == ActivityState::Delaying;
}

// Only the first bag of the record decides. With a limit of 3 it is left at 2 purchases and gone
// at 3; an empty list or a purchase without a table row counts as gone.
bool FirstBagLeft(const protos::ActivityGiftBagBean& record) {
  if (record.activityGiftBagList.empty()) return false;
  const auto& bag = *record.activityGiftBagList.front();
  const auto row = ShopMall_Purchase::Get(bag.purchaseId);
  return row && bag.buyNum < row->BuyNum;
}

}  // namespace

void ActivityGiftBagBeanDataModule::SetUp() {
  SyncNetSystemDataModuleListGeneric::SetUp();
  // Cleared first, so that a repeated SetUp does not append the types a second time.
  allActivityId.clear();
  for (const auto& row : ActivityGiftBag_Config::All()) allActivityId.push_back(row->ActivityType);
}

void ActivityGiftBagBeanDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  const auto request = [this] { RequestActivityGiftData(); };
  BindEvent(protos::GetAllActivity_C::kId, {this, request});
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, request});
  BindEvent(RefreshActivityStart, {this, request});
  BindEvent(ActivityGiftBagBean_GiftEndTime, {this, [this](const EventObject& event) {
                                                // An event that carries a type asks for that one
                                                // directly, without the test in IsAsked; one without
                                                // a type starts the full pass.
                                                if (event.m_eventData.Is<int>())
                                                  return Ask(event.Data<int>());
                                                RequestActivityGiftData();
                                              }});
}

void ActivityGiftBagBeanDataModule::ShutDown() {
  activityGiftBagDic.clear();
  allActivityId.clear();
}

void ActivityGiftBagBeanDataModule::UpdateData(const GiftBagBeans& updateData, bool) {
  IAPActivityRefreshCallBack(&updateData);
}

void ActivityGiftBagBeanDataModule::IAPActivityRefreshCallBack(
    const GiftBagBeans* iAPActivityGiftBaglist) {
  if (!iAPActivityGiftBaglist) {
    Log::Debug("iAPActivityGiftBaglist Null");
  } else {
    // Records are merged by type: those absent from the list stay as they were. A null list
    // changes nothing, yet the broadcast below still goes out.
    for (const auto& record : *iAPActivityGiftBaglist)
      activityGiftBagDic[record->activityType] = record;
  }
  Broadcast(LocalMessageType::ActivityGiftBagBean_GiftRefresh);
}

// Null stands for both no record and a first bag that is used up, so callers cannot tell the two
// apart.
Ref<protos::ActivityGiftBagBean> ActivityGiftBagBeanDataModule::GetActivityGridDataByType(
    int type) const {
  const auto found = activityGiftBagDic.find(type);
  if (found == activityGiftBagDic.end() || !FirstBagLeft(*found->second)) return nullptr;
  return found->second;
}

bool ActivityGiftBagBeanDataModule::IsOpen(int param) const {
  return GetActivityGridDataByType(param) &&
         Runs(
             Injected<ILimitTimeActivityImp>()->GetActivityState(static_cast<ActivityType>(param)));
}

bool ActivityGiftBagBeanDataModule::IsPopup(const Ref<EnterGame_Popup>& param) {
  const auto type = TryParseInt(param->data_params);
  // Text that is not a number means no popup.
  return type && IsOpen(*type);
}

Payload ActivityGiftBagBeanDataModule::GetPopupParam(const Ref<EnterGame_Popup>& param) {
  return static_cast<OperatingItemType>(param->data_param);
}

// A held record is asked for again once a new term of its activity runs; a missing one once its
// activity runs.
bool ActivityGiftBagBeanDataModule::IsAsked(int type) const {
  const auto activity = static_cast<ActivityType>(type);
  if (!Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(activity, 0)) return false;
  const auto held = activityGiftBagDic.find(type);
  if (held == activityGiftBagDic.end())
    return Runs(Injected<ILimitTimeActivityImp>()->GetActivityState(activity));
  const auto info = Injected<ILimitTimeActivityImp>()->GetActivityInfo(activity, 0);
  if (!info || !info->activityDataInfo) return false;
  // A record held for term 7 is asked for again once the activity reports 8; while both are equal,
  // repeated events send nothing.
  return held->second->activityId != info->activityDataInfo->icon;
}

void ActivityGiftBagBeanDataModule::RequestActivityGiftData() {
  std::vector<int> asked;
  for (const int type : allActivityId) {
    // The config table may list a type in several rows, so each is asked for once per pass. Types
    // below 1 are skipped.
    if (type < 1 || std::ranges::find(asked, type) != asked.end()) continue;
    if (IsAsked(type)) asked.push_back(type);
  }
  for (const int type : asked) Ask(type);
}

void ActivityGiftBagBeanDataModule::Ask(int type) {
  protos::TryGetActivityGiftBagData_C request;
  request.activityType = type;
  NetManager::Post(request);
}

Ref<ActivityGiftBag_Config> ActivityGiftBagBeanDataModule::GetActivityGiftBag_ConfigByActivity(
    int activityType) {
  // The first row in table order wins when several share the type; null means there is none.
  for (const auto& row : ActivityGiftBag_Config::All()) {
    if (row->ActivityType == activityType) return row;
  }
  return nullptr;
}

}  // namespace thornvale
