#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The gift for a player who has been away.
class LeaveReturnRewardDataModule : public RefCounted {
 public:
  Ref<protos::ReturnGiftDataBean> returnGiftData;
};

}  // namespace thornvale
