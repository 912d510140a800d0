#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class ActivityInfo;

// The argument of "TimeLimitDuplicateDelayView": the duplicate whose delayed run is offered, and
// the island it was offered for.
struct TimeLimitDuplicateDelayViewData {
  Ref<ActivityInfo> activityInfo;
  Ref<Instance_Data> instanceData;
};

// The islands that are open for a limited time.
class TimeLimitDuplicateDataModule : public RefCounted {
 public:
  void UpdateFinishData(const std::vector<Ref<protos::InstanceFinishRewardBean>>& rewards,
                        bool isLogin);
  // Points at the next building of the island's score, once a factory of that kind has started.
  void TriggerIntegralBuildingGuide(int buildingCid);
};

}  // namespace thornvale
