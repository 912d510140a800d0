#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Changes of case and blanks concern ASCII only.
namespace engine {

enum class EmptyParts { kKeep, kSkip };

// An empty text has one empty part, unless those are skipped.
std::vector<std::string> Split(std::string_view text, char separator,
                               EmptyParts empty = EmptyParts::kKeep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::kKeep);
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::kKeep);
std::string Join(std::span<const std::string> parts, std::string_view separator);

std::string Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsBlank(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Invalid bytes become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

}  // namespace engine
