/*
 * Builds log entries and analytics points and hands them to HttpTool, serialized inside a
 * Common_request_C envelope that carries their protocol id. Track tests the server's switch and
 * the presence of the platform service, then calls ActionLog, which fills the entry and posts it
 * through PostLog. The four request and reply methods share Trail, which stays silent for two ids
 * and leaves the costly detail until it is needed. Analytics points have their own path, and
 * HttpTool's IsGameServer decides whether they describe the player.
 */
#include "net/log_server.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/app_version.h"
#include "core/config_service.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "net/envelope.h"
#include "net/http_tool.h"
#include "net/messages/codec.h"
#include "net/net_queue.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/gateway.h"
#include "services/platform/sdk_service.h"

namespace thornvale {
namespace {

// Holds a function and not a string, so each log entry asks for the version that is current when
// it is built.
struct VersionSource {
  std::string (*current)() = nullptr;
};
constinit RunLocal<VersionSource> versionSource;

// Empty before the launch has handed its version over.
std::string CurrentVersion() { return versionSource->current ? versionSource->current() : ""; }

// The bounds rely on LogType running without gaps from Error = 0 to Exception = 4. A value outside
// them becomes its digits, so 7 gives "7".
std::string LevelName(int level) {
  if (level >= 0 && level <= static_cast<int>(LogType::Exception)) {
    return std::string(EnumName(static_cast<LogType>(level)));
  }
  return std::to_string(level);
}

constexpr int kElvesCoinItem = 43040011;
// Sent so often that their trail would drown the rest.
constexpr int kUnlockBuildingId = 221;
constexpr int kFactorySlotId = 7503;

bool LeavesTrail(const RequsetMsg& request) {
  return request.protoId != kUnlockBuildingId && request.protoId != kFactorySlotId;
}

// The detail is worked out only when it will be sent.
void Trail(const RequsetMsg& request, SendLogToServerType kind, const std::string& cond,
           const auto& detail) {
  // Track tests the switch again, but by then detail() has run. Testing it here first spares that
  // work.
  if (!GlobalProperty::LogServerTrigger() || !LeavesTrail(request)) return;
  Guarded("Logging a request", [&] {
    LogServer::Track(kind, cond, detail(), request.msgNo, static_cast<int>(LogType::Log),
                     request.protoId);
  });
}

Ref<protos::Common_request_C> WrapForLogServer(int protoId, Bytes message, std::string msgNo) {
  const auto envelope = MakeRef<protos::Common_request_C>();
  envelope->msgNo = std::move(msgNo);
  envelope->data = MakeRef<protos::CommonData>();
  envelope->data->protoId = protoId;
  envelope->data->info = std::move(message);
  // Without IsGameServer both fields keep their defaults here, and a caller that needs the version
  // sets it itself.
  if (HttpTool::Instance().IsGameServer) {
    envelope->ver = kAppVersion;
    if (const auto users = GameApp::Resolve<IUserDataModule>()) envelope->uid = users->UiD;
  }
  return envelope;
}

// Lowercasing first makes the search ignore case: "iPadOS" contains "ipad" and gives "2", while a
// name that matches nothing gives "0".
std::string OperatingSystemCode() {
  const std::string name = ToLower(Device::OperatingSystem());
  if (Contains(name, "android")) return "1";
  return Contains(name, "ios") || Contains(name, "iphone") || Contains(name, "ipad") ? "2" : "0";
}

// Without a self user it leaves both arguments untouched, so the point goes out without a uid and
// without "baseData".
void DescribePlayer(protos::SendPointToServer_C& point, nlohmann::ordered_json& data) {
  const Ref<UserData> self = FindSelfUser();
  if (!self) return;
  const auto users = GameApp::Resolve<IUserDataModule>();
  const auto currencies = GameApp::Resolve<ICurrencyDataModule>();
  point.uid = std::to_string(users->UiD);
  point.curInstanceId = self->InstanceId;
  point.abVersion = users->AbVersion;
  // Replaces a "baseData" that the caller may have put into its parameters.
  data["baseData"] = {
      {"ageLevel", self->Level},
      {"expLevel", self->ExpLevel},
      {"curCo", currencies->GetCurrencyNum(CurrencyType::Co)},
      {"curDi", currencies->GetCurrencyNum(CurrencyType::Di)},
      {"curVi", currencies->GetCurrencyNum(CurrencyType::Vi)},
      {"curElvesCoin", GameApp::Resolve<IItemDataModule>()->getItemNumById(kElvesCoinItem)},
  };
}

}  // namespace

// Tests neither the switch nor the platform service. The service must be there, as its device id
// goes into the entry; callers that can't be sure of it go through Track.
void LogServer::ActionLog(SendLogToServerType sendType, const std::string& cond,
                          const std::string& stacktrace, const std::string& level,
                          const std::string& msgNo, int protoid) {
  protos::SendLogToServer_C entry;
  entry.type = static_cast<int>(sendType);
  entry.endTime = std::to_string(Clock::UnixMilliseconds());
  entry.account = GameApp::Resolve<ISdkService>()->GetDeviceID();
  entry.appVersion = kAppVersion;
  entry.gm = 0;  // The desktop does not tell its graphics memory.
  entry.sm = Device::MemoryMegabytes();
  // This os holds the hot-update version, unlike the os of an analytics point, which holds a
  // system code.
  entry.os = CurrentVersion();
  entry.condition = cond;
  entry.stacktrace = stacktrace;
  entry.logLevel = level;
  entry.reqProtoId = protoid;
  // The message number travels in the envelope and is no part of the entry.
  PostLog(entry.kId, protos::Serialize(entry), msgNo);
}

void LogServer::Track(SendLogToServerType sendType, const std::string& cond,
                      const std::string& stacktrace, const std::string& msgNo, int level,
                      int protoid) {
  if (!GlobalProperty::LogServerTrigger()) return;
  // The lines name the device, which only the platform's service knows.
  if (!GameApp::Resolve<ISdkService>()) return;
  ActionLog(sendType, cond, stacktrace, LevelName(level), msgNo, protoid);
}

void LogServer::TrackAction(const std::string& cond, const std::string& stacktrace, LogType level) {
  Track(SendLogToServerType::ActionType, cond, stacktrace, HttpTool::CreateMsgNo(),
        static_cast<int>(level), 0);
}
void LogServer::PostLog(int protoId, Bytes protoPkg, const std::string& msgNo) {
  const auto envelope = WrapForLogServer(protoId, std::move(protoPkg), msgNo);
  HttpTool::Instance().PostLog(protoId, protos::Serialize(*envelope));
}

void LogServer::LogInternetState(const std::string& netInfo) {
  // Bypasses Track, so the state of the network is sent even while the server asks for no logs.
  ActionLog(SendLogToServerType::NetStateLogType, netInfo, "", "Log", HttpTool::CreateMsgNo(), 0);
}

// Takes the parameters by value because it removes the event's name from them and may add the
// player's data.
void LogServer::ToServerAnalyticsTrigger(nlohmann::ordered_json data) {
  HttpTool& http = HttpTool::Instance();
  const auto sdk = GameApp::Resolve<ISdkService>();
  protos::SendPointToServer_C point;
  point.pid = sdk->GetDeviceID();
  point.appVersion = kAppVersion;
  point.server = std::to_string(GameApp::Resolve<IConfigService>()->GetServerType());
  point.pointTime = Clock::UnixMilliseconds();
  point.pointKey = data.value("eventName", "");
  point.os = OperatingSystemCode();
  point.country = sdk->GetCountry();
  // The name now has its own field, so it is dropped to keep it out of the condition. This must
  // follow the read of pointKey.
  data.erase("eventName");
  // Has to come before the dump, or "baseData" would be missing from the condition.
  if (http.IsGameServer) DescribePlayer(point, data);
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw and
  // lose the point.
  point.condition = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!http.IsGameServer) Log::Debug(protos::ToJson(point));

  const auto envelope =
      WrapForLogServer(point.kId, protos::Serialize(point), HttpTool::CreateMsgNo());
  // WrapForLogServer sets the version only for a game server, while analytics envelopes carry it
  // in both cases.
  envelope->ver = kAppVersion;
  http.ToServerAnalyticsTrigger(point.kId, protos::Serialize(*envelope));
}

void LogServer::RequestStarted(const RequsetMsg& request, const std::string& url) {
  Trail(request, SendLogToServerType::RequestLogTypeStart,
        fmt::format("requeststart: {} {};{}", request.protoId, request.serialId, url),
        [&] { return RequestForLog(request.protoPkg); });
}

void LogServer::RequestFinished(const RequsetMsg& request, const std::string& url) {
  // Trail has its own test for the quiet ids, but the debug line below does not pass through it.
  // That line is written even while the server wants no logs.
  if (request.protoId == protos::Ping::kId || !LeavesTrail(request)) return;
  // Names the message number where the other three lines of the trail name the serial id; protoId
  // is common to all four.
  const std::string line = fmt::format("requestfinisth {} {}", request.protoId, request.msgNo);
  Trail(request, SendLogToServerType::RequestLogTypeEnd, line, [&] { return url; });
  Log::Debug(line + " " + DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss fff"));
}

void LogServer::ReplyQueued(const RequsetMsg& request, const Bytes& reply) {
  Trail(request, SendLogToServerType::ResponseLogTypeStart,
        fmt::format("responsequene: {} {}", request.protoId, request.serialId),
        [&] { return ReplyForLog(reply); });
}

void LogServer::ReplyDelivered(const RequsetMsg& request) {
  Trail(request, SendLogToServerType::ResponseLogTypeEnd,
        fmt::format("responsecallback {} {}", request.protoId, request.serialId),
        [] { return "finish"; });
}

void LogServer::SetVersionSource(std::string (*currentVersion)()) {
  versionSource->current = currentVersion;
}

}  // namespace thornvale
