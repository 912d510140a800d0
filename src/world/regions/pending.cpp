#include "world/regions/ground_lock_cfg.h"
#include "world/regions/views/unlock_notice_view.h"

namespace thornvale {

void GroundLockCfg::SyncDataFromServer(Ref<protos::SaveInitRegion_S>) {}

bool UnlockNoticeView::OpenUnlockNoticeView(int, int) { return false; }

}  // namespace thornvale
