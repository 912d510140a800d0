#include "core/class_registry.h"
#include "modes/mine/mine_data_module_impl.h"
#include "modes/mine/views/role_mine_recover_pickax_view.h"
#include "modes/mine/views/role_mine_select_layer_view.h"
#include "modes/mine/views/role_mine_view.h"

namespace thornvale {

void RegisterModesMine(ClassRegistry& registry) {
  registry.Add<MineDataModuleImpl, IMineDataModule>();
  registry.Add<RoleMineView>();
  registry.Add<RoleMineSelectLayerView>();
  registry.Add<RoleMineSelectGridRootView>();
  registry.Add<RoleMineSelectGridView>();
  registry.Add<RoleMineRecoverPickaxView>();
}

}  // namespace thornvale
