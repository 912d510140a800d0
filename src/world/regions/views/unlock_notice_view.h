#pragma once

#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct UnlockNoticeData {
  int lev = 0;
  Ref<Unlock_Notice> localNotice;
};

// Shows what a building that is still locked will bring, and the level that it needs.
class UnlockNoticeView : public BasePopup {
 public:
  // False, and nothing opens, if the building has no Unlock_Notice row.
  static bool OpenUnlockNoticeView(int level, int cid);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void ShowLevels();
};

}  // namespace thornvale
