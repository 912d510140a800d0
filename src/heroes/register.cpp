#include "core/class_registry.h"
#include "heroes/character_data_module_impl.h"
#include "heroes/views/role_list_view.h"

namespace thornvale {

void RegisterHeroes(ClassRegistry& registry) {
  registry.Add<CharacterDataModuleImpl, ICharacterDataModule>();
  registry.Add<RoleListView>();
}

}  // namespace thornvale
