/*
 * Keeps one progress record per building, keyed by its sid. Server updates are merged into the
 * map, Get hands out the shared records, and ClearTempData drops those of simulation buildings.
 */
#include "battle/boss_battle_data_module_impl.h"

#include "buildings/building_battle_model.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "protos/map_records.h"

namespace thornvale {

BossBattleData::BossBattleData(const protos::BuildingBattle& record)
    : sid(record.buildingSid), levelIndex(record.battleLevelIndex) {}

void BossBattleData::UpdateData(const protos::BuildingBattle& record) {
  levelIndex = record.battleLevelIndex;
}

Ref<BossBattleData> BossBattleDataModuleImpl::Get(const std::string& sid) const {
  const auto found = dic.find(sid);
  return found == dic.end() ? nullptr : found->second;
}

void BossBattleDataModuleImpl::ClearTempData() {
  const auto buildings = GameApp::Resolve<IBuildingDataModule>();
  std::erase_if(dic,
                [&](const auto& entry) { return buildings->IsSimulationBuilding(entry.first); });
  BuildingbattleModelManager::Instance().Clear();
}

// A known record is changed in place, so holders of its Ref see the new level. If a sid comes
// twice in one list, with levels 2 and 3, one record remains, at 3. Buildings not in the list keep
// theirs.
void BossBattleDataModuleImpl::UpdateData(const std::vector<Ref<protos::BuildingBattle>>& list,
                                          bool) {
  for (const auto& record : list) {
    if (const auto known = Get(record->buildingSid)) {
      known->UpdateData(*record);
    } else {
      dic.emplace(record->buildingSid, MakeRef<BossBattleData>(*record));
    }
  }
  // Sent after the whole list is merged, so listeners calling Get find every building up to date.
  Broadcast(LocalMessageType::CC_ON_BUILDING_BATTLE_UPDATE, list);
}

}  // namespace thornvale
