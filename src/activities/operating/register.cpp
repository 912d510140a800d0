/*
 * Adds the hub's classes to the registry. The two data modules go in together with their
 * interfaces, so that code injecting IOperatingCenterImp or IDirectionGiftImp need not name the
 * class behind it; the views, cards and icons go in under their own types alone.
 */
#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center_data_module.h"
#include "activities/operating/views/direction_gift_view.h"
#include "activities/operating/views/gift_entry_icons.h"
#include "activities/operating/views/operating_center_icon.h"
#include "activities/operating/views/operating_center_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterOperatingCenter(ClassRegistry& registry) {
  registry.Add<OperatingCenterDataModule, IOperatingCenterImp>();
  registry.Add<DirectionGiftDataModule, IDirectionGiftImp>();
  registry.Add<DirectionGiftView>();
  registry.Add<DirectionGiftItem>();
  registry.Add<OperatingCenterView>();
  registry.Add<OperatingBtn>();
  registry.Add<OperatingCenterIcon>();
  registry.Add<ActivityCollectionIcon>();
  registry.Add<FishingGiftNewIcon>();
}

}  // namespace thornvale
