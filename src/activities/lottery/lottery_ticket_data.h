#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class ActivityInfo;

// The lottery tickets of the islands.
class ILotteryTicketDataImpl {
 public:
  virtual ~ILotteryTicketDataImpl() = default;
  // The player's current ticket (0), or that of an island; null when there is none.
  virtual Ref<protos::LotteryTicketBean> GetTicketBean(int instanceId) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  // The draw of that island (0: the player's own) runs.
  virtual bool IsRunning(int instanceId) const = 0;
  virtual int GetRed(const std::string& sid, int instanceId) const = 0;
  // The entrance's icon of the current ticket's group; empty when its row is missing.
  virtual std::string EnterIcon(int instanceId) const = 0;
  // Whether the running draw takes part on that island.
  virtual bool IsIncludeInstance(int instanceId) const = 0;
  // The activity of the draw of that island (0: the player's own), if it runs.
  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool running) const = 0;
};

}  // namespace thornvale
