/*
 * Turns a buff row's type and parameter text into an effect, adds effects together, and applies
 * the sum to times, counts and drop chances. The factory fills one field of a BuffEffect according
 * to the type; operator+ then merges many of these, entry by entry. A formula asks the sum about a
 * BuffCriteria, and CriterionValues adds up the entries that match it. Formulas return their input
 * unchanged when the effect is null or empty.
 */
#include "buildings/buffs/buff_effect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {

BuffCriteria BuffCriteria::CreateBuffScopeAll() {
  BuffCriteria criteria;
  // The chained call returns a reference to the local object, which is copied into the result, so
  // nothing refers to it after the return.
  return criteria.AndBuffScopeEqualTo(static_cast<int>(FarmBuffScope::All));
}

// Despite the name, criteria don't narrow one another: each one added can bring in a further
// entry, and Sum adds them.
BuffCriteria& BuffCriteria::AndBuffScopeEqualTo(int buffScopeType) {
  _criteria.emplace_back(BuffScopeCriterion{buffScopeType});
  return *this;
}

BuffCriteria& BuffCriteria::AndPropertyEqualTo(int propertyKey) {
  _criteria.emplace_back(PropertyCriterion{propertyKey});
  return *this;
}

void CriterionValues::Add(const ICriterion& key, int value) {
  const auto entry = std::ranges::find(_entries, key, &std::pair<ICriterion, int>::first);
  if (entry == _entries.end()) {
    _entries.emplace_back(key, value);
  } else {
    entry->second += value;
  }
}

void CriterionValues::AddIfAbsent(const ICriterion& key, int value) {
  if (std::ranges::find(_entries, key, &std::pair<ICriterion, int>::first) == _entries.end())
    _entries.emplace_back(key, value);
}

// Matches exactly: a value stored for scope All counts only if All is among the criteria. With 10
// for All and 5 for a crop, asking for both gives 15, and for the crop alone 5. A criterion
// without an entry adds 0.
int CriterionValues::Sum(const BuffCriteria& criteria) const {
  int sum = 0;
  for (const ICriterion& criterion : criteria) {
    const auto entry = std::ranges::find(_entries, criterion, &std::pair<ICriterion, int>::first);
    if (entry != _entries.end()) sum += entry->second;
  }
  return sum;
}

bool BuffEffect::ExistBuff() const {
  return increaseGetCount >= 1 || !SpeedUp.empty() || !ExtraDropPercentage.empty() ||
         orderGetCoCount >= 1 || !IncreaseGetCountPercentage.empty();
}

BuffEffect operator+(const BuffEffect& a, const BuffEffect& b) {
  // Starts from a copy of the left side, so neither operand changes. Entries under the same key
  // add up, and new keys follow in the order of the right side.
  BuffEffect sum = a;
  sum.increaseGetCount += b.increaseGetCount;
  sum.orderGetCoCount += b.orderGetCoCount;
  for (const auto& [key, value] : b.SpeedUp.entries()) sum.SpeedUp.Add(key, value);
  for (const auto& [key, value] : b.ExtraDropPercentage.entries())
    sum.ExtraDropPercentage.Add(key, value);
  for (const auto& [key, value] : b.IncreaseGetCountPercentage.entries())
    sum.IncreaseGetCountPercentage.Add(key, value);
  return sum;
}

namespace {

// "scope:value|scope:value"; the first value of a scope wins.
CriterionValues ParseScopedValues(const std::string& text) {
  // Parsing is strict: an empty text or an entry without exactly two parts throws, so a bad row
  // doesn't pass as a weaker buff.
  if (text.empty()) throw FormatError("empty buff parameter");
  CriterionValues values;
  for (const std::string& entry : Split(text, '|')) {
    const auto parts = Split(entry, ':');
    if (parts.size() != 2) throw FormatError(fmt::format("not scope:value: '{0}'", entry));
    // For example, "1:10|3:5|1:20" gives 10 for scope 1 and 5 for scope 3; the 20 is ignored, not
    // added.
    values.AddIfAbsent(BuffScopeCriterion{ParseInt(parts[0])}, ParseInt(parts[1]));
  }
  return values;
}

// Accepts both forms of parameter: "15" becomes 15 for scope All, and anything that isn't a whole
// number is read as scope:value pairs.
CriterionValues ScopedValues(const std::string& text) {
  if (const auto whole = TryParseInt(text)) {
    CriterionValues values;
    values.Add(BuffScopeCriterion{static_cast<int>(FarmBuffScope::All)}, *whole);
    return values;
  }
  return ParseScopedValues(text);
}

// Flat counts have no scope, so the scope:value form is refused here; the type name goes into the
// error text.
int Count(const std::string& text, std::string_view typeName) {
  const auto count = TryParseInt(text);
  if (!count) throw FormatError(fmt::format("Buff type param '{0}' Count is error.", typeName));
  return *count;
}

}  // namespace

BuffEffect DefaultBuffEffectFactory::CreateBuffEffect(int buffType,
                                                      const std::string& buffParam) const {
  BuffEffect effect;
  // One type fills one field, and the rest stay zero or empty, so adding effects of different
  // types never mixes their values.
  switch (static_cast<FarmBuffType>(buffType)) {
    case FarmBuffType::SpeedUp:
      effect.SpeedUp = ScopedValues(buffParam);
      break;
    case FarmBuffType::ExtraDropPercentage:
      effect.ExtraDropPercentage = ScopedValues(buffParam);
      break;
    case FarmBuffType::IncreaseGetCountPercentage:
      effect.IncreaseGetCountPercentage = ScopedValues(buffParam);
      break;
    case FarmBuffType::IncreaseGetCount:
      effect.increaseGetCount = Count(buffParam, "IncreaseGetCount");
      break;
    case FarmBuffType::OrderGetCoCount:
      effect.orderGetCoCount = Count(buffParam, "OrderGetCoCount");
      break;
    default:
      throw std::out_of_range(fmt::format("FarmBuffType {0}", buffType));
  }
  return effect;
}

namespace {

// Lets the formulas take a null effect: the null test comes first and stops the call.
bool Acts(const Ref<IBuffEffect>& effect) { return effect && effect->ExistBuff(); }

}  // namespace

// A speed-up of 100 % or more leaves no time at all, never less than none.
float MathRemainSecond(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria,
                       float seconds) {
  if (!Acts(effect)) return seconds;
  const int percent = effect->GetSpeedUp(criteria);
  if (percent < 1) return seconds;
  // 90 seconds at 25 % saves 22.5, leaving 67.5, which rounds up to 68. At 120 % the result would
  // be negative, and the max below brings it to 0.
  const float saved = static_cast<float>(percent) * seconds * -0.01f;
  return std::max(0.0f, std::ceil(seconds + saved));
}

int MathIncreaseCountPercentage(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria,
                                int count) {
  if (!Acts(effect)) return count;
  const int percent = effect->GetIncreaseGetCountPercentage(criteria);
  if (percent < 1) return count;
  // The product is formed as an int before the conversion, so it must fit one. A count of 7 at 10
  // % gives 7.7, rounded up to 8, so a small bonus still adds at least one to a positive count.
  const float added = static_cast<float>(percent * count) * 0.01f;
  return static_cast<int>(std::ceil(added + static_cast<float>(count)));
}

// A flat addition after which no rounding is needed; an extra of zero or less leaves the count
// alone, so it can't shrink a harvest.
int MathIncreaseCount(const Ref<IBuffEffect>& effect, int count) {
  if (!Acts(effect)) return count;
  const int extra = effect->IncreaseGetCount();
  return extra > 0 ? count + extra : count;
}

int MathExtraDropPercentage(const Ref<IBuffEffect>& effect, const BuffCriteria& criteria,
                            int percentage) {
  if (!Acts(effect)) return percentage;
  const int extra = effect->GetExtraDropPercentage(criteria);
  // Adds percentage points, not a share of the base: 20 with an extra of 15 gives 35. The sum
  // isn't capped at 100 here.
  return extra >= 0 ? percentage + extra : percentage;
}

// Takes no criteria, because the order bonus is a single count that isn't split by scope.
int MathOrderGetCoCount(const Ref<IBuffEffect>& effect, int count) {
  if (!Acts(effect)) return count;
  const int extra = effect->OrderGetCoCount();
  return extra > 0 ? count + extra : count;
}

}  // namespace thornvale
