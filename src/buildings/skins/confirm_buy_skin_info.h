#pragma once

#include <string>
#include "core/prelude.h"

namespace thornvale {

class SkinShopData;

// The argument of "BuySkinView".
struct ConfirmBuySkinInfo {
  Ref<SkinShopData> data;
  Callback<void(int)> confirmCb;
  std::string from;
};

}  // namespace thornvale
