// Analytics records become one event each, with the record's fields as its parameters.
#include <map>

#include "core/global_property.h"
#include "core/log.h"
#include "engine/device/device.h"
#include "net/log_server.h"
#include "sdk/native/sdk_call.h"
#include "sdk/sdk_service_impl.h"
#include "tables/AssetsUtil.h"
#include "util/json.h"

namespace thornvale {
namespace {

struct AE_button_click {
  std::string view_key, view_name, button_name, button_click_param;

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

bool isNewAccount = false;
// Set once a run, by the analysis module's start report.
bool analysisModuleInit = false;
std::string staticAnalyticsDeviceid;

JsonValue ToJson(const Payload& value) {
  if (value.Is<bool>()) return value.GetOr<bool>();
  if (value.Is<int64_t>()) return value.GetOr<int64_t>();
  if (value.Is<double>()) return value.GetOr<double>();
  if (value.Is<std::string>()) return value.GetOr<std::string>();
  if (value.Is<std::vector<std::string>>()) return value.GetOr<std::vector<std::string>>();
  if (value.Is<std::map<std::string, std::string>>()) {
    return value.GetOr<std::map<std::string, std::string>>();
  }
  return nullptr;
}

std::string EventName(std::string recordName) {
  for (auto at = recordName.find("AE_"); at != std::string::npos; at = recordName.find("AE_")) {
    recordName.erase(at, 3);
  }
  return recordName;
}

// A map's entries become parameters of their own, named after the field and the key.
void AddParameter(JsonValue& parameters, const std::string& name, const JsonValue& value) {
  if (!value.is_object()) {
    parameters[name] = value;
    return;
  }
  for (const auto& [key, item] : value.items()) {
    if (item.is_null() || (item.is_string() && item.get<std::string>().empty())) continue;
    AddParameter(parameters, name + "." + key, item);
  }
}

}  // namespace

void SDKServiceImpl::AnalyticsTrigger(const AnalyticsEvent& record) {
  Log::Guard([&] {
    JsonValue parameters = JsonValue::object();
    for (const auto& [name, value] : record.parameters)
      AddParameter(parameters, name, ToJson(value));
    parameters["eventName"] = EventName(record.recordName);
    if (_sdkCall) _sdkCall->Track(parameters.dump());
    if (GlobalProperty::OpenServerTrigger()) LogServer::ToServerAnalyticsTrigger(parameters);
  });
}

void SDKServiceImpl::WheateDragLog(int stepValue, int wheatid) {
  AnalyticsTrigger(AE_WheatDragLog{stepValue, wheatid});
}

void SDKServiceImpl::ViewButtonClick(const std::string& viewKey, const std::string& buttonName,
                                     const std::string& param) {
  const auto row = AssetsUtil_Ui::Get(viewKey);
  AnalyticsTrigger(AE_button_click{viewKey, row ? row->Describe : viewKey, buttonName, param});
}

void SDKServiceImpl::RecodeTapOnBuildingEvent(int, const std::string&, const std::string&, int) {}
void SDKServiceImpl::OpenPlantViewEvent(const std::string&) {}

void SDKServiceImpl::SetFireBaseData(const std::string& eventName) {
  if (eventName.empty()) return;
  Log::Guard([&] { _sdkCall->Track(JsonValue{{"eventName", eventName}}.dump()); });
}

void SDKServiceImpl::SetisNewAccount(bool newAccount) { isNewAccount = newAccount; }

std::string SDKServiceImpl::GetDistinctId() const { return _sdkCall->GetDistinctId(); }
std::string SDKServiceImpl::GetAnalyticsDeviceID() const {
  return _sdkCall->GetAnalyticsDeviceID();
}
std::string SDKServiceImpl::GetAdjustID() const { return {}; }

void SDKServiceImpl::ThinkingAnalyticsInit() {
  Log::Debug("SdkCallStatic InitAnalysisModule DeviceId");
  SdkCallStatic::InitAnalysisModule();
  Log::Debug("ThinkingAnalyticsInit over wait init Success");
}

bool SDKServiceImpl::isAnalysisModuleInit() { return analysisModuleInit; }

std::string SDKServiceImpl::GetStaticAnalyticsDeviceID() {
  if (staticAnalyticsDeviceid.empty()) {
    Log::Debug("SdkCallStatic GetAnalyticsDeviceID");
    staticAnalyticsDeviceid = Device::UniqueId();
    Log::Debug("SdkCallStatic GetAnalyticsDeviceID staticAnalyticsDeviceid = {0}",
               staticAnalyticsDeviceid);
  }
  return staticAnalyticsDeviceid;
}

void SDKServiceImpl::onAnalysisInitSuccess(const std::string&) {
  Log::Debug("ThinkingAnalyticsInit init Success");
  analysisModuleInit = true;
  staticAnalyticsDeviceid = Device::UniqueId();
  Broadcast(LocalMessageType::AnalysisModuleInitComplete, true);
}

}  // namespace thornvale
