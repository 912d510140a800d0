#pragma once

#include "core/prelude.h"

namespace thornvale {

// What a farm buff acts on.
namespace FarmBuffScope {
inline constexpr int OrderGetCo = 4;  // The coins of filled orders.
}  // namespace FarmBuffScope

// Which buffs count.
class BuffCriteria {
 public:
  static BuffCriteria CreateBuffScopeAll();
  BuffCriteria& AndBuffScopeEqualTo(int buffScopeType);
  BuffCriteria& AndPropertyEqualTo(int property);
};

// What the buffs on something add up to.
class IBuffEffect {
 public:
  virtual ~IBuffEffect() = default;

  virtual bool ExistBuff() const = 0;
  virtual float GetSpeedUp(const BuffCriteria& criteria) const = 0;
};

// What an effect, which may be null, makes of a duration and of a count.
float MathRemainSecond(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria, float seconds);
int MathIncreaseCount(const Ref<IBuffEffect>& effect, int count);
// Coins of an order with the bonus of an order-coin buff added.
int MathOrderGetCoCount(const Ref<IBuffEffect>& effect, int count);
int MathIncreaseCountPercentage(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria,
                                int count);

}  // namespace thornvale
