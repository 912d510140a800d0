#pragma once

namespace thornvale {

// The gift that comes with the first purchase, as its offers see it.
class IIceGiftNewImp {
 public:
  virtual ~IIceGiftNewImp() = default;

  // Whether it is still to be bought, or has something to collect.
  virtual bool IsReveive() const = 0;
};

}  // namespace thornvale
