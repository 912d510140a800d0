/*
 * Spawns the particles of a building's own buffs and of the buffs that reach it, and hands them
 * back to the pool at the end. Initialize has to run first, since it sets the module and the
 * building that both lists are read from. Dispose drops the module, so another Initialize must
 * come before the lists are read again.
 */
#include "buildings/buffs/building_buff_view.h"

#include "buildings/buffs/buff_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "core/game_app.h"
#include "engine/assets/component_registry.h"
#include "engine/base/parse.h"
#include "services/pools/object_pool_extension.h"
#include "tables/FarmBuff.h"

namespace thornvale {

// The building's template holds the root, whether or not it carries the view.
void BuildingBuffView::Awake() { BindByName(*this); }

void BuildingBuffView::Initialize(Handle<BuildingEvent> buildingEvent) {
  _buffDataModule = GameApp::Resolve<IBuffDataModule>();
  _buildingEvent = std::move(buildingEvent);
  InitializeSelfBuff();
  InitializeTargetBuff();
}

void BuildingBuffView::InitializeSelfBuff() {
  _selfBuffs = _buffDataModule->GetOwnBindBuff(FarmBuffBindType::Building,
                                               ParseInt(_buildingEvent->GetModel()->sid));
  ShowParticles(_selfBuffs, true, _selfParticleEntities);
}

void BuildingBuffView::InitializeTargetBuff() {
  const auto record = BuildingDataModule()->GetBuilding(_buildingEvent->GetModel()->sid);
  // A building without a record gets an empty list, so the module is not asked about a null one.
  _targetBuffs =
      record ? _buffDataModule->GetBuildingBuffDates(record) : std::vector<Ref<IBuffData>>{};
  ShowParticles(_targetBuffs, false, _targetParticleEntities);
}

void BuildingBuffView::ShowParticles(const std::vector<Ref<IBuffData>>& buffs, bool self,
                                     Particles& particles) {
  if (buffs.empty()) return;
  // The list is made on first need and kept afterwards, so a second call adds to it and GiveBack
  // still finds the earlier particles.
  if (!particles) particles.emplace();
  for (const auto& buff : buffs) {
    const auto row = buff->FarmBuffData();
    const std::string path = row ? (self ? row->SelfParticle : row->TargetParticle) : "";
    if (path.empty()) continue;
    const Handle<Node> particle = SpawnGo(path);
    // A pooled particle keeps the place where it was parked; it plays where the root stands.
    particle->SetParent(_buffParticleRoot, Keep::Local);
    particles->push_back(particle);
  }
}

void BuildingBuffView::GiveBack(Particles& particles) {
  if (!particles) return;
  for (const auto& particle : *particles) UnSpawnGo(particle);
  // Clearing the list means that a second Dispose returns no particle twice.
  particles.reset();
}

void BuildingBuffView::Dispose() {
  _buffDataModule = nullptr;
  GiveBack(_selfParticleEntities);
  GiveBack(_targetParticleEntities);
}

}  // namespace thornvale
