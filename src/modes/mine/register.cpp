#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
#include "modes/mine/mine_data_module_impl.h"
#include "modes/mine/views/role_mine_recover_pickax_view.h"
#include "modes/mine/views/role_mine_select_layer_view.h"
#include "modes/mine/views/role_mine_view.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

bool GoToMine(KindTaskHandler&, int) {
  return task_goto::ToBuilding(static_cast<int>(CConst::BuildingIds::Mine), false);
}

}  // namespace

void RegisterModesMine(ClassRegistry& registry) {
  registry.Add<MineDataModuleImpl, IMineDataModule>();
  registry.Add<RoleMineView>();
  registry.Add<RoleMineSelectLayerView>();
  registry.Add<RoleMineSelectGridRootView>();
  registry.Add<RoleMineSelectGridView>();
  registry.Add<RoleMineRecoverPickaxView>();

  AddTaskKind<TaskType::MineTask>(registry, {.goTo = GoToMine});
}

}  // namespace thornvale
