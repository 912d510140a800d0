#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/server/player.h"

namespace sandbox {

// The value of the common settings row with the key; none when no row has it.
std::optional<std::string> CommonSetting(Player& player, std::string_view key);

}  // namespace sandbox
