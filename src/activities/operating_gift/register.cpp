/*
 * Registers the monthly offers' data module under IOperatingGiftImp, and their page and pack
 * widget by their own types.
 */
#include "activities/operating_gift/operating_gift_data_module.h"
#include "activities/operating_gift/views/operating_gift_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterOperatingGift(ClassRegistry& registry) {
  registry.Add<OperatingGiftDataModule, IOperatingGiftImp>();
  registry.Add<OperatingGiftView>();
  registry.Add<OperatingGiftItem>();
}

}  // namespace thornvale
