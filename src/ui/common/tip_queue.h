#pragma once

namespace thornvale {

// The toasts that are showing or waiting.
class TipQueue {
 public:
  static void Clear();
};

}  // namespace thornvale
