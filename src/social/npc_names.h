#pragma once

#include <cstdint>
#include <string>

namespace thornvale {

// The name to show for a user that the server names: the island's neighbours, whom the server
// names in English, by their own text in the player's language; anyone else as named.
std::string ShownUserName(int64_t uid, const std::string& name);

}  // namespace thornvale
