#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/Well.h"

namespace thornvale {

// The wishing wells by id, and the rewards of each well's layers.
class WellCfg : public Singleton<WellCfg> {
 public:
  WellCfg();

  // Of two rows with one id, the later.
  Ref<Well_well> GetWell(int id) const;
  // In the order of the table; none for a well without rewards.
  const RowList<Well_wellid>& GetWellRewards(int wellid) const;

 private:
  RowMap<Well_well> _wells;
  OrderedMap<int, RowList<Well_wellid>> _rewardsByWell;
};

}  // namespace thornvale
