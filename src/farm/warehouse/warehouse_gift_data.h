#pragma once

#include "core/prelude.h"

namespace thornvale {

// What opens the paid warehouse's gift popup: the offer to show, and what runs once it is bought.
struct WarehouseGiftData {
  int purchaseid = 0;
  Callback<> buysuccessCallback;
};

}  // namespace thornvale
