#pragma once

namespace thornvale {

// The developer-mode switch.
class IsGM {
 public:
  static bool Get() { return false; }
};

}  // namespace thornvale
