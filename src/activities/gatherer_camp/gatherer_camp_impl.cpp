/*
 * Keeps each island's hire rows and camp record, sends the camp requests and turns their replies
 * into state changes. Records arrive in bulk or through OnReply and go to the island's
 * GathererCampInfo, which derives a state, runs the countdown and tells its callbacks and the red
 * point. A hire or receive request keeps its message id in a set until a reply or a failure
 * removes it, and a second one is dropped meanwhile. SetUp has to run before rows can be looked
 * up.
 */
#include "activities/gatherer_camp/gatherer_camp_impl.h"

#include <algorithm>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/container.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/request_failure.h"
#include "player/assets_extension.h"
#include "protos/assets.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "tables/GathererCamp.h"
#include "tasks/main_task_module.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr char kName[] = "GathererCampImpl";

// What a request logs when it is answered, and when it is refused.
struct RequestLog {
  // Appended to the class name as it stands, hence the leading dot.
  const char* success;
  // A format pattern: {0} takes the class name and {1} the error code.
  const char* refused;
};

constexpr RequestLog kHireLog{".ReqHireGathererCamp() success",
                              "{0}.ReqHireGathererCamp() errorCode={1}"};
constexpr RequestLog kReceiveLog{".ReqReceiveGathererCamp() success",
                                 "{0}.ReqReceiveGathererCamp() errorCode={1}"};
constexpr RequestLog kRecordLog{".ReqGathererCampBean() success",
                                "{0}.ReqGathererCampBean() errorCode={1}"};

// The caller's callback follows the answer, whether taken or refused; `failed` runs first on a
// refusal.
template <class Request>
void PostLogged(const Request& request, RequestLog log, Callback<> method, Callback<> failed = {}) {
  NetManager::Post(request,
                   {kNoOwner,
                    [log, method](const auto&) {
                      Log::Info(std::string(kName) + log.success);
                      if (method) method();
                    }},
                   {kNoOwner, [log, method, failed](int error) {
                      // The clean-up comes before the caller's callback, so a callback that sends
                      // the same request again finds its id already released.
                      if (failed) failed();
                      LogRequestFailure(error, log.refused, kName, error);
                      if (method) method();
                    }});
}

}  // namespace

void GathererCampInfo::Register(StateCallback callback) {
  if (!callback) return;
  // Removing an equal callback first prevents a double entry; registering again also moves the
  // callback to the end of the calling order.
  Unregister(callback);
  _callbacks.push_back(std::move(callback));
}

void GathererCampInfo::Unregister(const StateCallback& callback) {
  if (callback) std::erase(_callbacks, callback);
}

bool GathererCampInfo::IsLock(const GathererCamp_Config& data) const {
  // An UnlockTaskId below 1 means no condition: a row with 0 is open at once, while one with 120
  // stays locked until main task 120 is complete.
  return data.UnlockTaskId >= 1 && !Injected<IMainTaskModule>()->IsCompleteTask(data.UnlockTaskId);
}

bool GathererCampInfo::IsFree(const GathererCamp_Config& data) const {
  // useFreeLevel lists the levels whose free hire is spent: with {1, 3}, level 2 is still free and
  // level 3 is not. Without a record every level counts as free.
  return !_bean || std::ranges::count(_bean->useFreeLevel, data.HireLevel) == 0;
}

GathererCampState GathererCampInfo::GetState(const GathererCamp_Config& data) const {
  // A record holds one hired level. If that is 2 and the camp is collecting, the row of level 2
  // reports Collecting while those of 1 and 3 report Idle.
  return _bean && _bean->hireLevel == data.HireLevel ? _state : GathererCampState::Idle;
}

// The state is told before a new countdown opens, so the callback of Collecting sees no timer yet.
void GathererCampInfo::SetBean(Ref<protos::GathererCampBean> bean) {
  // The record must not be null, as it is read right away; SetGathererCampBean checks this
  // beforehand. The old countdown is closed before anything else, or it could later complete the
  // new record.
  _bean = std::move(bean);
  CloseCountdown();
  if (_bean->hireLevel == 0) return SetState(GathererCampState::Idle);
  // A hired level without an end time has nothing to count down, so the camp goes straight to
  // Completed instead of collecting forever.
  if (_bean->endTime <= 0) {
    SetState(GathererCampState::Completed);
    return Log::Error("{0}.SetBean(): hireLevel={1}, endTime <= 0", "GathererCampInfo",
                      _bean->hireLevel);
  }
  // endTime is in milliseconds and the timer takes whole seconds: 90 seconds left open a 90-second
  // timer, while less than one second left counts as already back.
  const int seconds = TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(_bean->endTime));
  if (seconds < 1) return SetState(GathererCampState::Completed);
  SetState(GathererCampState::Collecting);
  _timerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                           {this, [this](const Payload&) {
                                              // Closing first resets the id, so callbacks told of
                                              // Completed read a timerId of 0.
                                              CloseCountdown();
                                              SetState(GathererCampState::Completed);
                                            }});
}

// Stops the countdown only; the record, the state and the callbacks stay.
void GathererCampInfo::Clear() { CloseCountdown(); }

void GathererCampInfo::CloseCountdown() {
  // Zero stands for no timer, so calling this again without a new countdown does nothing.
  if (_timerId > 0) Timer::CloseOneTimer(_timerId);
  _timerId = 0;
}

void GathererCampInfo::SetState(GathererCampState state) {
  // An unchanged state tells nobody. A record that stays Collecting with another end time
  // therefore swaps the timer without any callback.
  if (state == _state) return;
  _state = state;
  // The state is stored before the callbacks run, so state() agrees with their argument. Walking a
  // copy lets a callback register or unregister without breaking the loop; one removed during the
  // walk is still called this time.
  for (const StateCallback& callback : std::vector(_callbacks)) callback(state);
  RedManager::Instance().Refresh(RedConst::gatherer_camp, "");
}

void GathererCampImpl::SetUp() {
  // Cleared so that setting up again does not list each row twice.
  _gcDataDic.clear();
  for (const auto& row : GathererCamp_Config::All()) _gcDataDic[row->InstanceId].push_back(row);
}

void GathererCampImpl::subscribeEvents(EventSystem&) {
  // The three replies share one handler, which tells them apart by message id.
  for (const int reply : {protos::GathererCampHire_C::kId, protos::GathererCampReceive_C::kId,
                          protos::GathererCampReqData_C::kId})
    BindEvent(reply, {this, &GathererCampImpl::OnReply});
}

std::vector<Ref<GathererCamp_Config>> GathererCampImpl::GetGathererCampDataList(
    int instanceId) const {
  if (const auto* rows = _gcDataDic.Find(instanceId)) return *rows;
  Log::Warning("{0}.GetGathererCampDataList() instanceId={1} not found", getName(), instanceId);
  return {};
}

Ref<GathererCampInfo> GathererCampImpl::GetGathererCampInfo(int instanceId) const {
  if (const auto* info = _gcInfoDic.Find(instanceId)) return *info;
  Log::Warning("{0}.GetGathererCampInfo() instanceId={1} not found", getName(), instanceId);
  return nullptr;
}

void GathererCampImpl::SetGathererCampBeans(
    const std::vector<Ref<protos::GathererCampBean>>& camps) {
  for (const auto& bean : camps) SetGathererCampBean(bean);
}

void GathererCampImpl::SetGathererCampBean(const Ref<protos::GathererCampBean>& bean) {
  if (!bean) return Log::Error("{0}.SetGathererCampBean() bean is null", getName());
  // A known island's info is updated in place, so its registered callbacks and the references held
  // by views go on working.
  if (const auto* info = _gcInfoDic.Find(bean->instanceId)) return (*info)->SetBean(bean);
  const auto info = MakeRef<GathererCampInfo>();
  info->SetBean(bean);
  _gcInfoDic.insert_or_assign(bean->instanceId, info);
}

// A hire or a receive is asked for once until its answer comes: a quick second tap would be
// refused.
void GathererCampImpl::ReqHireGathererCamp(int instanceId, int buildingId, int level,
                                           Callback<> method) {
  // The set holds message ids, not islands, so one hire at a time is on its way for all islands
  // together. A dropped call does not run its callback either.
  if (!_asking.insert(protos::GathererCampHire_C::kId).second) return;
  protos::GathererCampHire_C request;
  request.instanceId = instanceId;
  request.cid = buildingId;
  request.hireLevel = level;
  PostLogged(request, kHireLog, std::move(method), StopAsking(protos::GathererCampHire_C::kId));
}

void GathererCampImpl::ReqReceiveGathererCamp(int instanceId, int buildingId, Callback<> method) {
  if (!_asking.insert(protos::GathererCampReceive_C::kId).second) return;
  protos::GathererCampReceive_C request;
  request.instanceId = instanceId;
  request.cid = buildingId;
  PostLogged(request, kReceiveLog, std::move(method),
             StopAsking(protos::GathererCampReceive_C::kId));
}

// A request lost on its way, or whose reply cannot be read, brings no reply event; the player may
// then ask again.
Callback<> GathererCampImpl::StopAsking(int requestId) {
  // OnReply may remove the same id as well; erasing one that is gone has no effect.
  return {this, [this, requestId] { _asking.erase(requestId); }};
}

void GathererCampImpl::ReqGathererCampBean(int instanceId, int buildingId, Callback<> method) {
  protos::GathererCampReqData_C request;
  request.instanceId = instanceId;
  request.cid = buildingId;
  // Asking for a record is not held back by the set, so each call sends a request.
  PostLogged(request, kRecordLog, std::move(method));
}

void GathererCampImpl::ReqGathererCampBean(int instanceId) {
  const auto rows = GetGathererCampDataList(instanceId);
  // The request needs a building id, which comes from the island's first row; without rows nothing
  // is sent.
  if (!rows.empty()) ReqGathererCampBean(instanceId, rows.front()->BuildingID, {});
}

int GathererCampImpl::GetGathererCampState(int instanceId) const {
  if (instanceId == 0) instanceId = Injected<IInstanceDataModule>()->InstanceId();
  // An island without rows is Idle. The record is then looked up directly in the map, because
  // GetGathererCampInfo would log a warning for an island that merely has no record yet.
  if (GetGathererCampDataList(instanceId).empty()) return static_cast<int>(GathererCampState::Idle);
  const auto* info = _gcInfoDic.Find(instanceId);
  return static_cast<int>(info ? (*info)->state() : GathererCampState::Idle);
}

void GathererCampImpl::OnReply(const EventObject& event) {
  // Released before the error checks, so a refused reply also lets the player ask again. Either
  // early return below leaves the camp's record as it was.
  _asking.erase(event.m_eventId);
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    return Log::Error("{0}.handleEvent() eventId={1}, errorCode={2}", getName(), event.m_eventId,
                      package.ErrorCode);
  }
  if (!package.ResponseBytes) {
    return Log::Error("{0}.handleEvent() eventId={1}, msg is null", getName(), event.m_eventId);
  }
  if (event.Is(protos::GathererCampReceive_C::kId)) {
    const auto reply = package.GetData<protos::GathererCampReceive_S>();
    // The new record is applied before the reward popup opens, so the camp has already left its
    // completed state if the record says so.
    SetGathererCampBean(reply->gathererCampBean);
    return ShowReceived(reply->assets);
  }
  const auto bean = event.Is(protos::GathererCampHire_C::kId)
                        ? package.GetData<protos::GathererCampHire_S>()->gathererCampBean
                        : package.GetData<protos::GathererCampReqData_S>()->gathererCampBean;
  SetGathererCampBean(bean);
}

// What the gatherers brought shows first, and flies home when its popup closes.
void GathererCampImpl::ShowReceived(const std::vector<Ref<protos::Assets>>& assets) {
  const std::vector<AssetsEntry> received = ProtoToAssets(assets);
  OpenView(
      "RewardView",
      RewardModule(received,
                   {kNoOwner, [received] { DropHelper::Drop(DropSetting(received, false), {}); }},
                   true));
}

}  // namespace thornvale
