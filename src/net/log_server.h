#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/base/named_enum.h"
#include "net/net_callbacks.h"

namespace thornvale {

struct RequsetMsg;

enum class SendLogToServerType {
  ActionType = 0,
  RequestLogTypeStart = 1,
  RequestLogTypeEnd = 2,
  ResponseLogTypeStart = 5,
  ResponseLogTypeEnd = 6,
  ResponseLogTypeError = 10,
  LoadingLogType = 11,
  NetStateLogType = 12,
  ObbFileSizeLogType = 13,
  LogError = 14,
};

// How grave a line for the log server is.
ENGINE_ENUM(LogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

// What goes to the log server. It is reached over plain HTTP, so nothing sent to it holds a token.
class LogServer {
 public:
  // `level` is the name of the log level.
  static void ActionLog(SendLogToServerType sendType, const std::string& cond,
                        const std::string& stacktrace, const std::string& level,
                        const std::string& msgNo, int protoid);
  // The same while the server asks for logs and the device can be named; `level` is a LogType's
  // value, or any other number, which is sent as it is.
  static void Track(SendLogToServerType sendType, const std::string& cond,
                    const std::string& stacktrace, const std::string& msgNo, int level,
                    int protoid);
  // A line of what the player did, under a message number of its own.
  static void TrackAction(const std::string& cond, const std::string& stacktrace,
                          LogType level = LogType::Log);
  static void PostLog(int protoId, Bytes protoPkg, const std::string& msgNo);
  static void LogInternetState(const std::string& netInfo);
  // One analytics point: an object of parameters, with the event's name under "eventName".
  static void ToServerAnalyticsTrigger(nlohmann::ordered_json data);

  // The trail of one request, sent while the server asks for logs.
  static void RequestStarted(const RequsetMsg& request, const std::string& url);
  static void RequestFinished(const RequsetMsg& request, const std::string& url);
  static void ReplyQueued(const RequsetMsg& request, const Bytes& reply);
  static void ReplyDelivered(const RequsetMsg& request);

  // The hot-update version that each log tells, which the launch hands over from its register.cpp
  // before the game starts.
  static void SetVersionSource(std::string (*currentVersion)());
};

}  // namespace thornvale
