#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/device/http.h"

namespace thornvale {

// Fetches addresses, and tries each again every second until it comes. Cancel the task to give up.
class WWWManager {
 public:
  using WWWEvent = Callback<void(const std::string& path, const Ref<HttpTransfer>& request)>;
  // The requests by their index in decimal.
  using WWWEvents = Callback<void(const std::map<std::string, Ref<HttpTransfer>>& requests)>;
  using ProgressEvents =
      Callback<void(const std::string& path, const Ref<HttpTransfer>& request, float progress)>;

  // The file server's address, ending in "/": the setting cdn/file_server.
  static std::string m_post();
  static Task<> Load(std::string wwwPath, WWWEvent wwwEvent);
  // One after the other.
  static Task<> Load(std::vector<std::string> wwwPaths, WWWEvents wwwEvents,
                     ProgressEvents progress);
};

}  // namespace thornvale
