/*
 * Holds the conversions that the Read and Write templates rest on: parsing, dates, and lenient
 * readers that also take numbers and flags given as text. Input that breaks a rule ends in an
 * exception, which the JSON class catches.
 */
#include "util/json.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace thornvale::json {
namespace {

constexpr size_t kDateAndTimeLength = std::string_view("2024-01-02T03:04:05").size();
// At seven digits the last place is one tick, so a padded fraction is already a count of ticks.
constexpr size_t kFractionDigits = 7;

std::string WriteZone(DateTime time) {
  // UTC is marked "Z", and a time of no stated zone gets no suffix.
  if (time.zone() != Zone::kLocal) return time.zone() == Zone::kUtc ? "Z" : "";
  // An offset of -210 minutes is written "-03:30"; the sign is set apart so that the division
  // works on 210.
  const int minutes = static_cast<int>((time - time.ToUniversalTime()).TotalMinutes());
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                     std::abs(minutes) % 60);
}

DateTime InZone(int64_t ticks, std::string_view zone) {
  if (zone.empty()) return DateTime(ticks);
  if (zone == "Z") return DateTime(ticks, Zone::kUtc);
  const std::vector<std::string> parts = Split(zone.substr(1), ':');
  const TimeSpan offset = TimeSpan::FromMinutes(ParseInt(parts.at(0)) * 60 + ParseInt(parts.at(1)));
  // The offset is taken off to reach UTC: 12:00+02:00 is 10:00 UTC, which is then turned into
  // local time.
  return (DateTime(ticks, Zone::kUtc) - (zone[0] == '-' ? -offset : offset)).ToLocalTime();
}

}  // namespace

void Require(bool condition, const char* complaint) {
  if (!condition) throw FormatError(complaint);
}

JsonValue Parse(std::string_view text) {
  return JsonValue::parse(text, [](int depth, JsonValue::parse_event_t, JsonValue&) {
    // Checked while parsing, so deep input is refused before the whole tree is built.
    Require(depth < kMaxDepth, "nested too deeply");
    return true;
  });
}

// By way of its shortest text, so that 0.1f is not written with the digits of a double.
JsonValue WriteFloat(float value) {
  return TryParseDouble(fmt::format("{}", value)).value_or(value);
}

std::string WriteDate(DateTime time) {
  std::string text = time.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  // ".5000000" shrinks to ".5". The point shields the zeros of the seconds, and goes itself when
  // no fraction is left.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + WriteZone(time);
}

DateTime ReadDate(std::string_view text) {
  int64_t ticks = DateTime::TryParse(text.substr(0, kDateAndTimeLength)).value().Ticks();
  text.remove_prefix(std::min(text.size(), kDateAndTimeLength));
  if (text.starts_with('.')) {
    // Without a zone the search gives npos, and the fraction takes the rest of the text.
    std::string fraction(text.substr(1, text.find_first_of("Z+-") - 1));
    text.remove_prefix(1 + fraction.size());
    // "5" becomes "5000000", and digits past the seventh are cut off.
    fraction.resize(kFractionDigits, '0');
    ticks += ParseInt(fraction);
  }
  return InZone(ticks, text);
}

int64_t ReadInteger(const JsonValue& json) {
  if (json.is_string()) return ParseLong(ReadText(json));
  if (json.is_number_float()) {
    const int64_t whole = TruncateToLong(json.get<double>());
    // 3.0 passes as 3, while 3.5 is refused.
    Require(static_cast<double>(whole) == json.get<double>(), "not an integer");
    return whole;
  }
  return json.get<int64_t>();
}

double ReadReal(const JsonValue& json) {
  return json.is_string() ? ParseDouble(ReadText(json)) : json.get<double>();
}

bool ReadFlag(const JsonValue& json) {
  if (json.is_number()) return json.get<double>() != 0;
  return json.is_string() ? ParseBool(ReadText(json)) : json.get<bool>();
}

std::string ReadText(const JsonValue& json) {
  Require(json.is_primitive(), "not a text");
  if (json.is_null()) return {};
  return json.is_string() ? json.get<std::string>() : json.dump();
}

const JsonValue* FindMember(const JsonValue& object, std::string_view name) {
  const JsonValue* similar = nullptr;
  // The search goes on past a similar name, as an exact one may follow. The result points into
  // `object` and lives no longer than it.
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (member.key() == name) return &*member;
    if (!similar && EqualsIgnoreCase(member.key(), name)) similar = &*member;
  }
  return similar;
}

}  // namespace thornvale::json
