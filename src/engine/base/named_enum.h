#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Declares, at namespace scope, an enum class whose names are known at run time:
//
//   ENGINE_ENUM(Season, Spring = 1, Summer, Autumn, Fall = Autumn);
//
// A given value is a decimal or hexadecimal literal, or an earlier name. The values are ints.
#define ENGINE_ENUM(Name, ...)                                                     \
  enum class Name : int { __VA_ARGS__ };                                           \
  [[maybe_unused]] constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumSource(value); };

namespace detail {

class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view source);

  const std::vector<Entry>& entries() const { return _entries; }
  void Add(std::string name, int value) { _entries.push_back({std::move(name), value}); }
  const Entry* Find(int value) const;
  std::optional<int> Parse(std::string_view text, bool ignoreCase) const;

 private:
  std::vector<Entry> _entries;
};

template <NamedEnum E>
EnumTable& TableOf() {
  static EnumTable table(EnumSource(E()));
  return table;
}

}  // namespace detail

// Names a value that the declaration leaves to someone else, as a feature's own kind: from then on
// it is named, parsed and listed as a declared one is, after them.
template <NamedEnum E>
void AddEnumName(E value, std::string name) {
  detail::TableOf<E>().Add(std::move(name), static_cast<int>(value));
}

// The first name of the value, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto* entry = detail::TableOf<E>().Find(static_cast<int>(value));
  return entry ? entry->name : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return detail::TableOf<E>().Find(static_cast<int>(value)) != nullptr;
}

// From a name or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
  const std::optional<int> value = detail::TableOf<E>().Parse(text, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : detail::TableOf<E>().entries()) {
    values.push_back(static_cast<E>(entry.value));
  }
  return values;
}

}  // namespace engine
