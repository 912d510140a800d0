/*
 * Holds rich-text colour codes and wraps a value in a colour tag.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Rich-text colours, named after their code.
namespace thornvale::ColorId {

inline constexpr const char* C243BA2 = "#243BA2";
inline constexpr const char* CAE571A = "#AE571A";
inline constexpr const char* CFF6B5C = "#FF6B5C";
inline constexpr const char* CB7DE4E = "#B7DE4E";

// FormatText(5, CAE571A) gives "<color=#AE571A>5</color>". The value needs a type that fmt can
// format, and any tags in its text pass through unescaped.
std::string FormatText(const auto& value, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, value);
}

}  // namespace thornvale::ColorId
