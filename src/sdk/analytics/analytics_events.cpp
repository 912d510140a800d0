// Analytics records become one event each, with the record's fields as its parameters.
#include <deque>
#include <map>
#include <utility>

#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/run_local.h"
#include "engine/device/device.h"
#include "launch/states/login_state.h"
#include "net/http_tool.h"
#include "net/log_server.h"
#include "sdk/native/sdk_call.h"
#include "sdk/sdk_service_impl.h"
#include "tables/AssetsUtil.h"
#include "util/json.h"

namespace thornvale {
namespace {

struct AE_button_click {
  std::string view_key, view_name, button_name, button_click_param;

  // The names given to visit are the names of the event's parameters, so changing one changes what
  // is reported.
  void Fields(auto& visit) {
    visit("view_key", view_key);
    visit("view_name", view_name);
    visit("button_name", button_name);
    visit("button_click_param", button_click_param);
  }
};

struct AE_WheatDragLog {
  int step = 0;
  int wheatid = 0;

  void Fields(auto& visit) {
    visit("step", step);
    visit("wheatid", wheatid);
  }
};

// One step of the way from launch to the island.
struct LoadingStep {
  // Whether the account is new, as the run knows it when SendLoadingStep builds the step.
  bool isFirst = false;
  std::string progress_index, progress_msg;

  void Fields(auto& visit) {
    visit("isFirst", isFirst);
    visit("progress_index", progress_index);
    visit("progress_msg", progress_msg);
  }
};

// Until the run's first island has loaded.
struct AE_LoadingProgress : LoadingStep {};
// Every loading after that.
struct AE_SwitchLoadingProgress : LoadingStep {};

// What the analytics learn in one run of the client, gone with it: a client started afresh in the
// same process reports its loading as a new run does, not with the steps or the account of the
// last.
struct AnalyticsRun {
  bool isNewAccount = false;
  // Set by the analysis module's start report.
  bool analysisModuleInit = false;
  // Empty until onAnalysisInitSuccess or GetStaticAnalyticsDeviceID fills it in.
  std::string staticAnalyticsDeviceid;
  // Steps reported before the log path is ready, oldest first.
  std::deque<std::pair<std::string, std::string>> loadingSteps;
};

// Ask for the state anew in each call; a reference kept for later could outlast its run.
AnalyticsRun& Run() {
  static constinit engine::RunLocal<AnalyticsRun> run;
  return *run;
}

// A value of a type not tested here becomes null, so a new kind of field needs a branch of its
// own.
JsonValue ToJson(const Payload& value) {
  if (value.Is<bool>()) return value.GetOr<bool>();
  if (value.Is<int64_t>()) return value.GetOr<int64_t>();
  if (value.Is<double>()) return value.GetOr<double>();
  if (value.Is<std::string>()) return value.GetOr<std::string>();
  if (value.Is<std::vector<std::string>>()) return value.GetOr<std::vector<std::string>>();
  if (value.Is<std::map<std::string, std::string>>()) {
    return value.GetOr<std::map<std::string, std::string>>();
  }
  if (value.Is<OrderedMap<std::string, std::string>>()) {
    JsonValue entries = JsonValue::object();
    for (const auto& [key, text] : value.Get<OrderedMap<std::string, std::string>>())
      entries[key] = text;
    return entries;
  }
  return nullptr;
}

// "AE_button_click" becomes "button_click". The search starts over after each cut, so a prefix
// that forms only when the ends join goes too: "AAE_E_x" turns into "AE_x" and then "x".
std::string EventName(std::string recordName) {
  for (auto at = recordName.find("AE_"); at != std::string::npos; at = recordName.find("AE_")) {
    recordName.erase(at, 3);
  }
  return recordName;
}

// A map's entries become parameters of their own, named after the field and the key; empty ones
// say nothing and are left out.
void ParseDictionaryContent(JsonValue& parameters, const std::string& fieldName,
                            const JsonValue& dictionary) {
  for (const auto& [key, item] : dictionary.items()) {
    if (item.is_null() || (item.is_string() && item.get<std::string>().empty())) continue;
    // For a field "info" holding {"a": {"b": "1"}, "c": ""}, the result is the one parameter
    // "info.a.b" with the value "1"; "c" is dropped.
    const std::string name = fieldName + "." + key;
    if (item.is_object()) {
      ParseDictionaryContent(parameters, name, item);
    } else {
      parameters[name] = item;
    }
  }
}

JsonValue Parameters(const AnalyticsEvent& record, bool flatten) {
  JsonValue parameters = JsonValue::object();
  for (const auto& [name, value] : record.parameters) {
    JsonValue json = ToJson(value);
    // Flattening concerns maps alone: a list stays one parameter, and a map without entries adds
    // none.
    if (flatten && json.is_object()) {
      ParseDictionaryContent(parameters, name, json);
    } else {
      parameters[name] = std::move(json);
    }
  }
  // Written last, so it wins over a field that bears the same name.
  parameters["eventName"] = EventName(record.recordName);
  return parameters;
}

// Builds the parameters twice: the log line shows maps whole, while the server and the caller get
// the form that flatten asks for. The server's share depends on its own trigger switch.
JsonValue Converted(const AnalyticsEvent& record, bool flatten) {
  Log::Debug("------------打点------- {0}  {1}", record.recordName,
             Parameters(record, false).dump());
  JsonValue parameters = Parameters(record, flatten);
  if (GlobalProperty::OpenServerTrigger()) LogServer::ToServerAnalyticsTrigger(parameters);
  return parameters;
}

// The analytics module hears of an event a frame after the server, as the phone's does.
Task<> DeliverNextFrame(Ref<SDKServiceImpl> sdk, std::string eventName, JsonValue parameters) {
  // The arguments are held by value, and the service by a Ref, because the code after this point
  // runs when AnalyticsTrigger has long returned.
  co_await NextFrame();
  // Needs a guard of its own, since the caller's has ended by the time this runs.
  Log::Guard([&] { sdk->SetFireBaseData(eventName, parameters); });
}

// The log path is ready once the service is up and the HTTP layer has been set up.
Ref<ISdkService> LogPath() {
  const auto sdk = GameApp::Resolve<ISdkService>();
  return sdk && HttpTool::Instance().isInit ? sdk : nullptr;
}

void SendLoadingStep(ISdkService& sdk, std::string progress, std::string msg) {
  LoadingStep step{Run().isNewAccount, std::move(progress), std::move(msg)};
  // Asked when the step is sent, not when it was reported: a step that waited in the queue until
  // the login was over goes out as a switch step.
  if (LoginState::LoginIsIndeedOver()) {
    sdk.AnalyticsTrigger(AE_SwitchLoadingProgress{std::move(step)});
  } else {
    sdk.AnalyticsTrigger(AE_LoadingProgress{std::move(step)});
  }
}

}  // namespace

void SDKServiceImpl::AnalyticsTrigger(const AnalyticsEvent& record) {
  Log::Guard([&] {
    JsonValue parameters = Converted(record, true);
    DeliverNextFrame(Ref<SDKServiceImpl>(this), EventName(record.recordName),
                     std::move(parameters));
  });
}

void SDKServiceImpl::AnalyticsTriggerWithOutFireBase(const AnalyticsEvent& record) {
  // Nothing goes to the analytics module from here, and the server gets maps nested.
  Log::Guard([&] { Converted(record, false); });
}

void SDKServiceImpl::SetFireBaseData(const std::string&, const JsonValue& data) {
  // The name is not needed, as the parameters already hold it under "eventName". Without a native
  // bridge the event is dropped.
  if (_sdkCall) _sdkCall->Track(data.dump());
}

void SDKServiceImpl::TrackInBeforeServerInitialize(const std::string& progress,
                                                   const std::string& msg) {
  // Each step joins the queue even when the log path is ready, which keeps the order. If steps 1
  // and 2 came too early and the path is ready at step 3, that call sends 1, 2 and 3.
  auto& queue = Run().loadingSteps;
  queue.emplace_back(progress, msg);
  const Ref<ISdkService> sdk = LogPath();
  // The steps stay queued until a later call of this method finds the path ready; nothing else
  // empties the queue.
  if (!sdk) return;
  while (!queue.empty()) {
    // Moved out and popped before sending, so a step reported during the send can't send this one
    // again.
    auto [queuedProgress, queuedMsg] = std::move(queue.front());
    queue.pop_front();
    SendLoadingStep(*sdk, std::move(queuedProgress), std::move(queuedMsg));
  }
}

void SDKServiceImpl::WheateDragLog(int stepValue, int wheatid) {
  AnalyticsTrigger(AE_WheatDragLog{stepValue, wheatid});
}

void SDKServiceImpl::ViewButtonClick(const std::string& viewKey, const std::string& buttonName,
                                     const std::string& param) {
  // A view without a table row is reported under its key in place of a name.
  const auto row = AssetsUtil_Ui::Get(viewKey);
  AnalyticsTrigger(AE_button_click{viewKey, row ? row->Describe : viewKey, buttonName, param});
}

void SDKServiceImpl::RecodeTapOnBuildingEvent(int, const std::string&, const std::string&, int) {}
void SDKServiceImpl::OpenPlantViewEvent(const std::string&) {}

// Sends a bare name at once, without the frame's wait and without telling the server. An empty
// name sends nothing.
void SDKServiceImpl::SetFireBaseData(const std::string& eventName) {
  if (eventName.empty()) return;
  Log::Guard([&] { _sdkCall->Track(JsonValue{{"eventName", eventName}}.dump()); });
}

void SDKServiceImpl::SetisNewAccount(bool newAccount) { Run().isNewAccount = newAccount; }

std::string SDKServiceImpl::GetDistinctId() const { return _sdkCall->GetDistinctId(); }

// The ID kept by the run comes first. The native side is asked only after the module's start
// report, and until then the result is empty.
std::string SDKServiceImpl::GetAnalyticsDeviceID() const {
  const AnalyticsRun& run = Run();
  if (!run.staticAnalyticsDeviceid.empty()) return run.staticAnalyticsDeviceid;
  return run.analysisModuleInit ? _sdkCall->GetAnalyticsDeviceID() : std::string();
}

// Returning from here does not mean the module is ready; that is known once onAnalysisInitSuccess
// has set the flag.
void SDKServiceImpl::ThinkingAnalyticsInit() {
  Log::Debug("SdkCallStatic InitAnalysisModule DeviceId");
  SdkCallStatic::InitAnalysisModule();
  Log::Debug("ThinkingAnalyticsInit over wait init Success");
}

bool SDKServiceImpl::isAnalysisModuleInit() { return Run().analysisModuleInit; }

std::string SDKServiceImpl::GetStaticAnalyticsDeviceID() {
  // A reference, so the ID made below stays in the run and GetAnalyticsDeviceID returns it from
  // then on.
  std::string& deviceId = Run().staticAnalyticsDeviceid;
  if (deviceId.empty()) {
    Log::Debug("SdkCallStatic GetAnalyticsDeviceID");
    deviceId = Device::UniqueId();
    Log::Debug("SdkCallStatic GetAnalyticsDeviceID staticAnalyticsDeviceid = {0}", deviceId);
  }
  return deviceId;
}

void SDKServiceImpl::onAnalysisInitSuccess(const std::string&) {
  Log::Debug("ThinkingAnalyticsInit init Success");
  // The flag and the ID are set before the broadcast, so a listener that asks for them gets the
  // new values.
  Run().analysisModuleInit = true;
  Run().staticAnalyticsDeviceid = Device::UniqueId();
  Broadcast(LocalMessageType::AnalysisModuleInitComplete, true);
}

void SDKServiceImpl::Upload(const std::string& jsonData) { SdkCallStatic::Upload(jsonData); }

}  // namespace thornvale
