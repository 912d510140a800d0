#pragma once

#include "core/prelude.h"

namespace thornvale {

// The daily sign-in paid by watching an ad, and the ad gift beside it.
class AdSignRewardDataModule : public RefCounted {
 public:
  // Whether today's sign-in is still to be taken.
  bool IsCanReceive() const;
  bool IsOpen(int kind) const;
  bool IsAdGiftCanReceive() const;
};

}  // namespace thornvale
