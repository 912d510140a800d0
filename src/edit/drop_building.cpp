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

void DropBuildingColliderHelper::Release() { downFlag = false; }

bool DropBuildingColliderHelper::IsUnderPointer() const {
  const auto box = Get<BoxCollider>();
  return box && box->Contains(Vec2(WorldUtil::Screen2WorldPos(Input::PointerPosition())));
}

void DropBuildingColliderHelper::Update() {
  if (!parent) return;
  if (Input::PointerWentDown() && IsUnderPointer()) {
    downFlag = true;
    oriMousePos = WorldUtil::Screen2WorldPos(Input::PointerPosition());
    oriPos = parent->CurrentPos();
    parent->OnButtonTap();
  } else if (downFlag && Input::PointerHeld()) {
    const Vec3 now = WorldUtil::Screen2WorldPos(Input::PointerPosition());
    parent->OnButtonDown(oriPos + (now - oriMousePos));
  } else if (downFlag && !Input::PointerHeld()) {
    downFlag = false;
    parent->OnButtonUp();
  }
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
