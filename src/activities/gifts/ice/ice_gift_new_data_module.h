#pragma once

#include "core/prelude.h"

namespace thornvale {

// The gift that comes with the first purchase.
class IceGiftNewDataModule : public RefCounted {
 public:
  bool IsBuy() const;
};

}  // namespace thornvale
