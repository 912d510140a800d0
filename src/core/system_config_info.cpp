/*
 * Asks the server for its switches and answers queries from the last list received. The request
 * goes out after login and the reply arrives as an event, so until then the queries find nothing.
 */
#include "core/system_config_info.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/system.h"

namespace thornvale {

void SystemConfigInfo::subscribeEvents(EventSystem&) { BindEvent(protos::SystemConfig_C::kId); }

void SystemConfigInfo::handleEvent(const EventObject& event) {
  if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::SystemConfig_S>()) {
    // The new list replaces the old one whole; an event without this reply's data leaves the old
    // one in place.
    systems = reply->configList;
  }
}

void SystemConfigInfo::RequestSystemConfig() { NetManager::Post(protos::SystemConfig_C()); }

bool SystemConfigInfo::QuerySystemIsOpen(SystemInfoType type) const {
  const std::string name = EnumName(type);
  // If a key occurs twice, one "1" among its entries is enough, whereas the other two queries go
  // by the first entry.
  return std::ranges::any_of(
      systems, [&](const auto& config) { return config->key == name && config->value == "1"; });
}

int SystemConfigInfo::QuerySystemValue(SystemInfoType type) const {
  // A missing key gives an empty text, which ends as -1 like any other text that is no number.
  return TryParseInt(GetSysntemConfigByKey(type)).value_or(-1);
}

std::string SystemConfigInfo::GetSysntemConfigByKey(SystemInfoType type) const {
  const std::string name = EnumName(type);
  for (const auto& config : systems) {
    if (config->key == name) return config->value;
  }
  return {};
}

}  // namespace thornvale
