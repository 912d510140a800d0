#pragma once

#include <vector>

namespace thornvale {

// The main tasks that run, as each request tells the server of them: what the foundation asks of
// the tasks, which src/tasks answers with the rest of IMainTaskModule and registers under both.
class IRunningMainTasks {
 public:
  virtual ~IRunningMainTasks() = default;

  // Those that run on the island on show, or on any.
  virtual std::vector<int> GetWipMainTaskIds() const = 0;
};

}  // namespace thornvale
