#include "core/class_registry.h"
#include "heroes/character_data_module_impl.h"

namespace thornvale {

void RegisterHeroes(ClassRegistry& registry) {
  registry.Add<CharacterDataModuleImpl, ICharacterDataModule>();
}

}  // namespace thornvale
