#pragma once

namespace thornvale {

// Asks the server to top up the beach.
class BeachNetHelper {
 public:
  static bool IsOpen();
  static void RefeshBeach(bool loginFlag);
};

}  // namespace thornvale
