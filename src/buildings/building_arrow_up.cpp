/*
 * Keeps at most one arrow on show above a building and runs a callback once the arrow's "AutoPlay"
 * clip has had time to finish. The entity id and one coroutine slot are shared by both entry
 * points. Showing an arrow first takes down the one before it, along with its wait, so a callback
 * still pending is dropped.
 */
#include "buildings/building_arrow_up.h"

#include "buildings/building_utils.h"
#include "core/container.h"
#include "core/coroutine_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/run_local.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

RunLocal<int> longPressArrow;  // The entity, or 0.

void HideArrow() {
  // The id is zeroed before the entity is hidden, so a second call finds nothing to do.
  const int arrow = std::exchange(*longPressArrow, 0);
  if (arrow > 0 && Injected<IEntityService>()->HasEntity(arrow))
    Injected<IEntityService>()->HideEntity(arrow);
}

Task<> DelayToDo(float delayTime, Callback<> cb) {
  co_await Delay(delayTime);
  // Hidden first, so the callback starts with no arrow on record and this run cannot hide one that
  // it shows.
  HideArrow();
  cb();
}

}  // namespace

void BuildingArrowUp::ShowArrow2Do(Vec3i cellPos, Callback<> cb) {
  DestoryArrowUp();
  const Handle<Node> building = World::Current()->GetBuildingGameObject(cellPos);
  *longPressArrow = ShowDefaultEntity("Prefab/Farm/LongPressArrow/LongPressArrow");
  const Handle<Node> arrow = Injected<IEntityService>()->GetEntity(*longPressArrow)->GetNode();
  arrow->SetPosition(building->Position() +
                     Vec3(0, BuildingUtils::GetBuildingHeight(building) / 100, 0));
  const float seconds = arrow->GetOrAdd<Animator>()->ClipLength("AutoPlay");
  CoroutineManager::CreateCoroutine(CoroutineManagerType::Building_ArrowUp,
                                    DelayToDo(seconds, std::move(cb)));
}

void BuildingArrowUp::DestoryArrowUp() {
  HideArrow();
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::Building_ArrowUp);
}

}  // namespace thornvale
