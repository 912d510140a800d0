/*
 * Keeps the scraps battle passes in a map and holds it in step with the activity registry.
 * Activity events and level-ups compare the held passes with the registry, drop those that no
 * longer match and post a request for the missing ones. The replies arrive later as events and
 * fill the map that the getters and the red dot read. A pass can therefore be absent between a
 * request and its answer, and callers must expect null.
 */
#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_battle_pass.h"
#include "activities/scraps/scraps_data.h"
#include "core/event_object.h"
#include "core/log.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"

namespace thornvale {
namespace {

constexpr int kCopyBp = static_cast<int>(ActivityType::CopyBp);

template <class Reply>
Ref<Reply> ReplyIn(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

// The type alone does not decide: the record's gift group must also be one that the scraps data
// knows as a battle pass.
bool IsPassActivity(const ActivityInfo& activity) {
  const auto& record = activity.activityDataInfo;
  return record && record->activityType == kCopyBp &&
         Injected<IScrapsDataImpl>()->IsBattlePass(record->giftGroupId);
}

}  // namespace

// With id 0 the first pass of the map is returned if a major city exists; otherwise 0 is replaced
// by the current instance's id. An empty map gives null silently, while an id missing from a
// filled map gives null and logs an error.
Ref<ScrapsBattlePassData> ScrapsBattlePassDataModule::GetData(int instanceId) const {
  if (battlePassDataDict.empty()) return nullptr;
  if (instanceId == 0) {
    const auto instances = Injected<IInstanceDataModule>();
    if (instances->ExistMajorCity()) return battlePassDataDict.begin()->second;
    instanceId = instances->InstanceId();
  }
  const auto pass = battlePassDataDict.GetOr(instanceId);
  if (!pass)
    Log::Error("{0}.GetData() instanceId={1}, battlePassData is null! ", getName(), instanceId);
  return pass;
}

void ScrapsBattlePassDataModule::TryGetActivityBpData() {
  NetManager::Post(protos::TryGetActivityBpData_C{});
}

// The icon field tells one run from the next. With a pass of activityId 7 held under the key and
// an activity whose icon is 8, the answer is false and the callers request the pass anew.
bool ScrapsBattlePassDataModule::IsCurrent(int key, const ActivityInfo& activity) const {
  const auto pass = battlePassDataDict.GetOr(key);
  return pass && activity.activityDataInfo && pass->activityId == activity.activityDataInfo->icon;
}

void ScrapsBattlePassDataModule::TryRequestScrapsBattlePassData(Ref<ActivityInfo> activityInfo) {
  if (!activityInfo) return RefreshAll();
  if (!IsPassActivity(*activityInfo)) return;
  const int key = activityInfo->activityDataInfo->instanceId;
  if (activityInfo->GetActivityState() != ActivityState::Starting) {
    battlePassDataDict.erase(key);
    return;
  }
  if (IsCurrent(key, *activityInfo)) return;
  // The old run's pass goes before the request is sent, so that it cannot be read under this key
  // while the reply is on its way.
  battlePassDataDict.erase(key);
  protos::TryGetActivityBpData_C request;
  // The list named activityType carries instance ids here, not ActivityType values.
  request.activityType.push_back(key);
  NetManager::Post(request);
}

// Drops the passes whose activity has gone or was replaced, and asks for those not yet held.
void ScrapsBattlePassDataModule::RefreshAll() {
  const auto registry = Injected<ILimitTimeActivityImp>();
  // The ids are gathered first because erasing inside the loop would change the map while it is
  // being iterated.
  std::vector<int> stale;
  for (const auto& [key, pass] : battlePassDataDict) {
    const auto activity =
        registry->GetActivityInfo(static_cast<ActivityType>(pass->activityType), pass->instanceId);
    if (!activity || !activity->activityDataInfo ||
        activity->activityDataInfo->icon != pass->activityId) {
      stale.push_back(pass->instanceId);
    }
  }
  for (const int key : stale) battlePassDataDict.erase(key);
  // One request carries all the ids: with island 3 held and current and island 5 listed without a
  // pass, it holds just 5. An empty list is not posted.
  protos::TryGetActivityBpData_C request;
  for (const auto& activity : registry->GetActivityInfoList()) {
    if (!IsPassActivity(*activity)) continue;
    const int key = activity->activityDataInfo->instanceId;
    if (!IsCurrent(key, *activity)) request.activityType.push_back(key);
  }
  if (!request.activityType.empty()) NetManager::Post(request);
}

// Only a pass that is held: one whose run began after the login's data came is still on its way,
// and its view, opened now, would find nothing to show.
bool ScrapsBattlePassDataModule::IsPopup(const Ref<EnterGame_Popup>&) {
  const auto activity = Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp, 0);
  return activity && activity->GetActivityState() == ActivityState::Starting &&
         activity->activityDataInfo && IsOpen(activity->activityDataInfo->giftGroupId);
}

// The claimable rewards of the pass, for its red dot.
int ScrapsBattlePassDataModule::GetRed(int instanceId) const {
  // Reads the map directly instead of through GetData, so an island without a pass counts 0
  // without an error in the log, and id 0 is not turned into the current island.
  const auto pass = battlePassDataDict.GetOr(instanceId);
  return pass ? pass->GetRed("") : 0;
}

Ref<ActivityInfo> ScrapsBattlePassDataModule::GetInfo(int instanceId) const {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, instanceId);
}

Ref<ActivityInfo> ScrapsBattlePassDataModule::GetBPActivityInfo(int type, int groupId) const {
  return Injected<ILimitTimeActivityImp>()->GetActivityInfo(static_cast<ActivityType>(type),
                                                            groupId);
}

void ScrapsBattlePassDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::GetAllActivity_C::kId, {this, [this] { RefreshAll(); }});
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this] { RefreshAll(); }});
  BindEvent(LimitActivityStateChange, {this, &ScrapsBattlePassDataModule::OnStateEvent});
  BindEvent(GetAllActivity_C_Refresh, {this, &ScrapsBattlePassDataModule::OnStateEvent});
  BindEvent(ACTIVITY_ScrapsBattlePass_REMOVE,
            {this, [this](const EventObject& event) {
               if (event.m_eventData.Is<int>())
                 battlePassDataDict.erase(event.m_eventData.Get<int>());
             }});
  // Both replies are bound under the id of their request message; the handlers then read the
  // payload as the matching _S type.
  BindEvent(protos::TryGetActivityBpData_C::kId, {this, &ScrapsBattlePassDataModule::OnData});
  BindEvent(protos::TryGetActivityBpReward_C::kId, {this, &ScrapsBattlePassDataModule::OnReward});
  Injected<ILimitTimeActivityImp>()->RegistActivity(
      ActivityType::Duplicate, {this, &ScrapsBattlePassDataModule::OnScrapsBattlePassChangeState},
      0);
}

void ScrapsBattlePassDataModule::unSubscribeEvents(EventSystem& events) {
  SystemDataModule::unSubscribeEvents(events);
  Injected<ILimitTimeActivityImp>()->UnRegisterActivity(
      ActivityType::Duplicate, {this, &ScrapsBattlePassDataModule::OnScrapsBattlePassChangeState},
      0);
}

void ScrapsBattlePassDataModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  battlePassDataDict.clear();
  _isGetScrapsData = false;
}

void ScrapsBattlePassDataModule::OnScrapsBattlePassChangeState(ActivityState) { RefreshAll(); }

void ScrapsBattlePassDataModule::OnStateEvent(const EventObject& event) {
  TryRequestScrapsBattlePassData(event.m_eventData.As<ActivityInfo>());
}

void ScrapsBattlePassDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyIn<protos::TryGetActivityBpData_S>(event);
  if (!reply) return;
  for (const auto& data : reply->activityBpDataList) {
    // Indexing makes an empty slot for a new key. It is filled at once because the loops over the
    // map dereference the passes without a null check. A pass already held is initialised again in
    // place, so whoever holds a reference to it sees the new data.
    auto& pass = battlePassDataDict[data->groupId];
    if (!pass) pass = MakeRef<ScrapsBattlePassData>();
    pass->Init(*data);
  }
  _isGetScrapsData = true;
}

void ScrapsBattlePassDataModule::OnReward(const EventObject& event) {
  // Claims end on every held pass before the reply is examined, so an event without a readable
  // reply does not leave them pending.
  for (const auto& [key, pass] : battlePassDataDict) pass->EndClaims();
  const auto reply = ReplyIn<protos::TryGetActivityBpReward_S>(event);
  if (!reply) return;
  auto& pass = battlePassDataDict[reply->instanceId];
  if (!pass) pass = MakeRef<ScrapsBattlePassData>();
  pass->TryGetActivityBpReward_S(*reply);
}

}  // namespace thornvale
