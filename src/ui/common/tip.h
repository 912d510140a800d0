#pragma once

#include <string>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class Tip3FunToggleType { None, NetTimeOutToggle };

// Toasts and the shared popups. Captions and titles left at their default keys are localized.
class Tip {
 public:
  static void T(const std::string& str);
  static void TL(const std::string& langKey);
  static void P1(const std::string& content, Callback<> confirmCb = {},
                 const std::string& confirmStr = "btn_ok", const std::string& title = "ui_tips");
  static void P3(const std::string& content, Callback<> confirmCb, Callback<> cancelCb = {},
                 const std::string& confirmStr = "btn_ok", const std::string& cancelStr = "16",
                 const std::string& title = "ui_tips",
                 Tip3FunToggleType funtoggletype = Tip3FunToggleType::None);
  // Shows where more of the currency can be had.
  static void ItemNotEnough(CurrencyType ct, int shopMallType = -1);
};

}  // namespace thornvale
