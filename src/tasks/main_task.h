#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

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
  // What it asks for, by id.
  virtual const engine::OrderedMap<int, int>& TotalCount() const = 0;
};

}  // namespace thornvale
