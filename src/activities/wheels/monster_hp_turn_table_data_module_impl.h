#pragma once

#include <string>

#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// The monsters of the island the player is on, by building sid, with the damage each has taken.
// Fed by the island's data, by new buildings, and by the wheel's hits and defeats.
class MonsterHpTurnTableDataModuleImpl : public SystemDataModule,
                                         public IMonsterHpTurnTableDataModule {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;

  Ref<MonsterBuildData> GetMonsterBuildDataBySid(const std::string& sid) const override;
  void RequestMonsterBuildings() override;
  void RequestMonsterBuildingHurt(const std::string& sid) override;

 private:
  static Ref<MonsterBuildData> Fresh(const Ref<protos::MonsterBuildingInfo>& info);
  void OnBuildings(const EventObject& event);
  void OnNewBuildings(const EventObject& event);
  void OnHurt(const EventObject& event);
  void OnDefeat(const EventObject& event);
  // Keeps the island's stored monster reply in step with the table.
  static void UpdateCacheData(const Ref<protos::MonsterBuildingInfo>& info);

  OrderedMap<std::string, Ref<MonsterBuildData>> _allMonsterBuildDatas;
};

}  // namespace thornvale
