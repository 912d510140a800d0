#pragma once

#include "activities/activity_type.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// An activity that the server has announced, with its row.
class ActivityInfo : public RefCounted {
 public:
  Ref<protos::ActivityInfo> activityDataInfo;
  Ref<LimitTimeActivity_LimitTime> localActivityData;
  ActivityState GetActivityState() const;
};

}  // namespace thornvale
