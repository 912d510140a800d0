#pragma once

#include <optional>

#include "navigation/skip_funcs.h"
#include "ui/common/confirm/currency_common_view.h"

namespace thornvale {

// The common panel of ways to get an item: the first-purchase gift while it is sold, else the gift
// page of the operating centre once the gift centre is open.
class CustomSkipPanel final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int itemId, const std::string& param,
                          const std::vector<std::string>& history, int max) override;

  // The daily tasks' entry; none while the duplicate activity is closed.
  std::optional<CurrencyCommonItemData> CreateDailyTask(int index) const;
  CurrencyCommonItemData CreateItemData(int index) const;
  CurrencyCommonItemData CreateIceGiftData(int index) const;

  // The panel closes and the entry's view waits its turn.
  static void OnBtnCallBack(int index, int itemId);

 private:
  CurrencyCommonItemData Entry(std::string icon, int index) const;
};

}  // namespace thornvale
