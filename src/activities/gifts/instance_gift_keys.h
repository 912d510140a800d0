#pragma once

#include <string>

namespace thornvale {

// The server's day as the keys of instance gifts name it, in full: "2026-01-05".
std::string InstanceGiftDay();
// The key, kept for the player, that tells an instance gift was bought today.
std::string InstanceGiftBoughtKey(int purchaseId);

}  // namespace thornvale
