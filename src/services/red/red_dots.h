#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The red dots that count what waits for the player, by dotted path: what the foundation asks of
// them, which src/buildings/red answers with its RedManager.
class IRedDots {
 public:
  // The count of a path's node under a sid.
  using Count = Callback<int(const std::string& sid)>;
  static constexpr const char* kNoSid = "noSid";

  virtual ~IRedDots() = default;

  virtual void RegisterRedType(const std::string& redType, Count count,
                               const std::string& sid = kNoSid) = 0;
  virtual void UnRegister(const std::string& redType, const std::string& sid = kNoSid) = 0;
  // Asks the path's sources again; all of them for an empty sid.
  virtual void Refresh(const std::string& redType, const std::string& sid = "") = 0;
};

}  // namespace thornvale
