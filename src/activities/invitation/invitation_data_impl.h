#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// Invited friends and the rewards for them.
class InvitationDataImpl {
 public:
  virtual ~InvitationDataImpl() = default;

  virtual void SetInvitationData(Ref<protos::InviteRewardDataBean> data) = 0;
};

}  // namespace thornvale
