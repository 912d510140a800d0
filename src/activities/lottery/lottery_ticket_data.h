#pragma once

#include <string>

#include "activities/lottery/grid_lottery.h"
#include "protos/fwd.h"

namespace thornvale {

// The lottery ticket: its board is the same whatever the island asked about, and its red count is
// 1 while a board can be paid for or is paid, for the player's own island (0).
class ILotteryTicketDataImpl : public IGridLottery<protos::LotteryTicketBean> {
 public:
  // The entrance's icon of the current board's group; empty when its row is missing.
  virtual std::string EnterIcon(int instanceId) const = 0;
};

}  // namespace thornvale
