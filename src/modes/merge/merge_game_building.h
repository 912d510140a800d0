#pragma once

namespace thornvale {

// A tap on the merge game's building, or on its bubble: into the running game, or to the
// sandbox's entrance when none runs. A second tap while the server is asked does nothing.
void EnterMergeGameFromBuilding();

}  // namespace thornvale
