#pragma once

namespace thornvale {

// The gifts that go with the paid warehouse.
class IWareHouseFreeDomImpl {
 public:
  virtual ~IWareHouseFreeDomImpl() = default;

  virtual void OpenWareHouseGiftView(int giftType) = 0;
};

}  // namespace thornvale
