/*
 * Registers a neutral form of the monster table whose lookup finds no monster and whose request
 * for the island's buildings sends nothing, so callers take their path for an unknown monster.
 */
#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingMonsterHpTurnTableDataModule : RefCounted, IMonsterHpTurnTableDataModule {
  Ref<MonsterBuildData> GetMonsterBuildDataBySid(const std::string&) const override {
    return nullptr;
  }
  void RequestMonsterBuildings() override {}
};

}  // namespace

void RegisterPendingWheels(ClassRegistry& registry) {
  registry.AddNeutral<PendingMonsterHpTurnTableDataModule, IMonsterHpTurnTableDataModule>();
}

}  // namespace thornvale
