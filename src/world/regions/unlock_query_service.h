#pragma once

#include "core/system_service.h"
#include "services/unlock/unlock_query.h"

namespace thornvale {

// Answers the foundation's unlock questions with UnlockUtil and the ground's locks.
class UnlockQueryService : public SystemService, public IUnlockQuery {
 public:
  bool IsOpen(int unlockId) const override;
  bool IsUnlockGround(int groundLockId) const override;
};

}  // namespace thornvale
