/*
 * Sorts code points into word characters and white space with the help of a Unicode locale and a
 * small table of extra ranges. AllCodePoints applies either test, or another one, to a whole UTF-8
 * text.
 */
#include "util/word_characters.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <locale>
#include <utility>

namespace thornvale {
namespace {

// The marks that combine with the letter before them, and the connectors; the locale's classes
// count neither as letters.
constexpr std::array<std::pair<char32_t, char32_t>, 14> kMarksAndConnectors = {{
    {0x0300, 0x036f},
    {0x0483, 0x0489},
    {0x0591, 0x05bd},
    {0x0610, 0x061a},
    {0x064b, 0x065f},
    {0x0e31, 0x0e3a},
    {0x1ab0, 0x1aff},
    {0x1dc0, 0x1dff},
    {0x203f, 0x2040},
    {0x2054, 0x2054},
    {0x20d0, 0x20ff},
    {0xfe20, 0xfe2f},
    {0xfe33, 0xfe34},
    {0xfe4d, 0xfe4f},
}};

// The locale is built on the first call and kept, which also keeps the returned facet alive. Its
// constructor throws if the system has no "C.UTF-8".
const std::ctype<wchar_t>& Classes() {
  static const std::locale unicode("C.UTF-8");
  return std::use_facet<std::ctype<wchar_t>>(unicode);
}

}  // namespace

bool IsWordCharacter(char32_t c) {
  if (c == U'_' || c == U'\uff3f') return true;
  const bool markOrConnector = std::ranges::any_of(kMarksAndConnectors, [c](const auto& range) {
    // Both ends belong to the range, so a single code point is listed as a pair of equal values.
    return c >= range.first && c <= range.second;
  });
  return markOrConnector ||
         Classes().is(std::ctype_base::alpha | std::ctype_base::digit, static_cast<wchar_t>(c));
}

bool IsWhiteSpace(char32_t c) {
  return Classes().is(std::ctype_base::space, static_cast<wchar_t>(c));
}

bool AllCodePoints(std::string_view text, bool (*allowed)(char32_t)) {
  // Checked up front, because utf8::next throws on a malformed sequence. An empty text passes and
  // gives true.
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  for (auto it = text.begin(); it != text.end();) {
    if (!allowed(static_cast<char32_t>(utf8::next(it, text.end())))) return false;
  }
  return true;
}

}  // namespace thornvale
