#pragma once

namespace thornvale {

// Whether the first-purchase gift was bought: what the foundation asks of the gift, which
// src/activities answers with the rest of IIceGiftNewImp and registers under both.
class IFirstPayGift {
 public:
  virtual ~IFirstPayGift() = default;

  virtual bool IsBuy() const = 0;
};

}  // namespace thornvale
