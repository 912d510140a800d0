#pragma once

namespace thornvale {

// Loads the code package and the metadata beside it. A downloaded file counts only if its digest
// and its signature hold; else the packaged copy serves.
void LoadHotUpdate();

}  // namespace thornvale
