#pragma once

namespace thornvale {

// The first-purchase gift, sold once until it closes.
class IIceGiftImp {
 public:
  virtual ~IIceGiftImp() = default;
  virtual bool IsClose() const = 0;
};

}  // namespace thornvale
