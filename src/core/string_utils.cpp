/*
 * Turns numbers and times into short display text. The currency functions share Divide1000, which
 * scales a number below 1000 and counts the steps, and that count picks the unit.
 */
#include "core/string_utils.h"

#include <array>
#include <cmath>

#include "core/log.h"

namespace thornvale::StringUtils {
namespace {

constexpr std::array unitList = {"", "K", "M", "B", "T"};

bool HasUnit(int index) {
  // Five divisions, reached at about 10^15, have no unit; the callers then print the plain number.
  if (index < std::ssize(unitList)) return true;
  Log::Error("超出单位表中的最大单位");
  return false;
}

std::string WithUnit(float value, int unit) { return ToText(value) + unitList.at(unit); }

}  // namespace

std::string FormatCurrency(int64_t num, int digit) {
  const auto [value, unit] = Divide1000(static_cast<float>(num));
  return HasUnit(unit) ? WithUnit(Round(value, digit), unit) : std::to_string(num);
}

std::string Format1000(std::string_view format, int64_t num, int64_t num2) {
  const auto [value, unit] = Divide1000(static_cast<float>(num));
  const auto [target, targetUnit] = Divide1000(static_cast<float>(num2));
  if (!HasUnit(std::max(unit, targetUnit))) return Format(format, num, num2);
  float tenths = std::floor(value * 10);
  const float targetTenths = std::floor(target * 10);
  // With 1540 of 1550 both sides cut to 15 tenths, so the progress drops to 14 and shows 1.4K
  // against 1.5K.
  if (num < num2 && tenths == targetTenths && unit == targetUnit) --tenths;
  return Format(format, WithUnit(tenths / 10, unit), WithUnit(targetTenths / 10, targetUnit));
}

float Round(float value, int digits) {
  const float scale = std::pow(10.0f, static_cast<float>(digits));
  // Halves go up for negative numbers too: with no digits, 2.5 gives 3 and -2.5 gives -2.
  return std::floor(value * scale + 0.5f) / scale;
}

std::pair<float, int> Divide1000(float value) {
  int divisions = 0;
  // 1500000 becomes 1.5 after two divisions. Infinity would stay infinite and loop forever without
  // the second test; negative numbers are not divided.
  for (; value >= 1000 && std::isfinite(value); value /= 1000) ++divisions;
  return {value, divisions};
}

std::string GetDateDesc(int64_t time) {
  return DateTime::FromUnixMilliseconds(time).ToString("HH:mm:ss");
}

std::string getTimeByDayOrLess(int64_t time) {
  const int64_t hours = time / 3600;
  // 90000 seconds are 25 hours and show as one day; the remaining hour is dropped.
  return hours >= 24 ? Format("{0}天", hours / 24) : Format("{0}:{1}", hours, time % 3600 / 60);
}

}  // namespace thornvale::StringUtils
