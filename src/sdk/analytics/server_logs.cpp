// Lines for the log server: the trail of requests, the steps of the start-up and the errors of the
// run, sent while the server asks for them.
#include <string>

#include "core/game_app.h"
#include "core/log.h"
#include "net/http_tool.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {
namespace {

// Players below this age level still have their steps logged in detail.
constexpr int kDetailedLogLevels = 9;

// An error met while sending an error must not send itself again.
bool& SendingError() {
  static bool sending = false;
  return sending;
}

}  // namespace

void SDKServiceImpl::TrackActionLog(SendLogToServerType serverType, const std::string& cond,
                                    const std::string& stacktrace, const std::string& msgNo,
                                    int level, int protoid) {
  LogServer::Track(serverType, cond, stacktrace, msgNo, level, protoid);
}

void SDKServiceImpl::TrackInServerLog(int protoid, const std::string& cond,
                                      const std::string& stacktrace, const std::string& msgNo,
                                      SendLogToServerType logType, LogType level) {
  TrackActionLog(logType, cond, stacktrace, msgNo, static_cast<int>(level), protoid);
}

void SDKServiceImpl::TrackInServerActionLog(const std::string& cond, const std::string& stacktrace,
                                            LogType level) {
  LogServer::TrackAction(cond, stacktrace, level);
}

void SDKServiceImpl::TrackLogError(const std::string& cond, const std::string& stacktrace,
                                   LogType level) {
  TrackActionLog(SendLogToServerType::LogError, cond, stacktrace, HttpTool::CreateMsgNo(),
                 static_cast<int>(level), 0);
}

void SDKServiceImpl::OnLogCallBack(engine::LogKind kind, std::string_view condition) {
  if (kind != engine::LogKind::kError && kind != engine::LogKind::kException) return;
  if (SendingError()) return;
  SendingError() = true;
  engine::Guarded("Sending an error to the log server", [&] {
    TrackLogError(std::string(condition), {},
                  kind == engine::LogKind::kError ? LogType::Error : LogType::Exception);
  });
  SendingError() = false;
}

bool SDKServiceImpl::IsOpenLog() {
  try {
    const auto users = GameApp::Resolve<IUserDataModule>();
    const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
    return !self || self->Level < kDetailedLogLevels;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return true;
  }
}

}  // namespace thornvale
