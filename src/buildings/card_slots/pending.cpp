/*
 * Answers the card slot interface as if no building had a slot: lookups come back empty, and
 * requests to put heroes in or take them out do nothing. RegisterPendingCardSlots puts this
 * implementation into the class registry under the interface, and the sid overload of
 * MathExtraDrop gives no drops to match.
 */
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/extra_drop_util.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

// Holds no state, so its answers never depend on earlier calls.
struct PendingCardSlots : RefCounted, IBuildingCardSlotDataModule {
  void ClearAllCardSlotDates() override {}
  Ref<IBuildingCardSlotContainer> GetFactoryBuildingCardSlotContainer(
      const std::string&) const override {
    return nullptr;
  }
  Ref<IBuildingCardSlotContainer> GetFarmBuildingCardSlotContainer() const override {
    return nullptr;
  }
  Ref<IBuildingCardSlotContainer> GetBuildingCardSlotContainer(int) const override {
    return nullptr;
  }
  // The answer is nullopt, not an empty list, so callers must test it before reading the heroes.
  std::optional<std::vector<int>> GetFactoryBuildingRole(const std::string&) const override {
    return std::nullopt;
  }
  std::optional<std::vector<int>> GetFarmBuildingRole() const override { return std::nullopt; }
  void InsertRoleToFactoryCardSlot(int, const std::string&, int, int) override {}
  void InsertRoleToFarmCardSlot(int, int, int) override {}
  void RmRoleFromFactoryCardSlot(const std::string&, int) override {}
  void RmRoleFromFarmCardSlot(int) override {}
  std::optional<std::vector<int>> GetAccordWithRole(int) const override { return std::nullopt; }
  std::optional<std::vector<int>> GetAccordWithRoleNoFilter(int) const override {
    return std::nullopt;
  }
  // The bool reference is left unwritten, so a caller has to initialise it before the call.
  int GetBuildingCidByRoleSid(int, bool&) const override { return 0; }
  // Agrees with the insert methods above: as they put no hero anywhere, every hero is idle.
  bool RoleIdle(int) const override { return true; }
  std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const override { return {}; }
  Ref<IBuildingCardSlot> GetBuildingCardSlotByDispatchedAndMaxDropRate(int) const override {
    return nullptr;
  }
  Ref<IBuildingCardSlot> GetFactoryCardSlotByDispatchedAndMaxDropRate(int) const override {
    return nullptr;
  }
  Ref<IBuildingCardSlot> GetFarmCardSlotByDispatched() const override { return nullptr; }
  Ref<IBuildingCardSlot> GetFarmCardSlot() const override { return nullptr; }
  Ref<IBuildingCardSlot> GetBuildingCardSlotByNotDispatchedAndNearest() const override {
    return nullptr;
  }
  Ref<IBuildingCardSlot> GetFactoryCardSlotByNotDispatchedAndNearest() const override {
    return nullptr;
  }
  Ref<IBuildingCardSlot> GetFactoryCardSlotByNotDispatchedAndRandom() const override {
    return nullptr;
  }
  Ref<IBuildingCardSlot> GetFarmCardSlotByNotDispatched() const override { return nullptr; }
  bool IsBuildCardSlotDispatchable(const std::string&) const override { return false; }
  bool IsBuildCardSlotDispatched(const std::string&) const override { return false; }
  // Stays at 0, whereas BuildingCardSlotDataModuleImpl counts up with each call, so indexes taken
  // from here are not unique.
  int GetDispatchIndex() override { return 0; }
  bool FarmDispatchLimit(int) const override { return false; }
  bool FactoryDispatchLimit(const std::string&) const override { return false; }
  void UpdateCacheData() override {}
};

}  // namespace

// Has the same signature as the overload in extra_drop_util.cpp, so one program can link only one
// of the two definitions.
OrderedMap<int, int> ExtraDropUtil::MathExtraDrop(const std::string&) { return {}; }

// PendingCardSlots is local to this file, so this function is the way for other code to get it
// registered.
void RegisterPendingCardSlots(ClassRegistry& registry) {
  registry.AddNeutral<PendingCardSlots, IBuildingCardSlotDataModule>();
}

}  // namespace thornvale
