#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "util/assets_entry.h"

namespace thornvale {

class ItemData;

// Missing items and currencies, to be paid for together.
struct BuyCommonItemViewData {
  std::string Title;
  std::string Desc;
  // What is paid.
  thornvale::CurrencyType CurrencyType = thornvale::CurrencyType::Di;
  std::vector<Ref<ItemData>> BuyitemList;
  OrderedMap<thornvale::CurrencyType, int> Currencies;
  // Makes the purchase.
  Callback<> BtnAction;
  // When the player leaves to get one of the things.
  Callback<> JumpAction;
  // With true from the close button, and false from a tap beside the popup.
  Callback<void(bool)> CloseAction;
  // The percentage to pay; 0 for the full price.
  int Discount = 0;
  bool IsCanSkipItem = true;
};

}  // namespace thornvale
