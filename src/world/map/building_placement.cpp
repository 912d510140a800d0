// What may stand where, and the searches for a free place.
#include <algorithm>
#include <limits>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game_app.h"
#include "devtools/is_gm.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/screen.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "util/cells.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

// Idle buildings of this id stand on the map, and the zone check looks at them too.
constexpr int kIdleButShown = 835101;
constexpr char kErrorMarker[] = "BuildErrorPoint";

// Eight rays out of a cell, and how far they reach.
constexpr std::array<Vec2i, 8> kRays = {
    {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
constexpr int kRayLength = 8;

Vec3i CellAtScreen(Vec2 point) {
  const Handle<CameraController> camera = CameraController::Instance();
  return WorldUtil::WorldPos2CellPos(UIUtil::ScreenPos2WorldPos(point, camera->MainCamera()));
}

Vec2 ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// The parts of a building that lie flat on the ground rather than stand up from it.
bool LiesOnTheGround(const Handle<Node>& part) {
  return part->name == CConst::ShadowName || part->name == CConst::EffNodeName ||
         part->name.find(CConst::CursorTileName) != std::string::npos;
}

// Whether what a building draws standing up covers a point of the world.
bool PictureCovers(const Handle<Node>& building, Vec2 point) {
  for (const Handle<Node>& part : building->Children()) {
    if (LiesOnTheGround(part)) continue;
    for (const Handle<Renderer>& renderer : part->GetAllInChildren<Renderer>()) {
      if (renderer->LocalBounds() && renderer->WorldBounds().Contains(point)) return true;
    }
  }
  return false;
}

// The middle of a footprint, where the picture of what stands on it sits.
Vec2 MiddleOf(Vec3i origin, Vec2i footprint) {
  const Vec3 first = WorldUtil::CellPos2WorldPos(origin);
  const Vec3 last =
      WorldUtil::CellPos2WorldPos({origin.x + footprint.x - 1, origin.y + footprint.y - 1, 0});
  return Vec2(first + last) * 0.5f;
}

}  // namespace

bool World::CheckPos(int x, int y, bool isBuilding, bool isRoad, bool isPlace) {
  if (IsGM::Get()) {
    if (x < 0 || y < 0) return false;
  } else if (y >= CConst::TileLimitYMax || y < CConst::TileLimitYMin ||
             x >= CConst::TileLimitXMax || x < CConst::TileLimitXMin) {
    return false;
  }
  const Vec3i cell(x, y, 0);
  if (!_freeMapFlag && IsLockTile(cell, isPlace)) return false;
  if (!isBuilding && !isRoad) return true;
  const bool covered = _buildingPos.Get(x, y) > 0;
  if (covered || (isBuilding && HasTile(Layer::Road, cell))) return false;
  return !HasTile(Layer::Water, cell);
}

bool World::CheckCanCreateBuild(Vec3i pos, Vec2i range) {
  for (const Vec3i cell : WorldUtil::Footprint(pos, range)) {
    if (!CheckPos(cell.x, cell.y, true, false, false)) return false;
  }
  return true;
}

bool World::CheckCanCreateBuildOnlyForLock(Vec3i pos, Vec2i range) {
  return std::ranges::none_of(WorldUtil::Footprint(pos, range),
                              [this](Vec3i cell) { return IsLockTile(cell, true); });
}

// Before the map has its records no cell is known to be free.
bool World::CheckOtherBuilding(int x, int y) const {
  return _loaded && _buildingPos.Get(x, y) <= 0;
}

bool World::GetBuildingCanCreteCountInRect(const Cells& v3List) {
  for (const Ref<BuildingData>& record : BuildingDataModule()->GetBuildingInRect(v3List)) {
    const Ref<Ground_tile> row = TileCfg::Instance().GetCfgDataById(record->cid);
    if (!row || IsGM::Get()) continue;
    if (CheckCanCreateBuildOnlyForLock({record->x, record->y, 0},
                                       WorldUtil::Extent(*row, record->isTurn)))
      return true;
  }
  return false;
}

// Beside the one before, stepping by its size along each side, so that a building longer one way
// than the other neither overlaps the one before nor leaves a gap. When every side is taken, the
// free place nearest to it, and only when there is none, the first side.
Vec3 World::GetNextBuildingPosition(TileRow preBuildingData, Vec3 preWorldPosition) {
  const Vec3i c = WorldUtil::WorldPos2CellPos(preWorldPosition);
  const Vec2i footprint(preBuildingData->Row, preBuildingData->Col);
  auto candidate = [&](Vec3i offset) {
    return Vec3i(c.x + footprint.x * offset.x, c.y + footprint.y * offset.y, 0);
  };
  std::optional<Vec3i> hidden;
  for (const Vec3i offset : CConst::AutoBuildingPos) {
    const Vec3i origin = candidate(offset);
    if (!CheckCanCreateBuild(origin, footprint)) continue;
    if (!IsHiddenBehindABuilding(origin, footprint)) return WorldUtil::CellPos2WorldPos(origin);
    if (!hidden) hidden = origin;
  }
  const Vec3i first = candidate(CConst::AutoBuildingPos.front());
  return WorldUtil::CellPos2WorldPos(
      hidden.value_or(NearestFreeOrigin(c, footprint).value_or(first)));
}

// A place behind a building is free on the grid, yet what is put there cannot be seen, nor the
// one offered after it, and a player who saw nothing happen at the tick would buy again. Where the
// building in front stands over only some of its cells, the picture in hand, drawn over everything,
// hides that building as though it had been set down on it, and green, seems allowed there.
bool World::IsHiddenBehindABuilding(Vec3i origin, Vec2i footprint) const {
  const int order = BuildingUtils::GetOrder(origin, footprint.x, footprint.y);
  std::vector<Vec2> points{MiddleOf(origin, footprint)};
  for (const Vec3i cell : WorldUtil::Footprint(origin, footprint))
    points.push_back(Vec2(WorldUtil::CellPos2WorldPos(cell)));
  for (const auto& [at, object] : _buildings) {
    const Handle<BuildingEvent> building = object ? object->Get<BuildingEvent>() : nullptr;
    const Ref<Ground_tile> row =
        building && building->model ? building->model->GetCfgData() : nullptr;
    if (!row || CommonCfg::Instance().IsCloud(row->ID)) continue;
    const Vec2i extent = WorldUtil::Extent(*row, building->model->isTurn);
    if (BuildingUtils::GetOrder({at.x, at.y, 0}, extent.x, extent.y) <= order) continue;
    if (std::ranges::any_of(points, [&](Vec2 point) { return PictureCovers(object, point); }))
      return true;
  }
  return false;
}

// Out from the centre ring by ring, as far as a few lengths of the footprint.
std::optional<Vec3i> World::NearestFreeOrigin(Vec3i centre, Vec2i footprint) {
  constexpr int kLengths = 3;
  const int reach = kLengths * std::max(footprint.x, footprint.y);
  for (const Vec2i p : GenerateMatrix(2 * reach + 1)) {
    const Vec3i origin(centre.x + p.x - reach, centre.y + p.y - reach, 0);
    if (CheckCanCreateBuild(origin, footprint)) return origin;
  }
  return std::nullopt;
}

Vec3 World::SearchEmptyGridFromScreenCenterWithBuilding(int cid) {
  const Ref<Ground_tile> row = cid > 0 ? TileCfg::Instance().GetCfgDataById(cid) : nullptr;
  if (!row) return Vec3(0);
  const Vec3i c = CellAtScreen(ScreenSize() * 0.5f);
  const int a = GetScreenCellLength();
  const int n = 3 * a / 2;
  const int h = a / 2;
  const Vec3i base(c.x - row->Row / 2, c.y - row->Col / 2, 0);
  const Vec2i footprint(row->Row, row->Col);
  std::optional<Vec3i> hidden;
  for (const Vec2i p : GenerateMatrix(n)) {
    const Vec3i candidate(base.x + p.x - h, base.y + p.y - h, 0);
    if (!CheckCanCreateBuild(candidate, footprint)) continue;
    if (!IsHiddenBehindABuilding(candidate, footprint))
      return WorldUtil::CellPos2WorldPos({candidate.x, candidate.y, c.z});
    if (!hidden) hidden = candidate;
  }
  const Vec3i answer = hidden.value_or(base);
  return WorldUtil::CellPos2WorldPos({answer.x, answer.y, c.z});
}

int World::GetScreenCellLength() {
  const Vec3i low = CellAtScreen({0, 0});
  const Vec3i high = CellAtScreen(ScreenSize());
  return static_cast<int>(static_cast<float>(high.x - low.x) * 0.5f);
}

World::Cells World::SearchEmptyGridsByRange(Vec3i center, int range) {
  if (range == 0) throw std::invalid_argument("Redis is less or equal zero.");
  Cells cells;
  if (range < 0) return cells;
  for (const Vec3i cell : GetSurrounded(center, range)) {
    if (CheckPosWalk(0, cell.x, cell.y) && _tileList.Get(cell.x, cell.y) < 1) cells.push_back(cell);
  }
  return cells;
}

World::Cells World::caculateRangePoint(Vec3i value) {
  Cells cells;
  for (int d = 0; d < kRayLength; ++d) {
    for (const Vec2i ray : kRays) {
      const Vec3i cell(value.x + d * ray.x, value.y + d * ray.y, 0);
      if (cell.x >= 0 && cell.y >= 0) cells.push_back(cell);
    }
  }
  return cells;
}

bool World::IsBuildingOnTile(TileRow buildingCfg, Vec3i buildIndPos, bool isTurn) const {
  const Vec2i extent = WorldUtil::Extent(*buildingCfg, isTurn);
  if (extent.x < 1) return true;
  return std::ranges::none_of(WorldUtil::Footprint(buildIndPos, extent),
                              [this](Vec3i cell) { return GetZone(cell.x, cell.y).empty(); });
}

// The zone labels are the children of the lock layer.
void World::HideAllErrorPoint() {
  const Handle<TileMap> labels = GetTileMap(Layer::Locked);
  if (!labels) return;
  for (const Handle<Node>& label : labels->GetNode()->Children()) {
    if (const Handle<Node> marker = label->FindDeep(kErrorMarker)) marker->SetActive(false);
  }
}

// A cell outside every zone is marked as one whose zones differ.
void World::ShowBuildingLoseTileFlag(Vec3i cellpos) { ShowNotSameZoneFlag(cellpos); }

// Marks each building that stands across two zones or off them, and lists those that have no
// object on the map.
void World::CheckAllBuildingOutZone() {
  const Handle<WorldController> controller = WorldController::Instance();
  if (!controller || !controller->WorldMap) return;
  HideAllErrorPoint();
  std::string missing;
  for (const auto& [sid, record] : BuildingDataModule()->GetAllBuildingDates()) {
    if (record->isIdle && record->cid != kIdleButShown) continue;
    const Ref<Ground_tile> row = TileCfg::Instance().GetCfgDataById(record->cid);
    if (!row || (row->Row == 1 && row->Col == 1)) continue;
    const Vec3i origin(record->x, record->y, 0);
    if (!IsSameZone(row, origin, record->isTurn)) ShowNotSameZoneFlag(origin);
    if (IsBuildingOnTile(row, origin, record->isTurn)) continue;
    if (const Handle<BuildingEvent> building = GetBuildingEvent(origin)) {
      building->ShowErrorFlag();
    } else {
      missing += Format("{0}({1},{2})|", record->cid, record->x, record->y);
    }
  }
  if (!missing.empty()) Tip::P1("地图中未找到:" + missing, {}, "btn_ok", "ui_tips");
}

}  // namespace thornvale
