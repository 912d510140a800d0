#pragma once

#include "core/state.h"
#include "protos/fwd.h"

namespace thornvale {

// What the two states that show an island instance share.
class InstanceStateBase : public State {
 public:
  // The activity that the island belongs to, if any.
  Ref<protos::ActivityInfo> activityInfo() const { return _activityInfo; }

 protected:
  Ref<protos::ActivityInfo> _activityInfo;
};

}  // namespace thornvale
