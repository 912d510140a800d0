#include "world/regions/ground_lock_cfg.h"

namespace thornvale {

void GroundLockCfg::SyncDataFromServer(Ref<protos::SaveInitRegion_S>) {}

}  // namespace thornvale
