#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class ActivityInfo;

// The lucky oar activity.
class ILuckyOarDataImpl {
 public:
  virtual ~ILuckyOarDataImpl() = default;

  virtual void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S> data) = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  virtual bool IsInstanceInclude(int instanceId) const = 0;
  // The activity of the lucky oar of that island (0: the player's own), if it runs.
  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool running) const = 0;
};

}  // namespace thornvale
