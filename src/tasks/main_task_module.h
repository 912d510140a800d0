#pragma once

#include <string>
#include <vector>

namespace thornvale {

enum class MainTaskStatus { UnWip, Wip, Completed };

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
  // Whether the task, or each of those joined by "|", is in the list of completed ones.
  virtual bool IsCompleteTask(int taskId) const = 0;
  virtual bool IsCompleteTask(const std::string& taskIds) const = 0;
  // Completed also while the task still runs but has reached its targets.
  virtual MainTaskStatus GetTaskStatus(int taskId) const = 0;
  // Applies the updates that were held back while the loading bar was up.
  virtual void UpdateData() = 0;
};

}  // namespace thornvale
