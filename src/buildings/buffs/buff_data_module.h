#pragma once

#include <vector>

#include "buildings/buffs/buff_effect.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingData;

// What a buff is bound to.
enum class FarmBuffBindType { Building = 1 };

// One buff in force.
class IBuffData {
 public:
  virtual ~IBuffData() = default;
  virtual Ref<FarmBuff_Data> FarmBuffData() const = 0;
};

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
  // Those bound to that building; its sid must be above 0.
  virtual std::vector<Ref<IBuffData>> GetOwnBindBuff(FarmBuffBindType bindType, int sid) const = 0;
  // Those whose scope and range take the building in.
  virtual std::vector<Ref<IBuffData>> GetBuildingBuffDates(
      const Ref<BuildingData>& building) const = 0;
  // Those that would reach a building of that kind standing at the cell.
  virtual std::vector<Ref<IBuffData>> GetBuildingBuffDates(int x, int y, int cid,
                                                           bool isTurn) const = 0;
};

}  // namespace thornvale
