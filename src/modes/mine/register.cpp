#include "core/class_registry.h"
#include "modes/mine/mine_data_module_impl.h"

namespace thornvale {

void RegisterModesMine(ClassRegistry& registry) {
  registry.Add<MineDataModuleImpl, IMineDataModule>();
}

}  // namespace thornvale
