#include "core/local_message_names.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace thornvale {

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
