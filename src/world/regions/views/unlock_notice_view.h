#pragma once

namespace thornvale {

// Shows what a building that is still locked will bring.
class UnlockNoticeView {
 public:
  // False, and nothing opens, if the building has no Unlock_Notice row.
  static bool OpenUnlockNoticeView(int level, int cid);
};

}  // namespace thornvale
