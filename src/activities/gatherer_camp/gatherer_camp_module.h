#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The gatherers hired on each island.
class IGathererCampModule {
 public:
  virtual ~IGathererCampModule() = default;

  virtual void SetGathererCampBeans(const std::vector<Ref<protos::GathererCampBean>>& camps) = 0;
  virtual void ReqGathererCampBean(int instanceId) = 0;
  // Of the island on show for 0.
  virtual int GetGathererCampState(int instanceId) const = 0;
};

}  // namespace thornvale
