#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Large numbers, shortened with K, M, B and T.
namespace thornvale::StringUtils {

// 1500 with one digit is "1.5K".
std::string FormatCurrency(int64_t num, int digit);
// Fills "{0}" and "{1}" with a progress and its target, cut to one decimal. One that falls short
// never looks equal to it.
std::string Format1000(std::string_view format, int64_t num, int64_t num2);
// Halves go up.
float Round(float value, int digits);
// What is left below 1000, and how many divisions that took.
std::pair<float, int> Divide1000(float value);

// The time of day of Unix milliseconds, in UTC.
std::string GetDateDesc(int64_t time);
// Seconds as whole days or, below a day, as hours and minutes.
std::string getTimeByDayOrLess(int64_t time);

}  // namespace thornvale::StringUtils
