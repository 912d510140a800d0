/*
 * Brings the farm's characters up and down, and makes a single one vanish. Init readies the
 * parameter object, the planting manager and the sub-world, while CreateCharacter hands its work
 * to FarmElfAIController. RemoveElf works in two stages: the figure turns transparent at once
 * under the puff from GenerateElfEff, and its entity is hidden when the delayed callback runs.
 */
#include "characters/farm_elf_controller.h"

#include "buildings/building_utils.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/planting/farm_plant_elf_manager.h"
#include "characters/sub_world_4_farm_elf.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "guide/work_flow_farm_elf_controller.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "services/resources/resources_service.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

// Serves as both the puff's lifetime and the wait before the callback, so the two stay in step.
constexpr float kVanishSeconds = 2;

}  // namespace

const std::vector<std::string>& FarmElfController::NoPosZElfIds() {
  static const std::vector<std::string> ids = {
      "BossE_Pirate",           "BossE_Pirate_Farm", "Enemy_BugB_Farm", "Enemy_BugE",
      "Role_Watermelon_B_Farm", "Role_Corn_A_Farm",  "Enemy_BugF",      "BossC_nvwangdie_Farm",
      "BossC_nvwangdie_Farm1",  "Item_Hatchet"};
  return ids;
}

SubWorld4FarmElf& FarmElfController::subWorld() { return SubWorld4FarmElf::Instance(); }

void FarmElfController::Init() {
  // Dispose leaves this handle alone, so a repeated Init spawns no second object while it still
  // holds one.
  if (!paramGo) paramGo = Injected<IResourcesService>()->SpawnAsset(kParamPath);
  FarmPlantElfManager::Instance().InitStatic();
  SubWorld4FarmElf::Instance().Init();
}

Task<> FarmElfController::CreateCharacter() { return FarmElfAIController::Instance().Init(); }

void FarmElfController::Dispose() {
  WorkFlowFarmElfController::Dispose();
  FarmElfAIController::Instance().Dispose();
}

void FarmElfController::RemoveElf(Handle<Node> elfGo) {
  if (!elfGo) return;
  // Alpha 0 takes the figure out of sight while its node stays in place for the puff.
  if (const Handle<engine::Skeleton> skeleton = elfGo->GetInChildren<engine::Skeleton>())
    skeleton->SetColor({1, 1, 1, 0});
  const int order = BuildingUtils::GetOrder(WorldUtil::WorldPos2CellPos(elfGo->Position()), 1, 1);
  GenerateElfEff(elfGo, order, {elfGo, [elfGo] {
                                  if (const Handle<Entity> entity = elfGo->Get<Entity>())
                                    Injected<IEntityService>()->HideEntity(entity->Id());
                                }});
}

void FarmElfController::GenerateElfEff(Handle<Node> elfGo, int order, Callback<> cb) {
  const int effect = ShowParticleEntity(EntityUtilKeys::GetParticleFullPath(kVanish), elfGo,
                                        Vec3(0, 0, 0), kVanishSeconds);
  if (const Handle<Entity> puff = Injected<IEntityService>()->GetEntity(effect)) {
    // Inactive renderers are included so that parts of the effect switched on later have the same
    // order.
    for (const Handle<engine::Renderer>& renderer :
         puff->GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive))
      renderer->sortingOrder = order;
  }
  // Scheduled even when no effect entity was found, so RemoveElf still gets its entity hidden.
  if (cb) engine::DelayedCall(kVanishSeconds, std::move(cb));
}

}  // namespace thornvale
