#pragma once

#include "core/prelude.h"

namespace thornvale {

// The card that spares the player the ads.
class IADVIPImp {
 public:
  virtual ~IADVIPImp() = default;

  virtual bool isADVIP() const = 0;
  virtual bool isCanShowADVIP() const = 0;
  // It is on sale, and the player has none.
  virtual bool isHaveVipEntrance() const = 0;
};

}  // namespace thornvale
