#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// One thing that has washed up. `cid` is its row in KillTime_Level.
struct BeachData : RefCounted {
  int sid = 0;
  int cid = 0;
  int x = 0;
  int y = 0;
  int lastTimes = 0;

  Vec3i Cell() const { return {x, y, 0}; }
};

// What lies on the beach.
class IBeachDataModule {
 public:
  using Items = OrderedMap<int, Ref<BeachData>>;

  virtual ~IBeachDataModule() = default;

  virtual const Items& GetAllDatas() const = 0;
  Ref<BeachData> Get(int sid) const { return GetAllDatas().GetOr(sid); }
  // The cell of the first of that kind, or the zero cell.
  virtual Vec3i GetRandomItem(int cid) const = 0;
  virtual std::vector<Vec3i> GetAllItemCellPos(int cid) const = 0;
  virtual Ref<BeachData> GetBeachItemByCurrency(CurrencyType currencyType) const = 0;
  virtual Items GetOtherPlayerBeachDatas(int64_t uid) const = 0;
  virtual void ClearOtherPlayerBeachDatas(int64_t uid) = 0;
};

// Stands for one item, whether or not it is still there.
struct BeachModel {
  Ref<BeachData> serverData() const;
  Ref<KillTime_Level> cfgData() const;

  int _sid = 0;
};

}  // namespace thornvale
