#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The likes that the player has received.
class IBepraisedDataModule {
 public:
  virtual ~IBepraisedDataModule() = default;

  virtual void SetPraiseinfo(const std::vector<Ref<protos::PraiseInfo>>& info) = 0;
};

}  // namespace thornvale
