#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "sandbox/server/player.h"

namespace sandbox {

// The older board of daily tasks: what each task has been done today, what was claimed, the
// day's liveness that the claims added and the boxes opened along it. A new day starts it afresh.
struct DailyBoard {
  static constexpr char kName[] = "daily_board";
  int64_t day = 0;  // Days since the epoch.
  std::map<int, int> done;
  std::set<int> claimed;
  int liveness = 0;
  std::set<int> opened;

  void Fields(auto& visit) {
    visit("day", day);
    visit("done", done);
    visit("claimed", claimed);
    visit("liveness", liveness);
    visit("opened", opened);
  }
};

}  // namespace sandbox
