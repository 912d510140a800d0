#pragma once

#include <optional>

namespace thornvale {

enum class MonthActivityType { Five = 1, Six = 2 };

// The month cards, and the buffs that they give.
class IOperatingGiftImp {
 public:
  virtual ~IOperatingGiftImp() = default;

  virtual int GetBuffID(MonthActivityType type) const = 0;
  // Only while the player has the buff.
  virtual std::optional<int> TryGetBuffID(MonthActivityType type) const = 0;
  // The Timer that ends with the buff, or 0.
  virtual int GetBuffTimeId(MonthActivityType type) const = 0;
  // The Timer that ends the offer of that kind, or 0.
  virtual int TimeID(int params) const = 0;
};

}  // namespace thornvale
