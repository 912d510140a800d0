#include "buildings/card_slots/building_card_slot_data_module_impl.h"
#include "buildings/card_slots/views/building_card_slot_select_view.h"
#include "buildings/card_slots/views/building_card_slot_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterCardSlots(ClassRegistry& registry) {
  // After the buildings, so that the slots of a reply find the buildings that came with them.
  registry.Add<BuildingCardSlotDataModuleImpl, IBuildingCardSlotDataModule>(-1);
  registry.Add<BuildingCardSlotView>();
  registry.Add<BuildingCardSlotSelectView>();
}

}  // namespace thornvale
