#pragma once

#include <string>
#include <vector>

namespace thornvale {

// The chain of main tasks.
class IMainTaskModule {
 public:
  virtual ~IMainTaskModule() = default;

  // Those in progress.
  virtual std::vector<int> GetWipMainTaskIds() const = 0;
  virtual int GetLastGuideTime() const = 0;
  // Whether all of `tasks`, ids joined by "|", are done. If not, `needTips` shows what is missing.
  virtual bool IsFinished(const std::string& tasks, bool needTips, int needLevel,
                          const std::string& sid) = 0;
};

}  // namespace thornvale
