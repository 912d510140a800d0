/*
 * Shows short-lived particle effects above the map. Init subscribes to the two unlock events, and
 * handleEvent turns each into a burst at the middle of the opened cells, with the event's type
 * choosing the effect. Butterflies come by a separate call for a building, and the manager keeps
 * their entity ids to limit how many live at once.
 */
#include "world/scenery/world_effect_manager.h"

#include <algorithm>
#include <array>

#include "buildings/building_event.h"
#include "core/event_system.h"
#include "engine/base/random.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "util/ui_util.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr const char* Hudie_EFFECT = "cjtx_nongchang_hudie";
constexpr const char* UNLOCK_EFFECT = "cjtx_nongchang_dikuaijiesuo";
constexpr const char* UNLOCK_BUILDING_EFFECT = "jianzhushengji";
constexpr std::array hudieBuildingIds = {43050034, 43050091, 43050084, 43050099,
                                         43050110, 43050124, 43050130};
constexpr int kMostButterflies = 10;
constexpr int kButterflyPercent = 20;
constexpr int kAboveTheMap = 30000;

Handle<Entity> ShowAboveTheMap(const std::string& name, Vec3 position, float seconds) {
  // Showing the particles yields only an id, so the entity is looked up to raise its sorting.
  const int id = ShowParticleEntity(EntityUtilKeys::GetParticleFullPath(name), position, seconds);
  const Handle<Entity> effect = Injected<IEntityService>()->GetEntity(id);
  UIUtil::SetAllRenderSorting(effect->GetNode(), kAboveTheMap, true);
  return effect;
}

}  // namespace

void WorldEffectManager::Init() {
  EventSystem::Instance().subscribeEvent(LocalMessageType::OnUnLockMapEffectShow, this);
  EventSystem::Instance().subscribeEvent(LocalMessageType::OnUnLockBuildingEffectShow, this);
}

void WorldEffectManager::handleEvent(const EventObject& event) {
  const bool isGround = event.Is(LocalMessageType::OnUnLockMapEffectShow);
  OnUnLockMap(event.Data<Rect>(), isGround ? UNLOCK_EFFECT : UNLOCK_BUILDING_EFFECT);
}

void WorldEffectManager::OnUnLockMap(Rect cells, const std::string& effectName) {
  // Flooring picks one cell when the centre falls between two: 3.5 gives 3, and -0.5 gives -1,
  // where a cast would give 0.
  const Vec3i middle(FloorToInt(cells.center().x), FloorToInt(cells.center().y), 0);
  ShowAboveTheMap(effectName, WorldUtil::CellPos2WorldPos(middle) - Vec3(0, 2, 0), 2);
}

void WorldEffectManager::AddHudieEff(Handle<BuildingEvent> building) {
  if (!building) return;
  const Ref<IEntityService> entities = Injected<IEntityService>();
  // Ids whose entities are gone are dropped first, so that the cap and the odds below count living
  // effects only.
  std::erase_if(HudieEffs, [&](int id) { return !entities->HasEntity(id); });
  const int alive = static_cast<int>(HudieEffs.size());
  // Each living effect lowers the odds: with 4 alive the roll must be under 16, with 9 under 11,
  // and at 10 none is added.
  if (alive >= kMostButterflies || Random::Range(0, 100) >= kButterflyPercent - alive) return;
  if (std::ranges::count(hudieBuildingIds, building->Cid) == 0) return;
  const Handle<Entity> butterflies =
      ShowAboveTheMap(Hudie_EFFECT, building->GetNode()->Position(), 3);
  if (const Handle<Entity> bed = building->GetNode()->GetInParents<Entity>()) {
    entities->AttachEntity(butterflies, bed);
  }
  butterflies->GetNode()->SetParent(building->GetNode(), Keep::Local);
  // Keep::Local carries the old offset over to the new parent, so it is zeroed to put the
  // butterflies on the building.
  butterflies->GetNode()->SetLocalPosition({0, 0, 0});
  HudieEffs.push_back(butterflies->Id());
}

}  // namespace thornvale
