#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"
#include "engine/base/named_enum.h"

// Formatting by patterns that come from texts and tables. Code with a fixed pattern uses fmt.
namespace engine {

// One value to be put into a pattern.
class FormatArg {
 public:
  FormatArg(std::string text) : _value(std::move(text)) {}
  FormatArg(std::string_view text) : _value(std::string(text)) {}
  FormatArg(const char* text) : _value(std::string(text)) {}
  FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
  FormatArg(char letter) : _value(std::string(1, letter)) {}
  template <std::integral T>
  FormatArg(T number) : _value(static_cast<int64_t>(number)) {}
  FormatArg(float number) : _value(number) {}
  FormatArg(double number) : _value(number) {}
  FormatArg(DateTime time) : _value(time) {}
  template <NamedEnum E>
  FormatArg(E value) : _value(EnumName(value)) {}

  // Numbers know "D2", "X2", "F1", "N0", "P0" and pictures such as "00", "0.##" and "#,##0";
  // halves round away from zero. With no style a float shows 7 digits at most and a double 15.
  std::string ToString(std::string_view style = {}) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime> _value;
};

// Replaces each "{index[,width][:style]}"; "{{" and "}}" are braces. Throws FormatError on a stray
// brace or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(pattern, list);
}

// One value as text: ToText(0.5f, "P0") is "50 %".
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
  return value.ToString(style);
}

}  // namespace engine
