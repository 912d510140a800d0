#pragma once

namespace thornvale {

// The help that visiting elves ask for.
class IElvesMutualImp {
 public:
  virtual ~IElvesMutualImp() = default;

  virtual void SaveLoadData() = 0;
};

}  // namespace thornvale
