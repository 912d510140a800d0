#include "edit/drop_building.h"

#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cmath>

#include "buildings/buffs/buff_util.h"
#include "config/tile_cfg.h"
#include "core/game.h"
#include "engine/anim/skeleton.h"
#include "engine/base/run_local.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Ground.h"
#include "util/widget_extensions.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

// The picture's alpha swings between these bounds by one step every interval.
constexpr float kPulseLow = 0.4f;
constexpr float kPulseHigh = 0.8f;
constexpr float kPulseStep = 0.05f;
constexpr float kPulseStart = 0.1f;
constexpr double kPulseInterval = 0.1;
// Ground opened to walking only is still locked for what is put down on it.
constexpr bool kPlacing = true;
// Rows and columns from which a building's cells lie wholly under its picture.
constexpr int kLargeFootprint = 4;

// Kept for one run of the client, whose resources they belong to.
RunLocal<Ref<Sprite>> _greentile;
RunLocal<Ref<Sprite>> _redtile;

Ref<Sprite> CachedSprite(RunLocal<Ref<Sprite>>& cache, const char* path) {
  if (!*cache) *cache = ResourceServiceExtension::LoadSprite(path);
  return *cache;
}

Ref<Sprite> MarkerSprite(bool free) {
  return free ? DropBuilding::GreenTile() : DropBuilding::RedTile();
}

}  // namespace

Ref<Sprite> DropBuilding::GreenTile() { return CachedSprite(_greentile, GreenTilePathName); }

Ref<Sprite> DropBuilding::RedTile() { return CachedSprite(_redtile, RedTilePathName); }

void DropBuilding::SetTapUp(Handle<DropBuilding> cursor) {
  if (!cursor) return;
  if (cursor->colliderHelper) cursor->colliderHelper->Release();
  cursor->OnButtonUp();
}

// A finger on the picture picks the building up, as one on its cells does; from 4 by 4 on, the
// cells lie under the picture and only the picture takes it. A picture drawn in several parts, as
// a balloon that floats over its pad, is taken by each of them, not by its first part alone.
void DropBuilding::UpdateCollider2D() {
  std::vector<Handle<Collider>> colliders;
  const auto cells = Find("IconMaps");
  const bool large = cfgData && cfgData->Row >= kLargeFootprint && cfgData->Col >= kLargeFootprint;
  if (cells && !large) colliders.push_back(cells->GetOrAdd<BoxCollider>());
  if (const auto box = cells && large ? cells->Get<BoxCollider>() : nullptr) box->Destroy();
  if (tempGo) tempGo->Destroy();
  tempGo = CopyPictureForTouches();
  if (tempGo) {
    colliders.push_back(tempGo->GetOrAdd<PolygonCollider>());
    colliders.push_back(BuildingGo->GetOrAdd<PolygonCollider>());
  }
  colliderHelper = GetNode()->GetOrAdd<DropBuildingColliderHelper>();
  colliderHelper->Init(Handle<DropBuilding>(this), std::move(colliders));
}

// The picture is made anew as the building moves and turns, so touches go to a copy of it that
// draws nothing and is fitted to its opaque pixels. A fence is taken by its one cell.
Handle<Node> DropBuilding::CopyPictureForTouches() const {
  if (!BuildingGo || BuildingGo->ChildCount() == 0) return {};
  if (cfgData && TileCfg::Instance().IsFence(cfgData->ID)) return {};
  const Handle<Node> picture = BuildingGo->Child(0);
  const Handle<Node> copy = Instantiate(picture, GetNode());
  copy->name = "touches";
  copy->SetActive(true);
  Vec3 at = BuildingGo->LocalPosition() + picture->LocalPosition();
  if (turnFlag) at.x = -at.x;
  copy->SetLocalPosition(at);
  copy->SetLocalAngles({0, turnFlag ? 180.0f : 0.0f, 0});
  for (const auto& renderer : copy->GetAllInChildren<Renderer>(Include::Inactive))
    renderer->SetEnabled(false);
  // A picture copied while it glows would keep glowing, unseen, after the building moves away.
  BuffUtil::HideBrightness(copy);
  return copy;
}

void DropBuildingColliderHelper::Init(Handle<DropBuilding> owner,
                                      std::vector<Handle<Collider>> touched) {
  parent = std::move(owner);
  colliders = std::move(touched);
  _cameraController = CameraController::Instance();
}

void DropBuildingColliderHelper::Release() { downFlag = false; }

bool DropBuildingColliderHelper::ClickMe() const {
  const Vec2 point(WorldUtil::Screen2WorldPos(Input::PointerPosition()));
  return std::ranges::any_of(colliders, [point](const Handle<Collider>& collider) {
    return collider && collider->Contains(point);
  });
}

void DropBuildingColliderHelper::SetDown() {
  downFlag = true;
  oriMousePos = WorldUtil::Screen2WorldPos(Input::PointerPosition());
  oriPos = parent->CurrentPos();
  followedPointer = oriMousePos;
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
  // A finger resting at the screen's edge still has the map slide on under it.
  if (phase == TouchPhase::Stationary) FollowPointer();
  if (phase == TouchPhase::Ended) {
    parent->OnButtonUp();
    downFlag = false;
  }
}

// The camera moves first, so that the building stays under the finger as the map slides.
void DropBuildingColliderHelper::Drag() {
  if (_cameraController) _cameraController->MoveCameraToIncludePosition();
  FollowPointer();
}

// The building keeps where the finger took it, so it follows the spot of the map under the finger,
// also while the camera glides on after the finger has stopped.
void DropBuildingColliderHelper::FollowPointer() {
  const Vec3 pointer = WorldUtil::Screen2WorldPos(Input::PointerPosition());
  if (pointer.x == followedPointer.x && pointer.y == followedPointer.y) return;
  followedPointer = pointer;
  const Vec3 delta = pointer - oriMousePos;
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
  PlaceOverTheCells();
  SetTilesState();
}

void DropBuilding::HangAbove(float height) {
  lift = height;
  PlaceOverTheCells();
}

// The picture keeps its height as it moves, so the spot that the finger took stays under it. The
// markers lie on the cells of the footprint, the first on the anchor, whatever the height and
// size of the picture: the cells that they show are those that are tested. A marker is centred on
// its cell's diamond; at the point where buildings stand it would reach a quarter of a cell into
// the row in front, and show green over a neighbour's ground.
void DropBuilding::PlaceOverTheCells() {
  GetNode()->SetPosition(WorldUtil::CellPos2WorldPos(AnchorCell()) + Vec3(0, lift, 0));
  const auto cells = FootprintCells();
  for (size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->SetActive(i < cells.size());
    if (i < cells.size()) tiles[i]->SetPosition(WorldUtil::CellMiddle(cells[i]));
  }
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
  const bool free = world && world->CheckPos(cell.x, cell.y, true, false, kPlacing);
  if (const auto renderer = target->Get<SpriteRenderer>()) renderer->SetSprite(MarkerSprite(free));
  return free;
}

bool DropBuilding::MarkersAreFree() const {
  const auto world = World::Current();
  return world && std::ranges::all_of(FootprintCells(), [&](Vec3i cell) {
           return world->CheckPos(cell.x, cell.y, true, false, kPlacing);
         });
}

Handle<Node> DropBuilding::colorAlphaTarget() const { return BuildingGo; }

// The shadows are the art's own children named for one; they fade with the picture.
std::vector<Handle<SpriteRenderer>> DropBuilding::ShadowRenderers() const {
  std::vector<Handle<SpriteRenderer>> shadows;
  if (!BuildingGo) return shadows;
  for (const auto& child : BuildingGo->Children()) {
    const auto renderer = child->Get<SpriteRenderer>();
    if (renderer && child->name.find("shadow") != std::string::npos) shadows.push_back(renderer);
  }
  return shadows;
}

void DropBuilding::StartColorChange() {
  _colorChange.Cancel();
  _colorChange = StartRoutine(ColorChange());
}

// The picture breathes, so that the player sees it is not yet put down: its figure when it has
// one, else its first sprite. The art is looked up on every step, since moving the building to
// another cell may change it.
Task<> DropBuilding::ColorChange() {
  targetA = kPulseStart;
  while (BuildingGo) {
    const auto figure = BuildingGo->GetInChildren<Skeleton>();
    const auto sprite = figure ? nullptr : BuildingGo->GetInChildren<SpriteRenderer>();
    if (!figure && !sprite) co_return;
    const float a = figure ? figure->GetColor().a : sprite->color.a;
    if (a > kPulseHigh) targetA = -kPulseStep;
    if (a < kPulseLow) targetA = kPulseStep;
    const Color pulsed{1, 1, 1, a + targetA};
    if (figure) figure->SetColor(pulsed);
    if (sprite) sprite->color = pulsed;
    for (const auto& shadow : ShadowRenderers()) shadow->color = pulsed;
    co_await Delay(kPulseInterval);
  }
}

}  // namespace thornvale
