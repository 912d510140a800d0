/*
 * Enters the classes of the regions code in the registry that the caller passes in, with no other
 * work done here.
 */
#include "core/class_registry.h"
#include "world/regions/lock_anim.h"
#include "world/regions/region_data_module_impl.h"
#include "world/regions/resend_unlock_manager.h"
#include "world/regions/ruin_farm_event.h"
#include "world/regions/ruins_data_module.h"
#include "world/regions/views/building_unlock_view.h"
#include "world/regions/views/farm_unlock_view.h"
#include "world/regions/views/unlock_notice_view.h"
#include "world/regions/views/unlocking_conditions_view.h"
#include "world/regions/views/world_map_view.h"

namespace thornvale {

void RegisterRegions(ClassRegistry& registry) {
  // The data modules and the resend manager are entered together with an interface, so code that
  // asks for the interface need not know the class behind it.
  registry.Add<RegionDataModuleImpl, IRegionDataModule>();
  registry.Add<UnlockTileDataModule, IUnlockTileDataModule>();
  registry.Add<BigRegionDataModuleImpl, IBigRegionDataModule>();
  registry.Add<ResendUnlockManager, IResendUnlockManager>();
  registry.Add<RuinsDataModuleImpl, IRuinsDataModule>();
  // From here on the classes are entered without an interface, so they can be asked for only as
  // themselves.
  registry.Add<RuinFarmEvent>();
  registry.Add<BuildingUnlockView>();
  registry.Add<FarmUnLockView>();
  registry.Add<UnlockNoticeView>();
  registry.Add<UnlockingConditionsView>();
  registry.Add<UnlockingConditionsChild>();
  registry.Add<WorldMapView>();
  registry.Add<CloudInLockPanel>();
  registry.Add<LockMoveAndAlphaAnim>();
}

}  // namespace thornvale
