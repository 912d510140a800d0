#include "buildings/buffs/buff_cursor_view.h"
#include "buildings/buffs/buff_data_module_impl.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBuildingsBuffs(ClassRegistry& registry) {
  registry.Add<BuffDataModuleImpl, IBuffDataModule>();
  registry.Add<BuffView>();
  registry.Add<BuffCursorView>();
  registry.Add<BuffRendererBrightness>();
}

}  // namespace thornvale
