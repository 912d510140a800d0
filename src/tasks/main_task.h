#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

enum class MainTaskStatus { UnWip, Wip, Completed };

// A main task that is running.
class IMainTask {
 public:
  virtual ~IMainTask() = default;

  virtual int Id() const = 0;
  virtual int TaskType() const = 0;
  virtual MainTaskStatus Status() const = 0;
  virtual int FrontDialog() const = 0;
};

}  // namespace thornvale
