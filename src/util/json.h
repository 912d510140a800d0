/*
 * Converts C++ values to JSON and back, choosing the form by type at compile time. JSON::Encode
 * calls Write, which descends through members and items; TryDecode parses the text and lets Read
 * fill a default value by the same descent. Records take part through their Fields function, which
 * serves both directions. The functions in the json namespace report trouble by throwing, and the
 * JSON class turns that into an empty result.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "engine/base/fields.h"
#include "engine/base/named_enum.h"
#include "engine/base/parse.h"

// JSON for numbers, flags, texts, enums, dates, vectors, pairs and tuples, lists, sets, maps,
// optionals, Refs, raw JsonValues and records that list their `Fields`. Include it in .cpp files.
namespace thornvale {

using JsonValue = nlohmann::ordered_json;

namespace json {

// Deeper nesting than this means a record that leads back to itself, or hostile input.
inline constexpr int kMaxDepth = 64;

// Matches std::optional by has_value and Ref by retainer.
template <class T>
concept Nullable = requires(const T& value) { value.has_value(); } ||
                   requires(const T& value) { value.retainer(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
// Ranges are shut out because std::array has a tuple_size too, and belongs with the lists.
template <class T>
concept Tuple = !std::ranges::range<T> && requires { std::tuple_size<T>::value; };
template <class T>
concept Vector = requires(const T& value) { value.x + value.y + T::length(); };

JsonValue Parse(std::string_view text);
JsonValue WriteFloat(float value);
std::string WriteDate(DateTime time);
DateTime ReadDate(std::string_view text);
int64_t ReadInteger(const JsonValue& json);
double ReadReal(const JsonValue& json);
bool ReadFlag(const JsonValue& json);
std::string ReadText(const JsonValue& json);
// The member of exactly that name, else one that differs in case only, else null.
const JsonValue* FindMember(const JsonValue& object, std::string_view name);
void Require(bool condition, const char* complaint);

// Calls visit(name, member) for each member of a record, a vector or a tuple.
template <class T>
void VisitMembers(T& value, auto&& visit) {
  if constexpr (Vector<T>) {
    for (int i = 0; i < T::length(); ++i) visit(std::string(1, "xyzw"[i]), value[i]);
  } else if constexpr (Tuple<T>) {
    int number = 0;
    // The comma fold visits from left to right, so a pair yields Item1 and then Item2.
    std::apply([&](auto&... item) { (visit("Item" + std::to_string(++number), item), ...); },
               value);
  } else {
    static_assert(HasFields<T>, "this type needs a Fields function to be read or written as JSON");
    value.Fields(visit);
  }
}

// Declared ahead of the helpers below, which call Write and Read while these in turn call the
// helpers.
template <class T>
JsonValue Write(const T& value, int depth = 0);
template <class T>
void Read(const JsonValue& json, T& value);

// JSON keys must be texts. A named enum is keyed by its name, although as a value it is written as
// a number; other keys use the text of their JSON form, so 7 becomes "7".
template <class Key>
std::string WriteKey(const Key& key) {
  if constexpr (NamedEnum<Key>) return EnumName(key);
  return ReadText(Write(key));
}

template <class Key>
Key ReadKey(const std::string& text) {
  // A name the enum does not know throws here.
  if constexpr (NamedEnum<Key>) return ParseEnum<Key>(text).value();
  Key key{};
  // The key arrives as a JSON string, which works for numbers because the readers parse text as
  // well.
  Read(text, key);
  return key;
}

template <class T>
JsonValue Write(const T& value, int depth) {
  Require(depth < kMaxDepth, "nested too deeply");
  // The order of the branches matters. Float must come before the other numbers to keep its short
  // digits, and raw JSON and texts before the maps and ranges, whose tests they would also meet.
  if constexpr (std::is_same_v<T, float>) {
    return WriteFloat(value);
  } else if constexpr (std::is_same_v<T, JsonValue> || std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return WriteDate(value);
  } else if constexpr (Nullable<T>) {
    // An empty optional or Ref becomes null.
    return value ? Write(*value, depth + 1) : JsonValue();
  } else if constexpr (Map<T>) {
    JsonValue object = JsonValue::object();
    for (const auto& [key, item] : value) object[WriteKey(key)] = Write(item, depth + 1);
    return object;
  } else if constexpr (std::ranges::range<T>) {
    JsonValue array = JsonValue::array();
    for (const auto& item : value) array.push_back(Write(item, depth + 1));
    return array;
  } else {
    JsonValue object = JsonValue::object();
    // Fields serves readers too, so it is not const.
    VisitMembers(const_cast<T&>(value), [&](std::string_view name, const auto& member) {
      object[std::string(name)] = Write(member, depth + 1);
    });
    return object;
  }
}

template <class T>
void ReadNullable(const JsonValue& json, std::optional<T>& value) {
  value.reset();
  if (!json.is_null()) Read(json, value.emplace());
}

template <class T>
void ReadNullable(const JsonValue& json, Ref<T>& value) {
  // A new object is made rather than the old one refilled, so other holders of the old one see no
  // change.
  value = json.is_null() ? nullptr : MakeRef<T>();
  if (value) Read(json, *value);
}

template <class T>
void ReadCollection(const JsonValue& json, T& value) {
  // Old entries go first, so null yields an empty collection and nothing is merged.
  value.clear();
  if (json.is_null()) return;
  Require(Map<T> ? json.is_object() : json.is_array(), "not a collection");
  for (const auto& entry : json.items()) {
    if constexpr (Map<T>) {
      Read(entry.value(), value[ReadKey<typename T::key_type>(entry.key())]);
    } else {
      // Read into a separate item and then moved in, because elements of a set cannot be changed
      // in place. Inserting at the end suits lists, and for sets it is a mere hint.
      typename T::value_type item{};
      Read(entry.value(), item);
      value.insert(value.end(), std::move(item));
    }
  }
}

// Keeps no count of depth; TryDecode hands it a tree that Parse has already bounded.
template <class T>
void Read(const JsonValue& json, T& value) {
  if constexpr (std::is_same_v<T, JsonValue>) {
    // Bool has to be tested before the integers, as it counts as an integral type.
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = ReadFlag(json);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    const int64_t number = ReadInteger(json);
    value = static_cast<T>(number);
    // The trip back shows a lost value: 300 read into a uint8_t becomes 44, which differs and is
    // refused.
    Require(static_cast<int64_t>(value) == number, "out of range");
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(ReadReal(json));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = ReadText(json);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    value = ReadDate(ReadText(json));
  } else if constexpr (Nullable<T>) {
    ReadNullable(json, value);
  } else if constexpr (std::ranges::range<T>) {
    ReadCollection(json, value);
  } else {
    Require(json.is_object(), "not a record");
    VisitMembers(value, [&](std::string_view name, auto& member) {
      // A member missing from the JSON keeps the value it had, and JSON members the record does
      // not list are ignored.
      if (const JsonValue* found = FindMember(json, name)) Read(*found, member);
    });
  }
}

}  // namespace json

// The guarded door to JSON: nothing here throws or logs.
class JSON {
 public:
  // Compact text; empty when the value cannot be written.
  template <class T>
  static std::string Encode(const T& value) {
    try {
      // Dumping can throw as well, for instance on text that is not valid UTF-8. An empty result
      // is unambiguous, since even an empty string is written as two quotes.
      return json::Write(value).dump();
    } catch (const std::exception&) {
      return {};
    }
  }

  template <class T>
  static std::optional<T> TryDecode(std::string_view text) {
    try {
      T value{};
      // A failure halfway discards the partly filled value, so callers get a whole one or none.
      json::Read(json::Parse(text), value);
      return value;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // The type's default when the text does not yield a T.
  template <class T>
  static T Decode(std::string_view text) {
    // Failure looks the same as a decoded default; TryDecode tells them apart.
    return TryDecode<T>(text).value_or(T{});
  }
};

}  // namespace thornvale
