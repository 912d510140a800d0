#include "characters/building_elf.h"

namespace thornvale {

Ref<BuildingElf> BuildingElf::General(Ref<BuildingElf_Data>, Handle<BuildingEvent>) {
  return MakeRef<BuildingElf>();
}
void BuildingElf::Destroy() {}

}  // namespace thornvale
