#pragma once

#include <optional>
#include <string>
#include <vector>

#include "buildings/buffs/buff_effect.h"
#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingData;

using CConst::FarmBuffBindType;
using CConst::FarmBuffRangeType;

// One buff in force, or the buff of a hero's skill or property.
class IBuffData {
 public:
  virtual ~IBuffData() = default;
  virtual int Sid() const = 0;
  virtual int Level() const = 0;
  virtual Ref<FarmBuff_Data> FarmBuffData() const = 0;
  virtual Vec3i CellPos() const = 0;
  virtual Ref<IBuffEffect> GetBuffEffect() const = 0;
  // The timer that asks the server to end it; 0 when none runs.
  virtual int EndTimer() const = 0;
  virtual bool IsExistEndTime() const = 0;
};

// The buffs in force on the island on show, and the buffs that heroes carry. Effects are never
// null: what finds nothing gives the zero effect.
class IBuffDataModule {
 public:
  virtual ~IBuffDataModule() = default;

  // Of every buff whose scope takes that one in, wherever it stands.
  virtual Ref<IBuffEffect> GetBuffEffectByScope(FarmBuffScope scope) const = 0;
  virtual Ref<IBuffEffect> GetBuildingBuffEffect(const Ref<BuildingData>& building) const = 0;
  virtual Ref<IBuffEffect> GetBuildingBuffEffect(const std::string& sid) const = 0;
  virtual Ref<IBuffEffect> GetBuffEffectByRole(int roleSid) const = 0;
  // Together with that of the heroes in its card slots.
  virtual Ref<IBuffEffect> GetBuildingEffectAndCardSlotRoleEffect(const std::string& sid) const = 0;
  virtual Ref<IBuffEffect> GetBuffEffectByRole(const std::vector<int>& roleSids) const = 0;
  // A hero's buffs as records, for showing; `isnext` for those of its next level.
  virtual std::optional<std::vector<Ref<IBuffData>>> GetRoleBuffDates(int roleSid,
                                                                      bool isnext) const = 0;
  // Those of its skills alone.
  virtual std::optional<std::vector<Ref<IBuffData>>> GetRoleBuffDatesNone(int roleSid) const = 0;
  // Those whose scope and range take the building in; empty for no building.
  virtual std::vector<Ref<IBuffData>> GetBuildingBuffDates(
      const Ref<BuildingData>& building) const = 0;
  // Those that would reach a building of that kind standing at the cell.
  virtual std::vector<Ref<IBuffData>> GetBuildingBuffDates(int x, int y, int cid,
                                                           bool isTurn) const = 0;
  virtual Ref<IBuffEffect> BuffToEffect(const std::vector<Ref<IBuffData>>& buffDates) const = 0;
  // Those bound to that building or hero; its sid must be above 0.
  virtual std::vector<Ref<IBuffData>> GetOwnBindBuff(FarmBuffBindType bindType, int sid) const = 0;
  virtual Ref<IBuffData> GetBuffData(int sid) const = 0;
  virtual std::vector<Ref<IBuffData>> GetAllBuff() const = 0;
  virtual void Clear() = 0;
  // The island's buff updates since the last clear, for its cache.
  virtual std::vector<Ref<protos::Buff>> ToDataCacheProvider() const = 0;
};

}  // namespace thornvale
