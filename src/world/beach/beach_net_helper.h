#pragma once

namespace thornvale {

// Asks the server what lies on the beach.
class BeachNetHelper {
 public:
  static void RefeshBeach(bool loginFlag);
};

}  // namespace thornvale
