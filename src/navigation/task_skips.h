#pragma once

#include <map>
#include <utility>

#include "core/singleton.h"

namespace thornvale {

// The boards whose task's Go leads by the task's kind. Daily stands for the kinds that the daily
// board and the time-limited duplicates' tasks lead alike.
enum class SkipBoard { Account, Daily, Template, Scura };

// Where the Go of a board's task leads, by the board and the kind of the task, for the kinds that
// lead to one feature: that feature adds them from its register.cpp. A board tries these before
// its own kinds, and says what it says of a Go that went nowhere as it does for its own.
class TaskSkips : public Singleton<TaskSkips> {
 public:
  // Given the task's target, which is 0 or an id that the kind gives a meaning; false when it
  // found nowhere to go.
  using Skip = bool (*)(int target);

  // Throws for a kind of a board that is added twice.
  void Add(SkipBoard board, int kind, Skip skip);
  // Null for a kind that no feature adds.
  Skip Find(SkipBoard board, int kind) const;

 private:
  std::map<std::pair<SkipBoard, int>, Skip> _skips;
};

}  // namespace thornvale
