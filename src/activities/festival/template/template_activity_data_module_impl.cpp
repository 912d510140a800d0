/*
 * Keeps one festival object per activity type, feeds it from the server's records and answers the
 * red points, the views and the gift purchase. UpdateData makes a festival at its first record,
 * later changes the same object in place, and then refreshes its red path. The red numbers are
 * worked out on request by RedCode, which goes through GetActivity and so falls silent when the
 * registry stops the festival. The gift runs beside this, on its own record and an in-flight flag.
 * Loaded registers the red paths, and ClearAllData takes them away again.
 */
#include "activities/festival/template/template_activity_data_module_impl.h"

#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/template_activity.h"
#include "services/platform/sdk_service.h"

namespace thornvale {
namespace {

constexpr int kNotRunning = 111;

// Null stands for a type without a red path, and RefreshRed then does nothing. ClearAllData passes
// the result on unchecked, so its list may name only types that have a case here.
const char* RedPathOf(int activityType) {
  switch (static_cast<ActivityType>(activityType)) {
    case ActivityType::ValentineDay:
      return RedConst::main_ui_valentines;
    case ActivityType::EasterDay:
      return RedConst::main_ui_easter;
    default:
      return nullptr;
  }
}

void RefreshRed(int activityType) {
  if (const char* path = RedPathOf(activityType)) RedManager::Instance().Refresh(path, "");
}

}  // namespace

// Two conditions must hold: the registry reports the festival as Starting, and a record has made
// its object. An object can therefore sit in the map while callers get null.
Ref<ITemplateActivity> TemplateActivityDataModuleImpl::GetActivity(int activityId) const {
  const auto state =
      GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityState(ActivityType(activityId), 0);
  if (state != ActivityState::Starting) return nullptr;
  return _allTemplateActivities.GetOr(activityId, nullptr);
}

// The server counts every other kind of progress itself.
void TemplateActivityDataModuleImpl::Trigger(TemplateTask templateTask, int targetId,
                                             int targetCount) {
  // Without a single record there is no festival that could count the ad, so no request is sent.
  if (templateTask != TemplateTask::Ad || _allTemplateActivities.empty()) return;
  protos::TryTemplateActivityTrigger_C request;
  request.taskType = static_cast<int>(TemplateTask::Ad);
  request.taskTarget = targetId;
  request.taskCount = targetCount;
  NetManager::Post(request);
}

void TemplateActivityDataModuleImpl::BuyGift(int purchaseID) {
  // The flag blocks a second purchase until the callback or the PayFaile event lowers it.
  if (_isReq || !_giftInfo || _giftInfo->currentCount >= _giftInfo->maxCount) return;
  _isReq = true;
  GameApp::Resolve<ISdkService>()->Purchase(
      purchaseID, Callback<>{this, [this] {
                               _isReq = false;
                               // The record is looked up again because a reply may have replaced
                               // it since the purchase began. With maxCount 3 and currentCount 2,
                               // this purchase makes it 3, canPay turns false, and the next
                               // BuyGift stops at its first line.
                               if (!_giftInfo) return;
                               ++_giftInfo->currentCount;
                               if (_giftInfo->currentCount >= _giftInfo->maxCount)
                                 _giftInfo->canPay = false;
                               EventSystem::Instance().Dispatch(
                                   LocalMessageType::RefreshTemplateActivityGiftState);
                             }});
}

void TemplateActivityDataModuleImpl::Loaded() { RegisterReds(); }

void TemplateActivityDataModuleImpl::RegisterReds() {
  RedManager::Instance().RegisterRedType(
      RedConst::main_ui_valentines, {this, &TemplateActivityDataModuleImpl::GetValentinesRedNumber},
      RedManager::kNoSid);
  RedManager::Instance().RegisterRedType(
      RedConst::main_ui_easter, {this, &TemplateActivityDataModuleImpl::GetEasterRedNumber},
      RedManager::kNoSid);
}

int TemplateActivityDataModuleImpl::GetValentinesRedNumber(const std::string&) const {
  return RedCode(static_cast<int>(ActivityType::ValentineDay));
}

int TemplateActivityDataModuleImpl::GetEasterRedNumber(const std::string&) const {
  return RedCode(static_cast<int>(ActivityType::EasterDay));
}

void TemplateActivityDataModuleImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(PayFaile, {this, [this](const EventObject&) { _isReq = false; }});
  // Easter's third marker depends on a stored day and not on the red code, so a new day can change
  // it without a new record.
  BindEvent(ZeroRefreshData, {this, [](const EventObject&) {
                                RefreshRed(static_cast<int>(ActivityType::EasterDay));
                              }});
  BindEvent(protos::TemplateActivityGiftInfo_C::kId,
            {this, &TemplateActivityDataModuleImpl::OnGiftInfo});
}

void TemplateActivityDataModuleImpl::OnGiftInfo(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  if (const auto reply =
          event.Data<NetResponsePackage>().GetData<protos::TemplateActivityGiftInfo_S>())
    _giftInfo = reply;
}

// Each digit is 1 for no and 2 for yes, which keeps the code at three digits. A finished task, no
// claimable award and a new task give 200 + 10 + 2 = 212. A festival that is not running gives the
// same 111 as one with nothing to show.
int TemplateActivityDataModuleImpl::RedCode(int activityType) const {
  const auto activity = GetActivity(activityType);
  if (!activity) return kNotRunning;
  const auto festival = RefCast<TemplateActivity>(activity);
  return 100 * (festival->AnyFinished() ? 2 : 1) + 10 * (festival->AnyCanGet() ? 2 : 1) +
         (festival->AnyNew() ? 2 : 1);
}

void TemplateActivityDataModuleImpl::UpdateData(
    const std::vector<Ref<protos::TemplateActivityBean>>& list, bool) {
  for (const auto& bean : list) {
    // The reference points into the map, so the assignment below fills the entry that this lookup
    // has just created.
    auto& festival = _allTemplateActivities[bean->activityType];
    if (!festival) festival = MakeRef<TemplateActivity>(bean->activityType);
    festival->UpdateTimer(bean->nextRefreshTaskTime);
    festival->UpdateTasks(bean->taskBeans);
    festival->UpdateGroups(bean->getAwards);
    // The refresh comes last because RedCode reads the tasks and groups set above.
    RefreshRed(bean->activityType);
  }
}

// The gift record and a purchase in flight outlast the player.
void TemplateActivityDataModuleImpl::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  for (const auto& [type, festival] : _allTemplateActivities) festival->Dispose();
  _allTemplateActivities.clear();
  for (const auto type : {ActivityType::ValentineDay, ActivityType::EasterDay})
    RedManager::Instance().UnRegister(RedPathOf(static_cast<int>(type)), RedManager::kNoSid);
}

}  // namespace thornvale
