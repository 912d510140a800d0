/*
 * Groups the farm store rows by tab once, at construction, and sorts each group, so listing a tab
 * needs no further work. Unlock counts and prices are not indexed: each call looks up the row by
 * cid and parses its packed text column.
 */
#include "config/farm_store_cfg.h"

#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {

FarmStoreCfg::FarmStoreCfg() : _byTab(GroupRows(&FarmStore_Level::tab)) {
  for (auto& [tab, rows] : _byTab) SortRows(rows, &FarmStore_Level::sort);
}

RowList<FarmStore_Level> FarmStoreCfg::GetListByTab(int index) const {
  if (!_byTab.contains(index)) {
    throw std::out_of_range(Format("Out of Farm store range. index : {0}", index));
  }
  return _byTab.at(index);
}

int FarmStoreCfg::GetUnlockCount(int lv, int cid) const {
  const auto row = FarmStore_Level::Get(cid);
  if (!row) return 0;
  // Steps read level_count and must ascend by level, as the first one above lv ends the search:
  // "1_2|5_4" gives 2 at level 3 and 4 at level 5.
  int unlocked = 0;
  for (const std::string& step : Split(row->unLockCount, '|')) {
    const std::vector<std::string> fields = Split(step, '_');
    if (fields.size() < 2) break;
    const int level = ParseInt(fields[0]);
    const int count = ParseInt(fields[1]);
    if (level > lv) break;
    unlocked = count;
  }
  return unlocked;
}

std::optional<std::string> FarmStoreCfg::GetUnlockPrice(int cid, int ownedNum) const {
  const auto row = FarmStore_Level::Get(cid);
  if (!row) return std::nullopt;
  const std::vector<std::string> prices = Split(row->price, '|');
  // Prices are indexed by copies already owned: with "10|20", owning 1 gives "20" and owning 2
  // gives nothing.
  if (ownedNum >= std::ssize(prices)) return std::nullopt;
  return prices.at(ownedNum);
}

}  // namespace thornvale
