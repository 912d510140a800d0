#pragma once

#include <string_view>

namespace thornvale {

// Whether a code point is a word character as the game server's names and texts count them:
// a letter of any script, a decimal digit, a combining mark or a connector such as "_".
bool IsWordCharacter(char32_t c);
// Spaces, tabs and line breaks of any script.
bool IsWhiteSpace(char32_t c);

// Whether every code point of the UTF-8 text passes `allowed`; false for text that is not UTF-8.
bool AllCodePoints(std::string_view text, bool (*allowed)(char32_t));

}  // namespace thornvale
