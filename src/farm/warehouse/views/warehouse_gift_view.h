#pragma once

#include "farm/warehouse/warehouse_gift_data.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct ShopMall_Purchase;

// One store offer of the paid warehouse: its price, rewards and the room it adds.
class WarehouseGiftView : public BasePopup {
 public:
  // What the paid warehouse gains with its next level; 0 at its top level.
  static int GetNextHousCapacity();
  static int GetCurrentHouseCapacity();

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void ShowGoldenKeyRewards();
  void ShowGoldBricks();
  void buyBtnHandler();

  Ref<ShopMall_Purchase> purchasedata;
  WarehouseGiftData giftData;
};

}  // namespace thornvale
