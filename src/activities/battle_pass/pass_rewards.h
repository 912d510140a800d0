#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// What the passes share when a reward is taken or the paid row bought.
namespace PassRewards {
// Flies the rewards up from the node that was tapped, or from the corner without one. The server
// grants them itself; the flight only shows them.
void Drop(const std::vector<AssetsEntry>& rewards, const Handle<Node>& origin);
// Whether the rewards hold diamonds.
bool HaveDiamonds(const std::vector<AssetsEntry>& rewards);
// Closes the pay view a moment after a purchase, whatever the game's time scale.
Task<> ClosePayViewLater(std::string viewKey);
}  // namespace PassRewards

}  // namespace thornvale
