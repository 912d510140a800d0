#pragma once

#include "core/prelude.h"

namespace thornvale {

// The orders of the pier's board.
class OrderDataModule : public RefCounted {
 public:
  int GetCanCompletedOrderCount() const;
  // Whether the boat has brought the reward of an order.
  bool isCanReceiveStatus() const;
  Task<> ReceiveOrderReward();
};

}  // namespace thornvale
