#pragma once

namespace thornvale {

// How much vigor one of the item gives when an elf eats it: 0 for an item that gives none.
int VigorOf(int itemId);

}  // namespace thornvale
