/*
 * Shows one end of a road being laid, with arrows to the neighbouring points, and keeps the camera
 * still while the pointer works on it. Create shows the prefab and passes through Initialize to
 * InternalMove, which every later move also uses: it stores both points, centres the node and has
 * the arrows coloured and placed. The pointer component runs by itself each frame and meets the
 * rest only in the controller's isRoadMove flag, which Dispose clears through Release before the
 * entity is hidden.
 */
#include "edit/cursor_road.h"

#include "buildings/building_utils.h"
#include "config/tile_cfg.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Ground.h"
#include "util/node_extensions.h"
#include "util/world_util.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr int kCursorOrder = 100;
// How far towards its neighbour an arrow stands, of the way.
constexpr float kArrowReach = 0.6f;

// The flag is a plain on or off, not a count, so the last caller decides. Without a controller the
// call does nothing.
void HoldTheCamera(bool held) {
  if (const Handle<WorldController> controller = WorldController::Instance())
    controller->isRoadMove = held;
}

// The middle of the point's cells.
Vec3 Centre(const RoadPoint& point) {
  // Averages the world positions of the cells; a point without cells gives the zero vector instead
  // of a division by zero.
  Vec3 sum(0);
  for (const Vec3i cell : point.Points) sum += WorldUtil::CellPos2WorldPos(cell);
  return point.Points.empty() ? sum : sum / static_cast<float>(point.Points.size());
}

}  // namespace

// The float divisor matters: 4 / 255 in integers would be 0.
const Color CursorRoad::GreenColor{0, 1, 4 / 255.0f, 1};
const Color CursorRoad::OrangeColor{1, 157 / 255.0f, 23 / 255.0f, 1};

// The row is checked before the entity is shown, so an unknown id throws with nothing on the map.
// If the entity yields no node, the cursor still keeps its points but draws nothing.
Ref<CursorRoad> CursorRoad::Create(int cid, RoadPoint currentPos, RoadPoint prePos) {
  const auto row = TileCfg::Instance().GetCfgDataById(cid);
  if (!row) throw std::runtime_error(Format("Data is null id:{0}", cid));
  const Ref<CursorRoad> cursor = MakeRef<CursorRoad>();
  cursor->_serialId =
      ShowDefaultEntity(Format("Prefab/Cursor/cursor{0}{1}Road", row->Row, row->Col));
  if (const auto entity = Injected<IEntityService>()->GetEntity(cursor->_serialId))
    cursor->_node = entity->GetNode();
  if (cursor->_node) {
    // Over the road it lays, as the building cursor stands over the island.
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(kCursorOrder, cursor->_node);
    SetSortLayer(cursor->_node, "GridTop");
    cursor->_node->GetOrAdd<CursorRoadPointer>();
  }
  // Comes after _node is set, because InitComponent collects the arrows from it.
  cursor->Initialize(cid, std::move(currentPos), std::move(prePos));
  return cursor;
}

void CursorRoad::Initialize(int cid, RoadPoint currentPos, RoadPoint prePos) {
  CurrentPos = std::move(currentPos);
  PrePos = std::move(prePos);
  CfgData = TileCfg::Instance().GetCfgDataById(cid);
  InitComponent();
  InternalMove(CurrentPos, PrePos);
}

void CursorRoad::InitComponent() {
  _arrows.clear();
  const Handle<Node> arrows = _node ? _node->Find("arrow") : Handle<Node>();
  if (arrows) _arrows = arrows->Children();
}

void CursorRoad::Move(const RoadPoint& target, MoveType moveType) {
  switch (moveType) {
    case MoveType::Move:
      // Going from A to B leaves PrePos at A, so the arrow towards A turns orange.
      return InternalMove(target, RoadPoint(CurrentPos));
    case MoveType::Refresh:
      return InternalMove(target, target);
  }
}

void CursorRoad::InternalMove(const RoadPoint& target, const RoadPoint& prePos) {
  PrePos = prePos;
  CurrentPos = target;
  if (_node) _node->SetPosition(Centre(CurrentPos));
  RefreshArrow();
}

void CursorRoad::RefreshArrow() {
  if (!_node) return;
  const auto around = CurrentPos.GetSurrounded();
  // Arrows and neighbours are paired by index here and in PlaceArrows, so the sizes must match
  // before either loop runs.
  if (_arrows.size() != around.size()) {
    throw std::runtime_error(
        Format("Arrow length is not equal dir length. arrow :{0} dir length: {1}", _arrows.size(),
               around.size()));
  }
  const auto world = World::Current();
  for (size_t i = 0; i < around.size(); ++i) {
    const Handle<Node> arrow = _arrows[i];
    // An earlier refresh may have hidden this arrow.
    arrow->SetActive(true);
    const auto renderer = arrow->Get<SpriteRenderer>();
    // Tested first, so the way back stays visible without asking whether a road may be laid there.
    if (around[i] == PrePos) {
      renderer->color = OrangeColor;
    } else if (world && CfgData && world->CheckCanCreateRoad(around[i].TargetPoint, CfgData->ID)) {
      renderer->color = GreenColor;
    } else {
      arrow->SetActive(false);
    }
  }
  PlaceArrows();
}

// Each arrow points from the cursor towards its neighbour.
void CursorRoad::PlaceArrows() {
  const Vec3 here = Centre(CurrentPos);
  const auto around = CurrentPos.GetSurrounded();
  for (size_t i = 0; i < around.size(); ++i) {
    const Vec3 towards = Centre(around[i]) - here;
    // A neighbour offset by (1, 1) puts its arrow at (0.6, 0.6), turned 45 degrees.
    _arrows[i]->SetLocalPosition(towards * kArrowReach);
    _arrows[i]->SetLocalAngles({0, 0, glm::degrees(std::atan2(towards.y, towards.x))});
  }
}

void CursorRoad::Dispose() {
  CurrentPos = PrePos = RoadPoint::Zero();
  if (_node) {
    if (const auto pointer = _node->Get<CursorRoadPointer>()) pointer->Release();
  }
  // The exchange zeroes the id, so a second Dispose hides nothing and IsAlive turns false.
  if (_serialId > 0) Injected<IEntityService>()->HideEntity(std::exchange(_serialId, 0));
  _node = nullptr;
  _arrows.clear();
}

bool CursorRoad::IsAlive() const { return _serialId > 0; }

// Without a main camera or a collider the pointer counts as not over.
bool CursorRoadPointer::PointerIsOver() const {
  const Handle<engine::Camera> camera = engine::Camera::Main();
  const auto collider = Get<engine::Collider>();
  return camera && collider &&
         collider->Contains(Vec2(camera->ScreenToGround(engine::Input::PointerPosition())));
}

void CursorRoadPointer::Update() {
  const bool over = PointerIsOver();
  if (over && engine::Input::PointerWentDown()) isMousDown = true;
  // Checks the held state rather than the position, so letting go anywhere ends the press. If the
  // pointer is still over the cursor, the hold is set again below in the same frame.
  if (isMousDown && !engine::Input::PointerHeld()) {
    isMousDown = false;
    HoldTheCamera(false);
  }
  if (over) {
    isOver = true;
    return HoldTheCamera(true);
  }
  // A pointer that only passed over lets the camera go; a drag that passed over keeps it.
  if (std::exchange(isOver, false) && !engine::Input::PointerHeld()) HoldTheCamera(false);
}

// With the road's end gone, nothing is left to hold the camera for.
void CursorRoadPointer::Release() {
  HoldTheCamera(false);
  isOver = isMousDown = false;
}

}  // namespace thornvale
