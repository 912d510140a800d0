/*
 * Registers the buff module and the components of the buff views; the module goes in under
 * IBuffDataModule, the interface by which BuildingBuffView resolves it, so that pairing must stay.
 */
#include "buildings/buffs/buff_cursor_view.h"
#include "buildings/buffs/buff_data_module_impl.h"
#include "buildings/buffs/views/farm_buff_describes_view.h"
#include "buildings/buffs/views/show_buff_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBuildingsBuffs(ClassRegistry& registry) {
  registry.Add<BuffDataModuleImpl, IBuffDataModule>();
  registry.Add<BuffView>();
  registry.Add<BuffCursorView>();
  registry.Add<BuffRendererBrightness>();
  registry.Add<ShowBuffView>();
  registry.Add<BuffItem>();
  registry.Add<FarmBuffDescribesView>();
  registry.Add<FarmBuffDescribeItem>();
}

}  // namespace thornvale
