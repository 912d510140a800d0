#include "characters/building_elf.h"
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
std::vector<Handle<FarmElf_AI>> FarmElfAIController::CheckEatAiSModule(const std::string&) {
  return {};
}
Handle<FarmElf_AI> FarmElfAIController::CheckAIModel(int) { return {}; }
const std::map<int, int>& FarmElfAIController::ModelDic() {
  static const std::map<int, int> kNone;
  return kNone;
}
void FarmElfAIController::HideAllAi() {}
void FarmElfAIController::ShowAllAi() {}
void FarmElfAIController::SetRoleDisplay(int, int, bool) {}
void FarmElfController::Init() {}
Task<> FarmElfController::CreateCharacter() { return {}; }
void FarmElfController::Dispose() {}
const std::vector<std::string>& FarmElfController::NoPosZElfIds() {
  static const std::vector<std::string> none;
  return none;
}
void FarmElf_AI::SetPosition(Vec3) {}
void FarmElf_AI::OnEnterOtherGrid(Vec3i) {}
void FarmElf_AI::StartToCelebrate(Handle<Node>, Ref<BuildingModel>, Handle<Node>, Callback<>,
                                  Callback<>, const std::string&) {}
void FarmElf_AI::StartToEatFood(Handle<Node>, Ref<BuildingModel>, Handle<Node>, Callback<>,
                                Callback<>) {}
Handle<Node> FarmElf_AI::Avatar() const { return GetNode(); }
void FarmElf_AI::StartCollect(Ref<BuildingModel>, int, float, Callback<bool()>,
                              Callback<void(float, bool)>, Callback<>, Callback<>) {}

void RegisterPendingCharacters(ClassRegistry&) {}

}  // namespace thornvale
