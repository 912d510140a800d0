#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class SkinShopData;

// The argument of "BuySkinView": one entry to buy, and what to call with the count chosen.
struct ConfirmBuySkinInfo {
  std::string CancelTxt;
  Callback<void(int)> ConfirmCb;
  Callback<> CancelCb;
  Ref<SkinShopData> Data;
  std::string from;  // "skin" from the chooser, "shop" from the shop.
};

// The argument of "BuyMulitySkinView": every entry of a tab still to buy.
struct ConfirmBuyMulitySkinInfo {
  std::string CancelTxt;
  Callback<> ConfirmCb;  // After a purchase that the server accepted.
  Callback<> CancelCb;
  std::vector<Ref<SkinShopData>> Data;
  int SkinShopType = 0;
};

// An argument of "SkinPopUp": a skin bought, or gained with prosperity.
struct SkinPopUpData {
  int id = 0;
  int num = 0;
  std::string sid;
  bool isBtn = false;  // Fly the picture to the main build button at collect.
};

}  // namespace thornvale
