#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// One place in a text: a character, or a square that stands in for one.
struct StyledChar {
  char32_t code = 0;
  float scale = 1;             // of the label's font size
  std::optional<Color> color;  // absent: the label's own
  bool underline = false;
  std::string sprite;  // what a square shows; empty leaves it blank
};

// The code of a square made by <sprite> or <quad>.
inline constexpr char32_t kSquareCode = 0xFFFC;

// Reads <color=#rrggbb|name>, <size=30|+4|80%>, <u>, <sprite name=x>, <quad size=30> and <br>.
// <b>, <i> and <a> are accepted and change nothing; any other tag stays in the text.
std::vector<StyledChar> ParseRichText(std::string_view text, float fontSize);
std::vector<StyledChar> ParsePlainText(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
