#include "edit/drop_building.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "engine/base/clock.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Ground.h"
#include "util/widget_extensions.h"
#include "world/camera_controller.h"
#include "world/world.h"
#include "world/world_util.h"

namespace thornvale {
namespace {

constexpr float kPulseLow = 0.55f;

Ref<Sprite> MarkerSprite(bool free) {
  return ResourceServiceExtension::LoadSprite(free ? DropBuilding::GreenTilePathName
                                                   : DropBuilding::RedTilePathName);
}

}  // namespace

void DropBuilding::SetTapUp(Handle<DropBuilding> cursor) {
  if (!cursor) return;
  if (cursor->colliderHelper) cursor->colliderHelper->Release();
  cursor->OnButtonUp();
}

void DropBuilding::UpdateCollider2D() {
  const auto cells = Find("IconMaps");
  if (!cells) return;
  cells->GetOrAdd<BoxCollider>();
  colliderHelper = cells->GetOrAdd<DropBuildingColliderHelper>();
  colliderHelper->Init(Handle<DropBuilding>(this));
}

void DropBuildingColliderHelper::Init(Handle<DropBuilding> owner) {
  parent = std::move(owner);
  _cameraController = CameraController::Instance();
}

void DropBuildingColliderHelper::Release() { downFlag = false; }

bool DropBuildingColliderHelper::ClickMe() const {
  const auto box = Get<BoxCollider>();
  return box && box->Contains(Vec2(WorldUtil::Screen2WorldPos(Input::PointerPosition())));
}

void DropBuildingColliderHelper::SetDown() {
  downFlag = true;
  oriMousePos = WorldUtil::Screen2WorldPos(Input::PointerPosition());
  oriPos = parent->CurrentPos();
  parent->OnButtonTap();
}

// A finger that slides onto the cells takes the building as one put down on them; the building
// follows from the next frame on.
void DropBuildingColliderHelper::Update() {
  if (!parent || Input::TouchCount() == 0) return;
  const TouchPhase phase = Input::GetTouch(0).phase;
  if (phase == TouchPhase::Began && ClickMe()) SetDown();
  if (!downFlag) {
    if (phase == TouchPhase::Moved && ClickMe()) SetDown();
    return;
  }
  if (phase == TouchPhase::Moved) Drag();
  if (phase == TouchPhase::Ended) {
    parent->OnButtonUp();
    downFlag = false;
  }
}

// The camera moves first, so that the building stays under the finger as the map slides.
void DropBuildingColliderHelper::Drag() {
  if (_cameraController) _cameraController->MoveCameraToIncludePosition();
  const Vec3 delta = WorldUtil::Screen2WorldPos(Input::PointerPosition()) - oriMousePos;
  if (delta.x == 0 && delta.y == 0) return;
  parent->OnButtonDown(
      Vec3(oriPos.x + delta.x, oriPos.y + delta.y, parent->GetNode()->Position().z));
}

void DropBuilding::InitTiles() {
  tiles.clear();
  if (const auto maps = Find("IconMaps")) tiles = maps->Children();
}

std::vector<Vec3i> DropBuilding::FootprintCells() const {
  if (!cfgData) return {};
  return WorldUtil::Footprint(AnchorCell(), WorldUtil::Extent(*cfgData, turnFlag));
}

Vec3i DropBuilding::AnchorCell() const { return WorldUtil::WorldPos2CellPos(currentPos); }

void DropBuilding::UpdatePrefab(Vec3 worldPos) {
  UpdatePrefab(WorldUtil::WorldPos2CellPos(worldPos));
}

void DropBuilding::SetTilePos(Vec3 pos) {
  currentPos = pos;
  GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(AnchorCell()));
  // The markers lie on the cells of the footprint, the first on the anchor.
  const Vec3 origin = WorldUtil::CellPos2WorldPos(AnchorCell());
  const auto cells = FootprintCells();
  for (size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->SetActive(i < cells.size());
    if (i < cells.size())
      tiles[i]->SetPosition(WorldUtil::CellPos2WorldPos(cells[i]) - origin + GetNode()->Position());
  }
  SetTilesState();
}

bool DropBuilding::SetTilesState() {
  bool free = true;
  for (const auto& tile : tiles) {
    if (tile->ActiveSelf()) free = SetTileState(tile) && free;
  }
  Game::Event().Dispatch(LocalMessageType::OnEditOneBuildingCanfirmBtnCanClickState, free);
  return free;
}

bool DropBuilding::SetTileState(Handle<Node> target) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(target->Position());
  const auto world = World::Current();
  const bool free = world && world->CheckPos(cell.x, cell.y, true, false, false);
  if (const auto renderer = target->Get<SpriteRenderer>()) renderer->SetSprite(MarkerSprite(free));
  return free;
}

bool DropBuilding::MarkersAreFree() const {
  const auto world = World::Current();
  return world && std::ranges::all_of(FootprintCells(), [&](Vec3i cell) {
           return world->CheckPos(cell.x, cell.y, true, false, false);
         });
}

// The picture breathes, so that the player sees it is not yet put down.
void DropBuilding::Update() {
  if (!BuildingGo) return;
  _alpha += targetA * static_cast<float>(Clock::DeltaTime()) * 6;
  if (_alpha >= 1 || _alpha <= kPulseLow) targetA = -targetA;
  _alpha = std::clamp(_alpha, kPulseLow, 1.0f);
  for (const auto& renderer : BuildingGo->GetAllInChildren<SpriteRenderer>()) {
    renderer->color.a = _alpha;
  }
}

}  // namespace thornvale
