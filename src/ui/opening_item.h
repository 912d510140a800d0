#pragma once

namespace thornvale {

// The item that the next view to open should select, as a go-to leaves it for a factory's view;
// 0 for none. The opening of any view but a toast or the HUD's currencies forgets it.
int& ViewOpeningItem();

}  // namespace thornvale
