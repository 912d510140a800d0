#include "world/regions/unlock_query_service.h"

#include "world/regions/unlock_util.h"

namespace thornvale {

bool UnlockQueryService::IsOpen(int unlockId) const { return UnlockUtil::IsOpen(unlockId); }

}  // namespace thornvale
