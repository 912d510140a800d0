#pragma once

namespace thornvale {

// What the factories are making.
class FactoryDataModuleImpl {
 public:
  // The item that the factory view selects when it opens; 0 for none.
  static int& itemId();
};

}  // namespace thornvale
