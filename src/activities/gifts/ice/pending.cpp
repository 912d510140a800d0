#include "activities/gifts/ice/ice_gift_new_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool IceGiftNewDataModule::IsBuy() const { return false; }

void RegisterPendingIceGift(ClassRegistry& registry) {
  registry.AddNeutral<IceGiftNewDataModule>();
}

}  // namespace thornvale
