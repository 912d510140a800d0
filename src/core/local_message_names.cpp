/*
 * Translates events between number and name in both directions. The listed names take consecutive
 * numbers from INT32_MIN upwards, while names added at run time go into two maps kept for the life
 * of the process.
 */
#include "core/local_message_names.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace thornvale {
namespace {

std::unordered_map<int32_t, std::string>& FeatureNames() {
  static std::unordered_map<int32_t, std::string> names;
  return names;
}

// Filled from the listed names on first use; later additions go into the same map.
std::unordered_map<std::string, int32_t>& ValuesByName() {
  static std::unordered_map<std::string, int32_t> values = [] {
    std::unordered_map<std::string, int32_t> byName;
    int32_t value = INT32_MIN;
    for (const std::string_view each : LocalMessageNames()) {
      // An empty name is skipped but still uses up its number, so in a list "A", "", "C" the last
      // is INT32_MIN + 2.
      if (!each.empty()) byName.emplace(each, value);
      ++value;
    }
    return byName;
  }();
  return values;
}

}  // namespace

void AddLocalMessageName(LocalMessageType type, std::string_view name) {
  const auto value = static_cast<int32_t>(type);
  // A second name for the same number replaces the first here, whereas the emplace below keeps the
  // number that a name already has. A feature therefore can't take over a listed name.
  FeatureNames()[value] = std::string(name);
  ValuesByName().emplace(std::string(name), value);
}

std::string NameOfEvent(int32_t id) {
  const std::vector<std::string_view>& names = LocalMessageNames();
  // The subtraction needs 64 bits: id 5 gives index 2147483653, beyond int32_t. The index is never
  // negative, so the upper bound is the only one tested.
  const int64_t index = int64_t{id} - INT32_MIN;
  if (index < static_cast<int64_t>(names.size()) && !names.at(index).empty()) {
    return std::string(names.at(index));
  }
  // Reached for numbers past the list and for those whose listed name is empty.
  if (const auto feature = FeatureNames().find(id); feature != FeatureNames().end()) {
    return feature->second;
  }
  return std::to_string(id);
}

std::optional<LocalMessageType> FindLocalMessageType(std::string_view name) {
  const auto& values = ValuesByName();
  const auto found = values.find(std::string(name));
  if (found == values.end()) return std::nullopt;
  return static_cast<LocalMessageType>(found->second);
}

LocalMessageType ParseLocalMessageType(std::string_view name) {
  if (const std::optional<LocalMessageType> type = FindLocalMessageType(name)) return *type;
  throw std::invalid_argument("no event is named " + std::string(name));
}

}  // namespace thornvale
