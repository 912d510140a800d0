#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/extra_drop_util.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingCardSlots : RefCounted, IBuildingCardSlotDataModule {
  Ref<IBuildingCardSlotContainer> GetFarmBuildingCardSlotContainer() const override {
    return nullptr;
  }
  void ClearAllCardSlotDates() override {}
  std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const override { return {}; }
  Ref<IBuildingCardSlotContainer> GetFactoryBuildingCardSlotContainer(
      const std::string&) const override {
    return nullptr;
  }
};

}  // namespace

OrderedMap<int, int> ExtraDropUtil::MathExtraDrop(const std::string&) { return {}; }

void RegisterPendingCardSlots(ClassRegistry& registry) {
  registry.AddNeutral<PendingCardSlots, IBuildingCardSlotDataModule>();
}

}  // namespace thornvale
