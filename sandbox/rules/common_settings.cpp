/*
 * Looks a setting up by scanning the rows in order: the first row with the key wins.
 */
#include "sandbox/rules/common_settings.h"

#include "tables/Common.h"

namespace sandbox {

std::optional<std::string> CommonSetting(Player& player, std::string_view key) {
  for (const auto& row : player.Rows<thornvale::Common_items>()) {
    if (row->key == key) return row->value;
  }
  return std::nullopt;
}

}  // namespace sandbox
