#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The lottery tickets of the islands.
class ILotteryTicketDataImpl {
 public:
  virtual ~ILotteryTicketDataImpl() = default;
  // The player's current ticket (0), or that of an island; null when there is none.
  virtual Ref<protos::LotteryTicketBean> GetTicketBean(int instanceId) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  // Whether the running draw takes part on that island.
  virtual bool IsIncludeInstance(int instanceId) const = 0;
};

}  // namespace thornvale
