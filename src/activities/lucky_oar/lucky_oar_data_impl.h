#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The lucky oar activity.
class ILuckyOarDataImpl {
 public:
  virtual ~ILuckyOarDataImpl() = default;

  virtual void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S> data) = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  virtual bool IsIncludeInstance(int instanceId) const = 0;
};

}  // namespace thornvale
