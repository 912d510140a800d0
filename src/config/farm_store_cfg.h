#pragma once

#include <optional>

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/FarmStore.h"

namespace thornvale {

// What the farm store sells, how many of each, and at what price.
class FarmStoreCfg : public Singleton<FarmStoreCfg> {
 public:
  FarmStoreCfg();

  // In display order. Throws std::out_of_range for a tab without rows.
  RowList<FarmStore_Level> GetListByTab(int index) const;
  // How many copies a player of level `lv` may own.
  int GetUnlockCount(int lv, int cid) const;
  // The price cell of the next copy; absent when there is none to buy.
  std::optional<std::string> GetUnlockPrice(int cid, int ownedNum) const;
  Ref<FarmStore_Level> GetfarmStoreByCid(int cid) const { return FarmStore_Level::Get(cid); }

 private:
  OrderedMap<int, RowList<FarmStore_Level>> _byTab;
};

}  // namespace thornvale
