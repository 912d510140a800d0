/*
 * Converts vectors, colours and id lists to and from separated text, tests strings for numeric
 * shapes and builds small strings. The functions keep no state; the readers cut the text with
 * Split and then differ in how they treat missing parts: some fill in zeros, others give a zero
 * vector or throw. The numeric checks build on one another, a sign being taken off before the
 * digits are tested.
 */
#include "util/text_forms.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr std::string_view kDigits = "0123456789";

Vec3 ReadLeniently(std::string_view text, char separator) {
  std::vector<std::string> parts = Split(text, separator);
  // Pads a short list with empty strings and drops extra parts, so that three reads are always in
  // range: "1|2" gives (1, 2, 0).
  parts.resize(3);
  const auto read = [&](int i) { return TryParseFloat(parts[i]).value_or(0); };
  return {read(0), read(1), read(2)};
}

// Takes off one sign at most, so "+-5" becomes "-5" and then fails the digit test.
std::string_view WithoutSign(std::string_view text) {
  return text.starts_with('+') || text.starts_with('-') ? text.substr(1) : text;
}

bool IsAllDigits(std::string_view text) {
  return text.find_first_not_of(kDigits) == std::string_view::npos;
}

}  // namespace

std::string V3ToStr(Vec3 vector) { return Format("{0}|{1}|{2}", vector.x, vector.y, vector.z); }
Vec3 StrToV3(std::string_view text) { return ReadLeniently(text, '|'); }

std::string V3ToStrUseDot(Vec3 vector) {
  return Format("{0},{1},{2}", vector.x, vector.y, vector.z);
}
Vec3 StrToV3UseDot(std::string_view text) { return ReadLeniently(text, ','); }

Vec3 Str2V3(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '|');
  if (parts.size() < 3) return Vec3(0);
  return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

Vec3 Str2V3Other(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.size() < 2) return Vec3(0);
  // The third part is optional: "3_4" gives (3, 4, 0).
  return {ToFloat(parts[0]), ToFloat(parts[1]), parts.size() > 2 ? ToFloat(parts[2]) : 0};
}

std::string ColorToStrUseDot(Color color) {
  return Format("{0},{1},{2},{3}", color.r, color.g, color.b, color.a);
}

Color StrToColorUseDot(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  // Fewer than four parts make at() throw std::out_of_range; parts after the fourth are ignored.
  return {ToFloat(parts.at(0)), ToFloat(parts.at(1)), ToFloat(parts.at(2)), ToFloat(parts.at(3))};
}

std::vector<std::string> Str2Ids(std::string_view text) {
  std::vector<std::string> ids;
  for (const std::string& id : Split(text, '|', EmptyParts::kSkip)) {
    // The search keeps the order of first appearance: "7|3||7" gives "7", "3".
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

bool IsNumeric(std::string_view text) { return IsUnsign(WithoutSign(text)); }
bool IsInt(std::string_view text) { return IsAllDigits(WithoutSign(text)); }

bool IsUnsign(std::string_view text) {
  // One point at most: "1.2.3" has three sides and fails. A sign fails too, as it is no digit.
  const std::vector<std::string> sides = Split(text, '.');
  return sides.size() <= 2 && std::ranges::all_of(sides, IsAllDigits);
}

bool isTel(std::string_view text) {
  std::string shape(text);
  // With each digit turned into '0', a plain search finds the shape: "021-12345678" becomes
  // "000-00000000".
  std::ranges::replace_if(shape, [](char c) { return c >= '0' && c <= '9'; }, '0');
  return Contains(shape, "000-00000000") || Contains(shape, "0000-0000000");
}

std::string getStringWithColor(std::string_view content, std::string_view colorType) {
  return colorType.empty() ? std::string(content) : Format("[{0}]{1}[-]", colorType, content);
}

std::string GetNameFromPath(std::string_view path) { return Split(path, '\\').back(); }

std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                            std::string_view custom) {
  // Works in code points, not bytes, so that a multi-byte character in `custom` is drawn whole. A
  // character that is in the pool twice has twice the chance.
  std::u32string pool = ToCodePoints(custom);
  if (useNum) pool += U"0123456789";
  if (useLow) pool += U"abcdefghijklmnopqrstuvwxyz";
  if (useUpp) pool += U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (useSpe) pool += U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

  std::u32string text;
  for (int i = 0; i < length; ++i) text += pool.at(Random::Range(0, static_cast<int>(pool.size())));
  return ToUtf8(text);
}

}  // namespace thornvale
