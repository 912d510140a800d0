#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingCardSlots : RefCounted, IBuildingCardSlotDataModule {
  void ClearAllCardSlotDates() override {}
  std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const override { return {}; }
  Ref<IBuildingCardSlotContainer> GetFactoryBuildingCardSlotContainer(
      const std::string&) const override {
    return nullptr;
  }
};

}  // namespace

void RegisterPendingCardSlots(ClassRegistry& registry) {
  registry.AddNeutral<PendingCardSlots, IBuildingCardSlotDataModule>();
}

}  // namespace thornvale
