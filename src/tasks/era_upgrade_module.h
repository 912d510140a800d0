#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The step from one era to the next.
class IEraUpgradeModule {
 public:
  virtual ~IEraUpgradeModule() = default;

  // Celebrates the era level that the record has reached.
  virtual void LevelUpProgress(const Ref<protos::User>& record) = 0;
  // The name of the era that begins at that player level.
  virtual std::string GetEraName(int level) const = 0;
};

}  // namespace thornvale
