#include "characters/building_elf.h"
#include "characters/elves_mutual.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_controller.h"
#include "core/class_registry.h"

namespace thornvale {

Ref<BuildingElf> BuildingElf::General(Ref<BuildingElf_Data>, Handle<BuildingEvent>) {
  return MakeRef<BuildingElf>();
}
void BuildingElf::Destroy() {}

void FarmElfAIController::MoveToTarget(Vec3, Vec3i) {}
bool FarmElfAIController::TryCreateBuildingBox(Vec3) { return false; }
void FarmElfController::Init() {}
Task<> FarmElfController::CreateCharacter() { return {}; }
void FarmElfController::Dispose() {}
void ElvesController::Dispose() {}
const std::vector<std::string>& FarmElfController::NoPosZElfIds() {
  static const std::vector<std::string> none;
  return none;
}
void FarmElf_AI::SetPosition(Vec3) {}
void FarmElf_AI::OnEnterOtherGrid(Vec3i) {}

namespace {

struct NoElvesMutual : RefCounted, IElvesMutualImp {
  void SaveLoadData() override {}
};

}  // namespace

void RegisterPendingCharacters(ClassRegistry& registry) {
  registry.AddNeutral<NoElvesMutual, IElvesMutualImp>();
}

}  // namespace thornvale
