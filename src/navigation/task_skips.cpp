/*
 * Registration relies on emplace, which leaves the first skip in place when its board and kind are
 * taken, so the throw changes nothing in the map.
 */
#include "navigation/task_skips.h"

#include <stdexcept>
#include <string>

namespace thornvale {

void TaskSkips::Add(SkipBoard board, int kind, Skip skip) {
  if (!_skips.emplace(std::pair(board, kind), skip).second)
    throw std::invalid_argument("a second skip for the task kind " + std::to_string(kind));
}

TaskSkips::Skip TaskSkips::Find(SkipBoard board, int kind) const {
  const auto found = _skips.find({board, kind});
  return found == _skips.end() ? nullptr : found->second;
}

}  // namespace thornvale
