#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/payload.h"
#include "engine/base/fields.h"

namespace thornvale {

// What an analytics record comes to. A record is a struct named AE_<event> whose `Fields` lists the
// event's parameters; it lives with the feature that sends it.
struct AnalyticsEvent {
  template <HasFields Record>
  AnalyticsEvent(Record record) : recordName(ShortTypeName(typeid(Record))) {
    ForEachField(record, [this](std::string_view name, const auto& value) {
      parameters.emplace_back(name, value);
    });
  }

  std::string recordName;
  std::vector<std::pair<std::string, Payload>> parameters;
};

}  // namespace thornvale
