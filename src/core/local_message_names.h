#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/local_message_type.h"

namespace thornvale {

// The names of LocalMessageType in order, written by the build from its header. A number that a
// feature keeps for its own event has an empty name here.
const std::vector<std::string_view>& LocalMessageNames();

// Names a feature's own event, so that guide rows may wait for it and logs name it.
void AddLocalMessageName(LocalMessageType type, std::string_view name);

// A feature's own event and its name, as the feature lists them for AddLocalMessageName.
struct NamedLocalMessage {
  LocalMessageType type;
  const char* name;
};

// An event's name for a log: the client's own by its name, a reply by its message id.
std::string NameOfEvent(int32_t id);

// The client's own event of that name; none for a name that it lacks.
std::optional<LocalMessageType> FindLocalMessageType(std::string_view name);
// The same, and an unknown name throws std::invalid_argument.
LocalMessageType ParseLocalMessageType(std::string_view name);

}  // namespace thornvale
