#include "guide/work_flow_farm_elf_controller.h"

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/run_local.h"
#include "engine/scene/node.h"
#include "guide/work_flow_building_effect.h"
#include "orders/sorting/depth_orders.h"
#include "services/entities/entity_service_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

Handle<Node> ElfNode(int serialId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  return entity ? entity->GetNode() : Handle<Node>();
}

void ShowElves(bool show) {
  for (const auto& [index, serialId] : WorkFlowFarmElfController::DictElf()) {
    if (const Handle<Node> elf = ElfNode(serialId)) elf->SetActive(show);
  }
}

}  // namespace

std::map<int, int>& WorkFlowFarmElfController::DictElf() {
  static constinit RunLocal<std::map<int, int>> elves;
  return *elves;
}

void WorkFlowFarmElfController::ShowLeadAni() { ShowElves(true); }
void WorkFlowFarmElfController::HideLeadAni() { ShowElves(false); }

Handle<FarmElfAI_Common> WorkFlowFarmElfController::Get(int index) {
  const auto elf = DictElf().find(index);
  if (elf == DictElf().end()) return {};
  const Handle<Node> node = ElfNode(elf->second);
  return node ? node->Get<FarmElfAI_Common>() : Handle<FarmElfAI_Common>();
}

void WorkFlowFarmElfController::PlayBuildingEffect(const WorkFlow_BuildingEffectGenerate& record) {
  const Handle<World> world = World::Current();
  if (!world) return;
  const Vec3i anchor = world->GetBuildingRealPos(record.cellPos);
  if (anchor.x == -1 || anchor.y == -1) return;
  const Handle<Node> building = world->GetBuildingGameObject(anchor);
  if (!building) return;
  const Handle<Node> effect = Spawn(record.path, building);
  if (!effect) return;
  effect->GetOrAdd<DynamicBuildingOrder>();
  effect->SetLocalPosition(record.locPosition);
  DelayedCall(record.duration, {kNoOwner, [effect] {
                                  if (effect) effect->Destroy();
                                }});
}

void WorkFlowBuildingEffects::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::WorkFlow_BuildingEffectGenerate,
            {this, [](const EventObject& event) {
               WorkFlowFarmElfController::PlayBuildingEffect(
                   event.Data<WorkFlow_BuildingEffectGenerate>());
             }});
}

}  // namespace thornvale
