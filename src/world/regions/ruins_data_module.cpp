/*
 * Keeps the ruins tiles in a map keyed by the record's cid, which is the region id that GetData
 * looks up.
 */
#include "world/regions/ruins_data_module.h"

#include "protos/map_records.h"

namespace thornvale {

Ref<protos::RuinTile> RuinsDataModuleImpl::GetData(int regionId) const {
  const auto found = listRuinTiles.find(regionId);
  return found == listRuinTiles.end() ? nullptr : found->second;
}

void RuinsDataModuleImpl::UpdateData(const std::vector<Ref<protos::RuinTile>>& records, bool) {
  // A region takes a new record only after RemoveData or ClearAllData has dropped the old one.
  for (const Ref<protos::RuinTile>& record : records)
    listRuinTiles.try_emplace(record->cid, record);
}

void RuinsDataModuleImpl::RemoveData(const Keys& regionIds) {
  for (const int regionId : regionIds) listRuinTiles.erase(regionId);
}

}  // namespace thornvale
