#pragma once

#include <string>

namespace thornvale {

// Fetches and installs a hot update.
class HotUpdateHelper {
 public:
  // The version of the resources in use.
  static std::string GetCurVersion();
};

}  // namespace thornvale
