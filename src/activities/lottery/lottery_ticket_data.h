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
};

}  // namespace thornvale
