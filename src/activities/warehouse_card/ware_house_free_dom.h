#pragma once

namespace thornvale {

// The warehouse freedom card and the gifts that go with the paid warehouse.
class IWareHouseFreeDomImpl {
 public:
  virtual ~IWareHouseFreeDomImpl() = default;

  // Buys the card of 30 days (3) or 90 days (4).
  virtual void ReqBuyWareHouseCard(int cardType) = 0;
  // Opens the card's page on the gift of that purchase row.
  virtual void OpenWareHouseGiftView(int giftType) = 0;
};

}  // namespace thornvale
