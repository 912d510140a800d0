#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingMonsterHpTurnTableDataModule : RefCounted, IMonsterHpTurnTableDataModule {
  Ref<MonsterBuildData> GetMonsterBuildDataBySid(const std::string&) const override {
    return nullptr;
  }
  void RequestMonsterBuildings() override {}
};

struct PendingTurnTableDataModule2 : RefCounted, ITurnTableDataModule2 {
  bool IsOpen() const override { return false; }
  bool HasTurn() const override { return false; }
  int NextFreeRemainTime() const override { return 0; }
  void OpenTurnTableView(TurnTableEnterType) override {}
  bool GetIsUnlock(int) const override { return false; }
  bool IsOpenGroup(int) const override { return false; }
};

}  // namespace

void RegisterPendingWheels(ClassRegistry& registry) {
  registry.AddNeutral<PendingMonsterHpTurnTableDataModule, IMonsterHpTurnTableDataModule>();
  registry.AddNeutral<PendingTurnTableDataModule2, ITurnTableDataModule2>();
}

}  // namespace thornvale
