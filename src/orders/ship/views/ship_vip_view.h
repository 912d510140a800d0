#pragma once

#include "core/container.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IShipVipData;
class ISdkService;

// Sells the ship VIP: its store price on the buy button, which hides while the card is held.
class ShipVipView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  static Ref<MonthlyPass_Data> _tableData(int type);
  void refreshUI();
  void OnBuyClick();

  Injected<IShipVipData> _dataModule;
  Injected<ISdkService> SdkService;
  Handle<Button> _buyBtn;
  Handle<Text> _buyText;
};

}  // namespace thornvale
