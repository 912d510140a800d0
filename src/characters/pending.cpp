#include "characters/building_elf.h"
#include "characters/farm_elf_ai_controller.h"

namespace thornvale {

Ref<BuildingElf> BuildingElf::General(Ref<BuildingElf_Data>, Handle<BuildingEvent>) {
  return MakeRef<BuildingElf>();
}
void BuildingElf::Destroy() {}

void FarmElfAIController::MoveToTarget(Vec3, Vec3i) {}
bool FarmElfAIController::TryCreateBuildingBox(Vec3) { return false; }

}  // namespace thornvale
