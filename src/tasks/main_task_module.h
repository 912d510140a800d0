#pragma once

#include <vector>

namespace thornvale {

// The chain of main tasks.
class IMainTaskModule {
 public:
  virtual ~IMainTaskModule() = default;

  // Those in progress.
  virtual std::vector<int> GetWipMainTaskIds() const = 0;
  virtual int GetLastGuideTime() const = 0;
};

}  // namespace thornvale
