#pragma once

#include "util/assets_entry.h"

namespace thornvale {

// Requests that several features post and whose replies nobody waits for.
class SendMsgToServer {
 public:
  static void SendRefreshAutoIncrement(CurrencyType currencyType);
  // Only while the time-limited duplicate runs.
  static void SendDuplicateTryFinish(int type, int id, int count);
  // The server counts these two kinds of progress by itself.
  static void SendDartyTaskLogResult_C(int /*type*/, int /*count*/) {}
  static void SendTimeLimitTryFinish(int /*type*/, int /*id*/, int /*count*/) {}
};

}  // namespace thornvale
