/*
 * Declares the page that sells the warehouse card and its gifts. onOpen sets giftData, which the
 * drawing and buying methods then share, while ismove and _isPaying hold off taps during a slide
 * or an order.
 */
#pragma once

#include <optional>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

struct ShopMall_Purchase;

// The warehouse card's page: the card of 30 or 90 days, and for a while a gift of the paid
// warehouse beside it.
class WareHouseFreeDomView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void rightMove(bool animated);
  void leftMove(bool animated);
  void Slide(float rootX, float giftX, bool animated);
  void ShowOnlyRoot();
  void SetShowTimer(int seconds);
  void refreshBuyStorageValue();
  std::string ShownNotBoughtKey() const;
  void SetGiftView();
  void ShowReward(const std::string& icon, const std::string& count, const AssetsEntry& entry);
  void RefreshUI();
  void OnTipClicked();
  void BuyGift();
  void OnGiftBought();

  Injected<WareHouseFreeDomDataModule> _module;
  std::optional<WarehouseGiftData> giftData;
  Ref<ShopMall_Purchase> purchasedata;
  // The local x of a panel in view is 100; the other one waits at 2800 or -2800.
  float movePosX = 2800;
  float movePosX2 = 100;
  bool ismove = false;
  // True from a gift's purchase until the next opening; it keeps refreshBuyStorageValue from
  // counting.
  bool curIsBuy = false;
  bool _isPaying = false;
  int timerid = 0;
  int gifttimerid = 0;
};

}  // namespace thornvale
