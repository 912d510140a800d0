#include "activities/gifts/grid/grid_gift_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool GridGiftDataModule::HasActivity22Tips() const { return false; }
int GridGiftDataModule::GetRedNum(const std::string&) const { return 0; }

bool GridGiftDataModule::HasActivity22Open() const { return false; }

void RegisterPendingGridGifts(ClassRegistry& registry) {
  registry.AddNeutral<GridGiftDataModule>();
}

}  // namespace thornvale
