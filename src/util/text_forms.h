#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/parse.h"

// Vectors, colours, ids and numbers as text.
namespace thornvale {

inline constexpr std::string_view RED_COLOR = "ff0000";
inline constexpr std::string_view Black_COLOR = "000000";

// "x|y|z", and "x,y,z". What is missing or unreadable is 0.
std::string V3ToStr(Vec3 vector);
Vec3 StrToV3(std::string_view text);
std::string V3ToStrUseDot(Vec3 vector);
Vec3 StrToV3UseDot(std::string_view text);
// "x|y|z", and "x_y" or "x_y_z". Too few parts give zero; an unreadable one throws.
Vec3 Str2V3(std::string_view text);
Vec3 Str2V3Other(std::string_view text);
// "r,g,b,a".
std::string ColorToStrUseDot(Color color);
Color StrToColorUseDot(std::string_view text);

// The different non-empty parts between "|", in order.
std::vector<std::string> Str2Ids(std::string_view text);

// The largest of some integers or texts of integers, and at least -99999.
template <class Numbers>
int GetMax(const Numbers& numbers) {
  int max = -99999;
  for (const auto& number : numbers) {
    if constexpr (std::is_convertible_v<decltype(number), int>) {
      max = std::max(max, number);
    } else {
      max = std::max(max, ParseInt(number));
    }
  }
  return max;
}

// These go by shape alone, so they also accept a text without digits.
bool IsNumeric(std::string_view text);
bool IsInt(std::string_view text);
bool IsUnsign(std::string_view text);
// Whether a telephone number stands anywhere in the text.
bool isTel(std::string_view text);

std::string getStringWithColor(std::string_view content, std::string_view colorType);
// What follows the last backslash.
std::string GetNameFromPath(std::string_view path);

// Drawn from `custom` and the chosen classes: digits, lower case, upper case and punctuation.
std::string GetRandomString(int length, bool useNum = true, bool useLow = true, bool useUpp = true,
                            bool useSpe = true, std::string_view custom = {});

}  // namespace thornvale
