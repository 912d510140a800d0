#pragma once

namespace thornvale {

// The developers' view of the log inside the game.
class DebugConsole {
 public:
  static void Start();
};

}  // namespace thornvale
