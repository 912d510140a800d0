#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "ui/buy_items_offer.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuyCommonView;
class ItemData;

enum class BtnFunctionEnum { GOTOShop, ConsumeDiamond };

// One thing for diamonds.
struct BuyCommonViewData {
  std::string title;
  std::string desc;
  // The price, as a decimal integer.
  std::string buttondes;
  std::string iconPath;
  // An item, or the currency Co, Di or Vi.
  int buyid = 0;
  // Makes the purchase; it is given `buyid`.
  Callback<void(int)> buttonHandlerAction;
  Callback<> jumpAction;
  BtnFunctionEnum functionEnum = BtnFunctionEnum::ConsumeDiamond;
  // Whether the icon leads to where the thing is got.
  bool isSkipFun = true;
  // Takes the place of that way.
  Callback<> specialJumpAction;
  Callback<> closeCallBackAction;
};

// So many of a currency or an item as the player chooses.
struct BuyNumCommonViewData {
  AssetsType buytype = AssetsType::Item;
  int buyid = 0;
  Callback<void(int)> purchaseAction;
};

// Asks before diamonds are spent, unless the player has said not to for today.
class BuyCommonMng {
 public:
  // An `index` of 1 keeps the coin gift from being offered.
  static void ShowBuyCommonItemUI(const BuyCommonItemViewData& buydata, int index = -1);
  static void ShowBuyCommonUI(const BuyCommonViewData& buydata,
                              Callback<void(Ref<BuyCommonView>)> callback = {});
  static void ShowBuyNumCommonUI(const BuyNumCommonViewData& buydata);

  // The player's choice not to be asked again today.
  static bool IsSilencedToday();
  static void SetSilencedToday(bool silenced);
};

}  // namespace thornvale
