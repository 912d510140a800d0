/*
 * Hands growing plots to planting elves and creates an elf when there is none. AddPlantFarm offers
 * plots to the elves in PlantElfList, and an elf takes those near a plot it already has. An elf
 * leaves the list through RemoveElf, or with the others when the scene unloads. The tuning values
 * are static and are read by FarmPlantElf as well.
 */
#include "characters/planting/farm_plant_elf_manager.h"

#include <algorithm>

#include "buildings/building_utils.h"
#include "characters/farm_elf_controller.h"
#include "characters/planting/farm_plant_elf.h"
#include "core/serializable_data.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "ui/effects/spine_tools.h"
#include "util/world_util.h"

namespace thornvale {

// The defaults: reach in cells along each axis, the growth time a plot must still have, and the
// seconds of one stop, travel included.
float FarmPlantElfManager::NEAR_DIS = 5;
float FarmPlantElfManager::IGHORE_TIME = 5;
float FarmPlantElfManager::DELAY_TIME = 3;

FarmPlantElfManager::FarmPlantElfManager() { InitStatic(); }

// The tuning of the farm elves' parameter object, where it says otherwise. A world left before it
// loaded makes the manager without one, and the tuning is read when the world is next made.
void FarmPlantElfManager::InitStatic() {
  const Handle<Node> param = FarmElfController::Instance().paramGo;
  if (!param) return;
  NEAR_DIS = SerializableData::GetFloat(param, "NEAR_DIS", NEAR_DIS);
  IGHORE_TIME = SerializableData::GetFloat(param, "IGHORE_TIME", IGHORE_TIME);
  DELAY_TIME = SerializableData::GetFloat(param, "DELAY_TIME", DELAY_TIME);
}

void FarmPlantElfManager::AddPlantFarm(std::vector<TempPlantCls> plots) {
  // Passes repeat because a taken plot widens the elf's reach. With a reach of 5, an elf at x 0
  // and plots at 8 and 4, the first pass takes 4 and the second takes 8. Every round removes at
  // least one plot, so the loop ends.
  while (!plots.empty()) {
    const size_t before = plots.size();
    // Walks a copy, since plots is erased from inside the loop.
    const std::vector<TempPlantCls> snapshot = plots;
    for (const TempPlantCls& plot : snapshot) {
      if (!HasElfNeerResponsible(plot)) continue;
      const auto taken = std::ranges::find_if(
          plots, [&](const TempPlantCls& left) { return left.sid == plot.sid; });
      if (taken != plots.end()) plots.erase(taken);
    }
    if (plots.size() != before) continue;
    const TempPlantCls first = plots.front();
    plots.erase(plots.begin());
    if (PlantElfList.empty()) PlantElfList.push_back(GeneratePlantElf({first}));
  }
}

// Also assigns the plot: the first elf in list order that is near enough gets it.
bool FarmPlantElfManager::HasElfNeerResponsible(const TempPlantCls& field) {
  for (const Handle<FarmPlantElf>& elf : PlantElfList) {
    if (!elf || !elf->CanRespinesibleField(field)) continue;
    elf->AddResponsibilityField(field);
    return true;
  }
  return false;
}

Handle<FarmPlantElf> FarmPlantElfManager::GeneratePlantElf(std::vector<TempPlantCls> list) {
  const int serialId = ShowDefaultEntity(kTemplate);
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  if (!entity) return {};
  const Handle<Node> figure = entity->GetNode();
  SpineTools::DoFadeIn(figure, kFadeSeconds);
  // The list must not be empty, and its first cell is read before the list is moved into Init.
  const Vec3i cell = list.front().cellPos;
  // The same offset as in GoNextField, so the tour begins where the figure stands.
  figure->SetPosition(WorldUtil::CellPos2WorldPos(cell) + Vec3(0, 1, 0));
  figure->SetLocalScale(Vec3(1));
  FarmElfController::Instance().GenerateElfEff(figure, BuildingUtils::GetOrder(cell, 1, 1));
  const Handle<FarmPlantElf> elf = figure->GetOrAdd<FarmPlantElf>();
  elf->Init(std::move(list));
  return elf;
}

void FarmPlantElfManager::RemoveElf(Handle<FarmPlantElf> elf) {
  std::erase(PlantElfList, elf);
  if (elf) FarmElfController::Instance().RemoveElf(elf->GetNode());
}

void FarmPlantElfManager::OnSceneUnLoaded() {
  for (const Handle<FarmPlantElf>& elf : PlantElfList) {
    // Goes straight to the controller, as this class's RemoveElf would erase from the list during
    // the loop.
    if (elf && elf->GetNode()) FarmElfController::Instance().RemoveElf(elf->GetNode());
  }
  PlantElfList.clear();
}

}  // namespace thornvale
