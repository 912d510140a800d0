#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"

namespace thornvale {

using CConst::FarmBuffScope;
using CConst::FarmBuffType;

// What a caller asks an effect about: a scope (a FarmBuffScope, a crop type, the item id of an
// extra drop) or a hero property. A scope and a property never match, whatever their numbers.
struct BuffScopeCriterion {
  int BuffScopeType = 0;
  bool operator==(const BuffScopeCriterion&) const = default;
};
struct PropertyCriterion {
  int RolePropertyKey = 0;
  bool operator==(const PropertyCriterion&) const = default;
};
using ICriterion = std::variant<BuffScopeCriterion, PropertyCriterion>;

// The criteria of one question, in the order they were added; one listed twice counts twice.
class BuffCriteria {
 public:
  // Every question starts from the scope All.
  static BuffCriteria CreateBuffScopeAll();
  BuffCriteria& AndBuffScopeEqualTo(int buffScopeType);
  BuffCriteria& AndPropertyEqualTo(int propertyKey);
  void Clear() { _criteria.clear(); }

  auto begin() const { return _criteria.begin(); }
  auto end() const { return _criteria.end(); }

 private:
  std::vector<ICriterion> _criteria;
};

// Values keyed by criterion, at most one entry a criterion, in the order they came.
class CriterionValues {
 public:
  bool empty() const { return _entries.empty(); }
  // Adds to the entry of that criterion, or makes it.
  void Add(const ICriterion& key, int value);
  // Keeps the first value given for a criterion.
  void AddIfAbsent(const ICriterion& key, int value);
  // What the entries of the criteria asked for add up to.
  int Sum(const BuffCriteria& criteria) const;
  const std::vector<std::pair<ICriterion, int>>& entries() const { return _entries; }

 private:
  std::vector<std::pair<ICriterion, int>> _entries;
};

// What the buffs on something add up to. Queries that find nothing give the zero effect.
class IBuffEffect {
 public:
  virtual ~IBuffEffect() = default;

  // Whether it does anything; an entry counts whatever its value.
  virtual bool ExistBuff() const = 0;
  virtual int IncreaseGetCount() const = 0;
  virtual int OrderGetCoCount() const = 0;
  virtual int GetSpeedUp(const BuffCriteria& criteria) const = 0;
  virtual int GetExtraDropPercentage(const BuffCriteria& criteria) const = 0;
  virtual int GetIncreaseGetCountPercentage(const BuffCriteria& criteria) const = 0;
};

// The one kind of effect: two counts and three maps. Effects always add, percentages included,
// before a formula is applied once.
class BuffEffect final : public RefCounted, public IBuffEffect {
 public:
  int increaseGetCount = 0;
  int orderGetCoCount = 0;
  CriterionValues SpeedUp;
  CriterionValues ExtraDropPercentage;
  CriterionValues IncreaseGetCountPercentage;

  bool ExistBuff() const override;
  int IncreaseGetCount() const override { return increaseGetCount; }
  int OrderGetCoCount() const override { return orderGetCoCount; }
  int GetSpeedUp(const BuffCriteria& criteria) const override { return SpeedUp.Sum(criteria); }
  int GetExtraDropPercentage(const BuffCriteria& criteria) const override {
    return ExtraDropPercentage.Sum(criteria);
  }
  int GetIncreaseGetCountPercentage(const BuffCriteria& criteria) const override {
    return IncreaseGetCountPercentage.Sum(criteria);
  }

  friend BuffEffect operator+(const BuffEffect& a, const BuffEffect& b);
};

// Makes the effect of a buff row's type and parameter; throws on a type or parameter it cannot
// read. It holds nothing, and the data module hands one to every buff record.
class IBuffEffectFactory {
 public:
  virtual ~IBuffEffectFactory() = default;
  virtual BuffEffect CreateBuffEffect(int buffType, const std::string& buffParam) const = 0;
};

class DefaultBuffEffectFactory final : public RefCounted, public IBuffEffectFactory {
 public:
  BuffEffect CreateBuffEffect(int buffType, const std::string& buffParam) const override;
};

// The formulas by which production, harvests, drops and orders apply an effect, which may be null.
// Each leaves its input as it is when the effect does nothing. They run in single precision in a
// fixed order, so that the client and the server agree to the second.
float MathRemainSecond(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria, float seconds);
int MathIncreaseCountPercentage(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria,
                                int count);
int MathIncreaseCount(const Ref<IBuffEffect>& effect, int count);
int MathExtraDropPercentage(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria,
                            int percentage);
// Coins of an order with the bonus of an order-coin buff added.
int MathOrderGetCoCount(const Ref<IBuffEffect>& effect, int count);

}  // namespace thornvale
