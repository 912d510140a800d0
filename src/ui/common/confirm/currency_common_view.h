#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One way to get a currency.
struct CurrencyCommonItemData {
  std::string iconPath;
  std::string desc;
  std::string goBtnDesc;
  std::string goBtnIconPath;
  // Is given the world position of the button.
  Callback<void(Vec3)> btncallback;
  // Replaces the button's own picture.
  std::string ConfirmButtonIconPath;
};

struct CurrencyCommonViewData {
  std::string title;
  std::string desc;
  std::vector<CurrencyCommonItemData> itemList;
  Callback<> closeAction;
};

// Lists the ways to get a currency that is missing.
class CurrencyCommonView : public BaseBlocker {
 public:
  void SetData(const CurrencyCommonViewData& data);

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

  Callback<> _closeAction;
};

class CurrencyCommonView_ItemScript : public BaseItem {
 public:
  void SetData(const CurrencyCommonItemData& itemdata);
};

}  // namespace thornvale
