#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers from text, the same in every locale. Blanks around them and a sign are allowed; anything
// else, or a value that does not fit, is no number.
namespace engine {

std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
// These also allow an exponent, and commas between the digits before the point.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing FormatError.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
