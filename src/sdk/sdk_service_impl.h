#pragma once

#include <string>

#include "engine/base/named_enum.h"
#include "net/log_server.h"

namespace thornvale {

ENGINE_ENUM(LogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

// The bridge to the platform's modules.
class SDKServiceImpl {
 public:
  // Lines for the log server, sent while it asks for them.
  static void TrackInServerLog(int protoid, const std::string& cond, const std::string& stacktrace,
                               const std::string& msgNo, SendLogToServerType logType,
                               LogType level);
  static void TrackInServerActionLog(const std::string& cond, const std::string& stacktrace,
                                     LogType level = LogType::Log);
  // One step of the loading progress.
  static void TrackInBeforeServerInitialize(const std::string& progress,
                                            const std::string& msg = {});
  // Opens the game's page in the store.
  static void JumpMarketShop();

  static void HideSplash();
  static void ThinkingAnalyticsInit();
  static bool isAnalysisModuleInit();
  static std::string GetStaticAnalyticsDeviceID();
  // The attribution events of a new and of a returning player's login.
  static void TrackInLoginWithAdjust();
  static void TrackInBeforeServerInitializeWithAdjust();
  // The preference that says that this version has once reached the island.
  static std::string LoadedSuccessfulKey();
};

}  // namespace thornvale
