#pragma once

namespace thornvale {

// Hands the home's layer of feature buttons the older daily board's button: shown from the
// board's level, with the count of what waits on the board, and a tap that opens it.
void AddDailyBoardButton();

}  // namespace thornvale
