/*
 * Finds the buildings that guide steps point at and works out where a pointer to them belongs.
 * CalculateWorld resolves a cell to the building's origin, and CalculateBuildingInfoByCellPos
 * carries that building's sprite from world to screen to canvas.
 */
#include "guide/nodes/work_node_action_world_map2.h"

#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "guide/work_flow_utils.h"
#include "tables/Guide2.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {

Vec3i WorkNode_Action_WorldMap2::GetCellPosByBuildingId() const {
  const Ref<const Guide2_GuideData> row = TableData();
  // Without a table row the answer is the zero cell, not an error.
  return row ? WorkFlowUtils::GetCellPosByBuildingId(row->MapMoveToBuilding) : Vec3i();
}

std::vector<Vec3i> WorkNode_Action_WorldMap2::GetAllCellPosByBuildingId() const {
  const Ref<const Guide2_GuideData> row = TableData();
  return row ? WorkFlowUtils::GetAllCellPosByBuildingId(row->MapMoveToBuilding)
             : std::vector<Vec3i>();
}

std::string WorkNode_Action_WorldMap2::GetBuildingSIDByCellPos(Vec3i cell) {
  const Handle<World> world = World::Current();
  const Handle<Node> object = world ? world->GetBuildingGameObject(cell) : nullptr;
  if (!object) return {};
  // GetOrAdd attaches the component when the object has none, so asking for the sid can change the
  // object.
  const Handle<BuildingEvent> building = object->GetOrAdd<BuildingEvent>();
  return building->model ? building->model->sid : std::string();
}

GuideBuildingAt WorkNode_Action_WorldMap2::CalculateWorld(Vec3i cell) {
  const Handle<World> world = World::Current();
  if (!world) return {};
  GuideBuildingAt at;
  // The lookups below take this origin, not the cell asked for.
  at.realPos = world->GetBuildingRealPos(cell);
  at.buildID = world->GetBuildingId(at.realPos);
  at.isConvert = world->BuildingIsTurn(at.realPos);
  at.gameObject = world->GetBuildingGameObject(at.realPos);
  return at;
}

std::optional<GuideBuildingPlace> WorkNode_Action_WorldMap2::CalculateBuildingInfoByCellPos(
    Vec3i cell) {
  const GuideBuildingAt at = CalculateWorld(cell);
  if (!at.gameObject) return std::nullopt;
  const Handle<SpriteRenderer> renderer = at.gameObject->Find<SpriteRenderer>("sprite");
  if (!renderer || !renderer->GetSprite()) return std::nullopt;
  GuideBuildingPlace place;
  place.worldPos = renderer->GetNode()->Position();
  // Without a main camera screenPos stays zero, and uiPos is then worked out from that zero point.
  if (const Handle<Camera> camera = Camera::Main()) {
    place.screenPos = camera->WorldToScreen(place.worldPos);
    place.screenPos.z = 0;
  }
  const Vec2 local = ScreenToLocal(Game::UI()->Canvas(), Vec2(place.screenPos));
  place.uiPos = Vec3(local, 0);
  const Ref<Sprite>& sprite = renderer->GetSprite();
  const Vec2 pixels = sprite->Size();
  // A sprite 200 pixels wide at 50 pixels per unit is 4 units, or 400 interface units, so cutWidth
  // is 200 while spriteWidth stays 200 pixels.
  place.cutWidth = pixels.x / sprite->pixelsPerUnit * 100 * 0.5f;
  place.cutHeight = pixels.y / sprite->pixelsPerUnit * 100 * 0.5f;
  place.spriteWidth = pixels.x;
  place.spriteHeight = pixels.y;
  return place;
}

}  // namespace thornvale
