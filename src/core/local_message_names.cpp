#include "core/local_message_names.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace thornvale {

std::string NameOfEvent(int32_t id) {
  const std::vector<std::string_view>& names = LocalMessageNames();
  const int64_t index = int64_t{id} - INT32_MIN;
  if (index < static_cast<int64_t>(names.size())) return std::string(names.at(index));
  return std::to_string(id);
}

std::optional<LocalMessageType> FindLocalMessageType(std::string_view name) {
  static const std::unordered_map<std::string_view, int32_t> values = [] {
    std::unordered_map<std::string_view, int32_t> byName;
    int32_t value = INT32_MIN;
    for (const std::string_view each : LocalMessageNames()) byName.emplace(each, value++);
    return byName;
  }();
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return static_cast<LocalMessageType>(found->second);
}

LocalMessageType ParseLocalMessageType(std::string_view name) {
  if (const std::optional<LocalMessageType> type = FindLocalMessageType(name)) return *type;
  throw std::invalid_argument("no event is named " + std::string(name));
}

}  // namespace thornvale
