#include "characters/building_elf.h"
#include "core/class_registry.h"

namespace thornvale {

Ref<BuildingElf> BuildingElf::General(Ref<BuildingElf_Data>, Handle<BuildingEvent>) {
  return MakeRef<BuildingElf>();
}
void BuildingElf::Destroy() {}

void RegisterPendingCharacters(ClassRegistry&) {}

}  // namespace thornvale
