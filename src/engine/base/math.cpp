/*
 * Holds the less trivial arithmetic of the engine: reading colours from text, cutting doubles to
 * integers, comparing floats and easing a value towards a target. Input out of range has a defined
 * result: an unknown colour is empty, and a number that does not fit becomes the integer type's
 * lowest value.
 */
#include "engine/base/math.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "engine/base/text.h"

namespace engine {
namespace {

// As in CSS, "green" is 0x008000 and kGreen goes by "lime".
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},      {"black", kBlack},
    {"grey", kGrey},        {"gray", kGrey},
    {"red", kRed},          {"green", Color::FromHex(0x008000)},
    {"lime", kGreen},       {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},  {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}}, {"orange", Color::FromHex(0xffa500)},
    {"clear", kClear},      {"purple", Color::FromHex(0x800080)},
};

std::optional<Color> ParseHexColor(std::string_view digits) {
  // Three or four digits are one per channel, six or eight are two. Other lengths fail the next
  // test.
  const size_t width = digits.size() > 4 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  std::array<unsigned, 4> channels = {255, 255, 255, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* begin = digits.data() + i * width;
    if (std::from_chars(begin, begin + width, channels[i], 16).ptr != begin + width) {
      return std::nullopt;
    }
    // Doubles the digit: 0xa becomes 0xaa.
    if (width == 1) channels[i] *= 0x11;
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

template <class Integer>
Integer Truncate(double value) {
  constexpr Integer kLeast = std::numeric_limits<Integer>::min();
  // The lowest value is a power of two and so exact as a double, which the highest int64_t is not.
  // NaN fails both comparisons and also gives kLeast, avoiding an undefined cast.
  const double limit = -static_cast<double>(kLeast);
  return value > -limit && value < limit ? static_cast<Integer>(value) : kLeast;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (EqualsIgnoreCase(name, text)) return color;
  }
  return std::nullopt;
}

int TruncateToInt(double value) { return Truncate<int>(value); }
int64_t TruncateToLong(double value) { return Truncate<int64_t>(value); }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value. The tiny floor lets two zeros pass the strict
  // comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 for steps that are not negative, so a long
  // frame cannot make the motion blow up. The caller keeps `velocity` from one call to the next.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // It never passes the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace engine
