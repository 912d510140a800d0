#pragma once

#include <vector>
#include "buildings/buffs/buff_effect.h"
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The buffs in force on the island on show.
class IBuffDataModule {
 public:
  virtual ~IBuffDataModule() = default;

  // Together with that of the heroes in its card slots.
  virtual Ref<IBuffEffect> GetBuildingEffectAndCardSlotRoleEffect(const std::string& sid) const = 0;
  virtual void Clear() = 0;
  virtual std::vector<Ref<protos::Buff>> ToDataCacheProvider() const = 0;
  virtual Ref<IBuffEffect> GetBuildingBuffEffect(const std::string& sid) const = 0;
  // Of the buffs of one FarmBuffScope; null when none runs.
  virtual Ref<IBuffEffect> GetBuffEffectByScope(int scope) const = 0;
};

}  // namespace thornvale
