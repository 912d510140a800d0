/*
 * Cuts, joins and compares texts byte by byte, and converts between UTF-8 and code points. The
 * splitting functions share one loop, SplitAt, and differ in how they find the next separator;
 * Replace is a Split followed by a Join.
 */
#include "engine/base/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Bytes of multi-byte characters lie outside both ranges, so they pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `width` is how many bytes a found separator takes up. Zero means an empty separator, which would
// match at the start for ever, so the text then stays whole. "a,,b" gives "a", "" and "b", or "a"
// and "b" when empty parts are skipped.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, size_t width, EmptyParts empty, Find find) {
  std::vector<std::string> parts;
  while (true) {
    const size_t end = width == 0 ? std::string_view::npos : find(text);
    const std::string_view part = text.substr(0, end);
    if (!part.empty() || empty == EmptyParts::kKeep) parts.emplace_back(part);
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + width);
  }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty) {
  return SplitAt(text, separator.size(), empty,
                 [&](std::string_view rest) { return rest.find(separator); });
}

// Each byte of `separators` counts by itself, so a match is one byte wide.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty) {
  return SplitAt(text, 1, empty,
                 [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::string Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

// Empty parts are kept, so neighbouring matches each get a replacement: "axxb" with "-" for "x"
// becomes "a--b". An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = Lower(c);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = Upper(c);
  return result;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    // The stretch up to `invalid` has just been checked, so the unchecked conversion will do.
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codePoints));
    if (invalid == text.end()) break;
    codePoints += U'\ufffd';
    // Going on one byte later saves what follows: "a", 0xFF, "b" gives three code points.
    next = invalid + 1;
  }
  return codePoints;
}

// Throws on a value that is no valid code point, such as a surrogate.
std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
  return text;
}

}  // namespace engine
