#include "engine/base/parse.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/base/text.h"

namespace engine {
namespace {

void RemoveGroupCommas(std::string& number) {
  const size_t firstDigit = number.find_first_of("0123456789");
  for (size_t i = firstDigit; i < number.find_first_of(".eE") && i < number.size();) {
    if (number[i] == ',') {
      number.erase(i, 1);
    } else {
      ++i;
    }
  }
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  std::string number = Trim(text);
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  if constexpr (std::is_floating_point_v<T>) RemoveGroupCommas(number);

  T value{};
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view what) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, what));
  return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "an integer"); }
int64_t ParseLong(std::string_view text) { return Require(TryParseLong(text), text, "an integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) {
  return Require(TryParseDouble(text), text, "a number");
}
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

}  // namespace engine
