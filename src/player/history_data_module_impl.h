/*
 * Stores the largest number received for each counter key and answers lookups from that store.
 */
#pragma once

#include <algorithm>

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "player/history_data_module.h"
#include "protos/player_records.h"

namespace thornvale {

// A counter never goes down, whatever the order in which replies arrive.
class HistoryDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::HistoryData>,
                              public IHistoryDataModule {
 public:
  int GetNumber(const std::string& historyType) const override { return _dict.GetOr(historyType); }
  // Clearing is the one way to lower a number; without it the old values would win over smaller
  // ones that follow.
  void ClearAllData(bool) override { _dict.clear(); }

 private:
  // With 8 stored, a record of 5 leaves 8 and one of 11 stores 11.
  void UpdateData(const std::vector<Ref<protos::HistoryData>>& records, bool) override {
    for (const auto& record : records) {
      _dict[record->type] = std::max(GetNumber(record->type), record->number);
    }
  }

  OrderedMap<std::string, int> _dict;
};

}  // namespace thornvale
