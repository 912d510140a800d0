#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/KillTime.h"

namespace thornvale {

// The kinds of object that wash up on the beach.
class KillTimeCfg : public Singleton<KillTimeCfg> {
 public:
  KillTimeCfg();

  Ref<KillTime_Level> Get(int id) const;

  // The ids of the kinds that give the item, once for each reward entry that names it.
  std::vector<int> GetByRewardItem(int itemid) const;
  // The ids of the kinds with that type, or with that id; 0 asks for all.
  std::vector<int> GetItemListByItemType(int itemType) const;
  std::vector<int> GetItemListByItemID(int id) const;

 private:
  RowMap<KillTime_Level> _kinds;
};

}  // namespace thornvale
