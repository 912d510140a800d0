#pragma once

#include <cstdint>
#include <vector>

namespace sandbox {

// One piece on the merge board, on the cells 13 to 18 of either axis.
struct MergeCell {
  int x = 0;
  int y = 0;
  int cid = 0;

  void Fields(auto& visit) {
    visit("x", x);
    visit("y", y);
    visit("cid", cid);
  }
};

// The player's merge game as the server keeps it: the board of the last report, the steps left
// and whether steps were bought; and the recharge of merge power.
struct MergeGame {
  static constexpr char kName[] = "merge";
  bool running = false;
  int level = 0;
  int remainMove = 0;
  bool boughtSteps = false;
  int64_t startedAt = 0;
  std::vector<MergeCell> cells;
  int64_t powerSince = 0;  // The second at which the point now recharging was begun.

  void Fields(auto& visit) {
    visit("running", running);
    visit("level", level);
    visit("remainMove", remainMove);
    visit("boughtSteps", boughtSteps);
    visit("startedAt", startedAt);
    visit("cells", cells);
    visit("powerSince", powerSince);
  }
};

}  // namespace sandbox
