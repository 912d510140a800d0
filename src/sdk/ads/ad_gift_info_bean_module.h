#pragma once

#include "core/prelude.h"

namespace thornvale {

// The gifts that the player earns by watching ads.
class AdGiftInfoBeanModule : public RefCounted {
 public:
  // Asks the server again for every ad gift and its count.
  void RequestAllInfo();
};

}  // namespace thornvale
