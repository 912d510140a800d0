/*
 * Registers the ice gift modules under the interfaces that other code resolves, and the views,
 * items and icons under their own types. IIceGiftNewImp and IFirstPayGift both lead to the
 * three-day module.
 */
#include "activities/gifts/ice/ice_gift_data_module.h"
#include "activities/gifts/ice/ice_gift_new_data_module.h"
#include "activities/gifts/ice/views/ice_gift_icons.h"
#include "activities/gifts/ice/views/ice_gift_new_view.h"
#include "activities/gifts/ice/views/ice_gift_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterIceGifts(ClassRegistry& registry) {
  registry.Add<IceGiftNewDataModule, IIceGiftNewImp, IFirstPayGift>();
  registry.Add<IceGiftDataModule, IIceGiftImp>();
  registry.Add<IceGiftNewView>();
  registry.Add<IceGiftNewItem>();
  registry.Add<IceGiftView>();
  registry.Add<IceGiftItem>();
  registry.Add<IceGiftNewIcon>();
  registry.Add<IceGiftIcon>();
}

}  // namespace thornvale
