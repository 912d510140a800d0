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
  // Points at the next building of the island's score, once a factory of that kind has started.
  void TriggerIntegralBuildingGuide(int buildingCid);
};

}  // namespace thornvale
