/*
 * Follows one activity kind and decides when its data is asked for and when it is over for the
 * player. The activity list, the login data, level-ups and state changes all end in RequestIfOpen,
 * which asks the server once the activity is open and the level is high enough. The derived class
 * supplies the request, the reply bindings and the test of whether it runs. FinishTest turns that
 * test into the finish event.
 */
#include "activities/dart/grid_term_module.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "core/event_system.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/login.h"
#include "protos/offer_records.h"

namespace thornvale {

void GridTermModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::GetAllActivity_C::kId, {this, &GridTermModule::OnActivityList});
  // The level may have been all that was missing, so an activity already open gets its data here.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this](const EventObject&) { RequestIfOpen(); }});
  BindEvent(LimitActivityStateChange, {this, &GridTermModule::OnStateEvent});
  BindEvent(ActivityDataGetEnd, {this, &GridTermModule::OnLoginActivities});
  BindEvent(CommonCostViGiftBean, {this, &GridTermModule::OnCostVi});
  // A virtual call, which reaches the derived class because it is made here and not in the
  // constructor.
  BindReplies();
  Injected<ILimitTimeActivityImp>()->RegistActivity(_type, {this, &GridTermModule::OnChangeState},
                                                    0);
}

void GridTermModule::unSubscribeEvents(EventSystem& events) {
  SystemDataModule::unSubscribeEvents(events);
  // Takes the same type, method and number as the registration in subscribeEvents; keep the two
  // calls alike.
  Injected<ILimitTimeActivityImp>()->UnRegisterActivity(_type,
                                                        {this, &GridTermModule::OnChangeState}, 0);
}

void GridTermModule::ShutDown() { templeSeverActivityInfo = nullptr; }

Ref<ActivityInfo> GridTermModule::Info(int instanceId) const {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(_type, instanceId);
}

bool GridTermModule::OpenAndLevelEnough() const {
  return Injected<ILimitTimeActivityImp>()->IsActivityTypeStarting(_type) &&
         LevelReaches(GridLotteryUnlockLevel(_type));
}

bool GridTermModule::TermStarting(int instanceId) const {
  return LotteryRuns(_type, instanceId, OpenAndLevelEnough());
}

void GridTermModule::FinishTest() {
  // Sent at each test that finds the activity not running, so listeners must bear hearing it more
  // than once.
  if (!RunningNow(0)) EventSystem::Instance().Dispatch(_events.finished);
}

void GridTermModule::RequestIfOpen() {
  if (OpenAndLevelEnough()) RequestServerData();
}

// A record seen for the first time, or of a new batch, asks for the data again.
void GridTermModule::OnActivityList(const EventObject& event) {
  const auto reply = ReplyOf<protos::GetAllActivity_S>(event);
  if (!reply) return;
  for (const auto& record : reply->ActivityInfos) {
    if (record->activityType != static_cast<int>(_type)) continue;
    if (templeSeverActivityInfo && templeSeverActivityInfo->icon == record->icon) continue;
    // Kept even if the activity is still closed or the level too low. The same icon is skipped
    // from now on, so the request then waits for a level-up or a state change.
    templeSeverActivityInfo = record;
    RequestIfOpen();
  }
  FinishTest();
}

void GridTermModule::OnLoginActivities(const EventObject& event) {
  const auto login = event.Data<Ref<protos::LoginResponseData>>();
  if (!login) return;
  for (const auto& record : login->ActivityData) {
    if (record->activityType != static_cast<int>(_type)) continue;
    // Login data replaces the record without comparing icons, so a new login asks for the data
    // again.
    templeSeverActivityInfo = record;
    RequestIfOpen();
  }
}

void GridTermModule::OnStateEvent(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (!info || info->ActivityData().activityType != static_cast<int>(_type)) return;
  RequestIfOpen();
  FinishTest();
}

void GridTermModule::OnCostVi(const EventObject& event) {
  const auto record = event.m_eventData.As<protos::CommonCostViGiftBean>();
  if (!record || record->type != static_cast<int>(_type)) return;
  // Stored before the event, so that a listener calling CostVi gets the new record.
  curCommonCostViGiftBean = record;
  EventSystem::Instance().Dispatch(_events.costVi, record);
}

void GridTermModule::OnChangeState(ActivityState state) {
  // Being in another state than Close is not enough; RequestIfOpen still tests the activity and
  // the level.
  if (state != ActivityState::Close) RequestIfOpen();
}

}  // namespace thornvale
