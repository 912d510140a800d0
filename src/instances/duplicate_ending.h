#pragma once

namespace thornvale {

// Tells the player that the duplicate they are on has ended; its button takes them home and ends
// the guide that runs there.
void TipDuplicateEnding(bool isautoClose);

}  // namespace thornvale
