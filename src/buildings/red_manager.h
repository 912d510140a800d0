#pragma once

#include <string>

#include "core/singleton.h"

namespace thornvale {

// The tree of red dots, by dotted path; each leaf is counted for a sid.
class RedManager : public Singleton<RedManager> {
 public:
  using RedNum = Callback<int(const std::string& sid)>;

  void RegisterRedType(const std::string& redType, RedNum action, const std::string& sid = "noSid");
  void UnRegister(const std::string& redType, const std::string& sid = "noSid");
  void Clear();
};

}  // namespace thornvale
