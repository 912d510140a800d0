#pragma once

namespace thornvale {

// Loads the code package, a small shared object. The hot update's copy counts only if it has the
// digest that the version list gives and a signature by the key cdn/code_public_key; else the
// packaged copy serves.
void LoadHotUpdate();

}  // namespace thornvale
