#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The islands that are open for a limited time.
class TimeLimitDuplicateDataModule : public RefCounted {
 public:
  void UpdateFinishData(const std::vector<Ref<protos::InstanceFinishRewardBean>>& rewards,
                        bool isLogin);
};

}  // namespace thornvale
