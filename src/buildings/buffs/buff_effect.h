#pragma once

#include "core/prelude.h"

namespace thornvale {

// Which buffs count.
class BuffCriteria {
 public:
  BuffCriteria& AndPropertyEqualTo(int property);
};

// What the buffs on something add up to.
class IBuffEffect {
 public:
  virtual ~IBuffEffect() = default;

  virtual bool ExistBuff() const = 0;
  virtual float GetSpeedUp(const BuffCriteria& criteria) const = 0;
};

}  // namespace thornvale
