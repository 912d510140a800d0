#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The popup that can be shown before any view or text has loaded. `key` only names the occasion.
class TipInPackage {
 public:
  static void ShowTip(const std::string& key, bool isCanAutoClose, const std::string& describe,
                      Callback<> callBack, Callback<> cancelCallBack = {});
  static void ShowVersionTip(const std::string& key, bool isCanAutoClose,
                             const std::string& describe, Callback<> callBack);
  static void HideTip();
};

}  // namespace thornvale
