/*
 * Fills patterns such as "{0,5:F1}" and prints numbers by style. FormatList finds the fields,
 * FillField picks and pads the argument, and FormatArg::ToString chooses the printer by the type
 * held. Apart from hexadecimal, a styled number becomes a Decimal, and rounding, grouping and
 * percentages then work on its digits. Letter styles and pictures both end in Print, differing
 * only in the Layout they ask for.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Caps widths and decimal places, so that a pattern cannot ask for a text of any length.
constexpr int kMaxWidth = 1000;

// A number as decimal digits, so that rounding goes by what would be printed.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;  // How many of the digits stand before the point.

  static Decimal Of(int64_t value) {
    // The sign is taken off the text because negating the lowest int64_t would overflow.
    std::string digits = Trim(std::to_string(value), "-");
    const int point = static_cast<int>(digits.size());
    return {value < 0, std::move(digits), point};
  }

  static Decimal Of(double value, int precision) {
    // Scientific form yields exactly `precision` digits: 12.5 at 7 is "1.250000e+01", so the
    // digits are "1250000" and the point is 1 + 1 = 2.
    const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), precision - 1), 'e');
    return {value < 0, Replace(parts[0], ".", ""), ParseInt(parts[1]) + 1};
  }
};

struct Layout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

// The digits of the number times 10^decimals, rounded, with a leading zero to spare.
std::string RoundedDigits(Decimal number, int decimals) {
  // Zeros in front keep the point inside the digits. 0.005 has point -2 and becomes "0005000000";
  // two decimals keep three digits, the next is a 5, and "000" turns into "001", which is 0.01.
  const int padding = 1 + std::max(0, -number.point);
  std::string digits = std::string(padding, '0') + number.digits;
  const size_t kept = padding + number.point + decimals;
  bool carry = kept < digits.size() && digits[kept] >= '5';
  // This also adds zeros when more decimals are wanted than there are digits.
  digits.resize(kept, '0');
  // The carry runs left through nines, and the spare zero takes the last one: 9.99 to one decimal
  // goes from "099" to "100", which is 10.0.
  for (size_t i = kept; carry && i-- > 0;) {
    carry = digits[i] == '9';
    digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
  }
  return digits;
}

std::string Print(const Decimal& number, const Layout& layout) {
  const std::string digits = RoundedDigits(number, layout.maxDecimals);
  std::string whole = digits.substr(0, digits.size() - layout.maxDecimals);
  std::string decimals = digits.substr(whole.size());

  // If all are zeros the whole part becomes empty, and minWhole decides how many return. So 0.5 is
  // ".5" in the picture "#.##".
  whole.erase(0, whole.find_first_not_of('0'));
  if (std::ssize(whole) < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
  // Going from right to left keeps the positions still to come valid: 1234567 becomes "1234,567",
  // then "1,234,567".
  for (auto i = std::ssize(whole) - 3; layout.grouped && i > 0; i -= 3) whole.insert(i, ",");
  while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') decimals.pop_back();

  // A number that rounds to zero loses its sign: -0.04 with "F1" is "0.0".
  const bool minus = number.negative && digits.find_first_not_of('0') != kNone;
  return (minus ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string PrintPicture(Decimal number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  if (first == kNone) return std::string(picture);
  const size_t end = picture.find_last_of("0#.") + 1;
  const std::vector<std::string> sides = Split(picture.substr(first, end - first), '.');
  const std::string decimals = sides.size() > 1 ? sides[1] : "";
  // Moving the point multiplies by 100 without any arithmetic on the value. The sign itself is
  // printed with the text around the digits.
  if (Contains(picture, "%")) number.point += 2;

  // A '0' is a digit that must appear and a '#' one that may: "#,##0.0#" asks for one whole digit,
  // one to two decimals and grouping.
  const Layout layout = {static_cast<int>(std::ranges::count(sides[0], '0')),
                         static_cast<int>(std::ranges::count(decimals, '0')),
                         static_cast<int>(decimals.size()), Contains(sides[0], ",")};
  return fmt::format("{}{}{}", picture.substr(0, first), Print(number, layout),
                     picture.substr(end));
}

std::string PrintStyled(Decimal number, std::string_view style) {
  // The style must not be empty here; both callers see to that. The picture "00" also passes as a
  // character and a number, and reaches PrintPicture through the default case.
  const std::optional<int> given = TryParseInt(style.substr(1));
  if (style.size() > 1 && !given) return PrintPicture(number, style);
  const int places = std::clamp(given.value_or(2), 0, kMaxWidth);
  switch (std::toupper(static_cast<unsigned char>(style[0]))) {
    case 'D':
      return Print(number, {.minWhole = given ? std::max(places, 1) : 1});
    case 'F':
      return Print(number, {1, places, places});
    case 'N':
      return Print(number, {1, places, places, true});
    case 'P':
      number.point += 2;
      return Print(number, {1, places, places, true}) + " %";
    default:
      return PrintPicture(number, style);
  }
}

std::string PrintInteger(int64_t value, std::string_view style) {
  if (style.empty()) return std::to_string(value);
  if (style[0] != 'x' && style[0] != 'X') return PrintStyled(Decimal::Of(value), style);
  const int width = std::clamp(TryParseInt(style.substr(1)).value_or(1), 1, kMaxWidth);
  // The value was widened to 64 bits, so -1 prints as sixteen f's even if it came from a smaller
  // type.
  const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(value), width);
  return style[0] == 'X' ? ToUpper(hex) : hex;
}

std::string PrintReal(double value, int precision, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The test for zero also catches negative zero, which would otherwise print as "-0".
  if (style.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
  return PrintStyled(Decimal::Of(value, precision), style);
}

// `field` is what stands between the braces.
std::optional<std::string> FillField(std::string_view field, std::span<const FormatArg> args) {
  // Only the first colon divides, so "{0:HH:mm}" passes on "HH:mm", and a comma after it, as in
  // "{0:#,##0}", is not taken for a width.
  const size_t colon = field.find(':');
  const std::vector<std::string> head = Split(field.substr(0, colon), ',');
  const int index = TryParseInt(head[0]).value_or(-1);
  const std::optional<int> width = head.size() > 1 ? TryParseInt(head[1]) : 0;
  if (index < 0 || index >= std::ssize(args) || !width) return std::nullopt;

  const std::string text = args[index].ToString(colon == kNone ? "" : field.substr(colon + 1));
  if (*width == 0) return text;
  const int bounded = std::clamp(*width, -kMaxWidth, kMaxWidth);
  // A negative width aligns to the left. A longer text is never cut.
  return bounded < 0 ? fmt::format("{:<{}}", text, -bounded) : fmt::format("{:>{}}", text, bounded);
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
  if (const auto* number = std::get_if<int64_t>(&_value)) return PrintInteger(*number, style);
  // Floats stay apart from doubles because 0.1f at 15 digits would show as 0.100000001490116.
  if (const auto* number = std::get_if<float>(&_value)) return PrintReal(*number, 7, style);
  if (const auto* number = std::get_if<double>(&_value)) return PrintReal(*number, 15, style);
  if (const auto* time = std::get_if<DateTime>(&_value)) {
    return style.empty() ? time->ToString() : time->ToString(style);
  }
  return std::get<std::string>(_value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += pattern[++i];
    } else {
      // A lone '}' takes the same path to the exception as a '{' that is never closed.
      const size_t close = c == '{' ? pattern.find('}', i) : kNone;
      const auto filled =
          close == kNone ? std::nullopt : FillField(pattern.substr(i + 1, close - i - 1), args);
      if (!filled) {
        throw FormatError(fmt::format("\"{}\" does not fit {} arguments", pattern, args.size()));
      }
      text += *filled;
      // The loop steps past the closing brace. Inserted text is not scanned, so braces in an
      // argument are plain characters.
      i = close;
    }
  }
  return text;
}

}  // namespace engine
