#pragma once

#include "core/prelude.h"

namespace protos {
struct iceBreakingInfo;
}  // namespace protos

namespace thornvale {

// The two sides of the older first-purchase gift.
enum class IceGiftSite { Left = 0, Right = 1 };

// The older first-purchase gift, sold once until it closes.
class IIceGiftImp {
 public:
  virtual ~IIceGiftImp() = default;

  // The side's pack, or none.
  virtual Ref<protos::iceBreakingInfo> GetIceGift(IceGiftSite site) const = 0;
  virtual void BuyIceGift(int purchaseId, IceGiftSite site) = 0;
  virtual bool IsShowTime() const = 0;
  virtual int TimerID() const = 0;
  virtual bool IsClose() const = 0;
};

}  // namespace thornvale
