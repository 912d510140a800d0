#pragma once

#include <optional>

#include "core/prelude.h"

namespace protos {
struct MonthActivityGift;
}

namespace thornvale {

enum class MonthActivityType { Five = 1, Six = 2 };

// The monthly buff gifts: two packs an offer, each a farm buff for some days with some goods.
class IOperatingGiftImp {
 public:
  virtual ~IOperatingGiftImp() = default;

  // Buys the pack at that place (0 left, 1 right) of the offer.
  virtual void ReqBuy(MonthActivityType type, int sort) = 0;
  // The offer's first pack at that place, or none.
  virtual Ref<protos::MonthActivityGift> GetMonthActivity(MonthActivityType type,
                                                          int sort) const = 0;
  // The Timer that ends the offer of that kind, or 0.
  virtual int TimeID(int params) const = 0;
  virtual int GetBuffID(MonthActivityType type) const = 0;
  // Only while the player has the buff.
  virtual std::optional<int> TryGetBuffID(MonthActivityType type) const = 0;
  // The Timer that ends with the buff, or 0.
  virtual int GetBuffTimeId(MonthActivityType type) const = 0;
};

}  // namespace thornvale
