// Buildings on the grid: what a placed building writes on its cells, taking it off again, and
// finding it by cell, sid or cid.
#include <algorithm>

#include "activities/festival/festival_activity_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/tags/building_unlock_tag.h"
#include "buildings/unveiling/building_dispose.h"
#include "buildings/unveiling/building_tweens.h"
#include "config/common_cfg.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "edit/temp_building_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "guide/arrow_helper.h"
#include "player/currency_data_module.h"
#include "player/row_costs.h"
#include "services/entities/entity_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/objects/fence_contrller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kCloudOrder = 30000;
constexpr float kFestivalArrowDelay = 0.5f;
constexpr char kGuideArrowView[] = "WorkNodeView_ArrowGuide2";
// The templates of this family have no inner picture, and say nothing about it.
constexpr char kPlainPictureTemplates[] = "Prefab/Building/910000";

Ref<Ground_tile> RowOf(int cid) { return TileCfg::Instance().GetCfgDataById(cid); }

Handle<Node> ShowBuildingEntity(const std::string& path) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(ShowBuilding(path));
  return entity ? entity->GetNode() : Handle<Node>();
}

// A picture that nothing else shows must stay loaded while the building stands.
void CheckPicture(const Handle<Node>& object) {
  const Handle<Node> outer = object->Find("sprite");
  if (!outer) return;
  const Handle<Node> inner = outer->Find("sprite");
  // The inner picture counts when there is an inner node; the outer one is looked at only without
  // it.
  const Handle<Node> holder = inner ? inner : outer;
  const Handle<SpriteRenderer> renderer = holder->Get<SpriteRenderer>();
  if (renderer && renderer->GetSprite()) return;
  if (inner && object->name.find(kPlainPictureTemplates) != std::string::npos) return;
  Log::Warning("{0} has no picture at {1}", object->name, inner ? "sprite/sprite" : "sprite");
}

void SortOnGrid(int cid, Vec3i origin, Vec2i extent, const Handle<Node>& object) {
  // Clouds share one fixed order wherever they stand. Other buildings are sorted by their origin
  // and by their extent as turned.
  if (CommonCfg::Instance().IsCloud(cid)) {
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(kCloudOrder, object);
  } else {
    BuildingUtils::TrySetBuilding2TileMapSortingOrder(origin, extent.x, extent.y, object);
  }
}

void HoldBackForUnveiling(const Handle<BuildingEvent>& building, int cid) {
  if (BuildingDisposeContext::IsShenlingdao() && BuildingDisposeContext::IsBuilding1(cid) &&
      BuildingTweens::current())
    BuildingTweens::current()->SetBuilding(building);
}

// Runs on its own after the caller has returned. The guide's arrow view is closed before the new
// arrow is asked for.
Task<> PointGuideAtFestivalBuilding(int cid) {
  co_await DelayReal(kFestivalArrowDelay);
  Game::UI()->CloseView(kGuideArrowView);
  ArrowHelper::Handle_To_Ground_Only(cid, ArrowSetting::DelayedTimeSetting(4), false, false);
}

// The vigor that unlocking asks, after discounts; none when it asks no vigor.
std::optional<int> VigorToUnlock(const BuildingData& record) {
  // No lock row, no cost and a cost without vigor all give nullopt, which is not the same as a
  // price of 0: GetCellPosByBuildingId leaves such buildings out of its affordable group.
  const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(record.cid);
  if (!lock) return std::nullopt;
  const ExpendInfo cost = GetExpendInfo(*lock);
  if (!cost.HasExpend()) return std::nullopt;
  for (const AssetsEntry& asset : cost.GetAssets(true)) {
    if (asset.type == AssetsType::Currency && asset.id == static_cast<int>(CurrencyType::Vi))
      return asset.count;
  }
  return std::nullopt;
}

void ShowBusinessTag(const Handle<BuildingEvent>& building) {
  if (building && building->model)
    BuildingDataModule()->UpdateShowBusinessTag(building->model->data);
}

Vec3i Origin(const BuildingData& record) { return {record.x, record.y, 0}; }

void GiveBack(const Handle<Node>& object, const std::string& why) {
  Log::Debug(why);
  // Only an object that carries an Entity can go back to the entity service; another is left as it
  // is.
  if (const Handle<Entity> entity = object->Get<Entity>())
    Injected<IEntityService>()->HideEntity(entity);
}

}  // namespace

// One building being put on the grid.
struct World::Placement {
  std::string sid;
  TileRow row;
  Vec3i origin;
  bool turned = false;
  bool isJump = false;
  bool byHand = false;  // Just bought or put down, from the template of level 1.
  // A skin placement is not held back for unveiling, and TempBuildingData gets 0 instead of its
  // cid.
  bool skin = false;

  Vec2i Extent() const { return WorldUtil::Extent(*row, turned); }
};

// A building the server has not named yet was just bought, and looks as its kind does at level 1.
std::string World::ArtPath(const Placement& placement) {
  // The path is not read for a fence here, because CreateBuildingObject picks the piece from the
  // fence's cell.
  if (TileCfg::Instance().IsFence(placement.row->ID)) return "";
  if (placement.sid == CConst::FARM_STORE_SIMUL_SID)
    return BuildingUtils::GetBuildingPathByCidAndLevel(placement.row->ID, 1);
  return BuildingUtils::GetBuildingPath(placement.sid, placement.turned, false);
}

bool World::SetBuildingTile(std::string buildingSid, TileRow cfgData, Vec3i cellPos, bool turnFlag,
                            bool isJump) {
  if (!cfgData) return false;
  // GM mode skips the test of the cells, so there a building can be put where the test would
  // refuse it.
  if (!IsGM::Get() && !CheckCanCreateBuild(cellPos, WorldUtil::Extent(*cfgData, turnFlag)))
    return false;
  const Placement placement{std::move(buildingSid), cfgData, cellPos, turnFlag, isJump};
  // Place reports a missing object or holder tile by throwing, so the work runs inside Guard. The
  // business tag comes second because GetBuildingEvent reads the list that Place fills.
  return Log::Guard([&] {
    Place(placement, CreateBuildingObject(placement, ArtPath(placement)));
    ShowBusinessTag(GetBuildingEvent(cellPos));
  });
}

void World::SetBuildingTile(Ref<BuildingData> data, bool isJump) {
  if (!data) return;
  SetBuildingTile(data->sid, RowOf(data->cid), Origin(*data), data->isTurn, isJump);
}

void World::SetBuildingTile(std::string buildingSid, TileRow cfgData, Vec3 worldPos,
                            bool turnFlag) {
  SetBuildingTile(std::move(buildingSid), cfgData, WorldUtil::WorldPos2CellPos(worldPos), turnFlag,
                  false);
  if (cfgData && Injected<IFestivalActivityDataModule>()->IsFestivalBuilding(cfgData->ID))
    PointGuideAtFestivalBuilding(cfgData->ID);
}

// Gives false, and says why, whenever it could not finish.
bool World::SetBuildingTileByManual(std::string buildingSid, TileRow cfgData, Vec3i cellPos,
                                    bool turnFlag, bool isJump) {
  // GM mode makes no difference here: the cells are tested for everyone.
  if (!cfgData || !CheckCanCreateBuild(cellPos, WorldUtil::Extent(*cfgData, turnFlag)))
    return false;
  Placement placement{std::move(buildingSid), cfgData, cellPos, turnFlag, isJump};
  placement.byHand = true;
  // Set only as the last step, so an early return or an exception on the way leaves the answer
  // false.
  bool placed = false;
  Log::Guard([&] {
    const Handle<Node> object = CreateBuildingObject(
        placement, BuildingUtils::GetBuildingPathByCidAndLevel(cfgData->ID, 1));
    if (!object) return Log::Debug("No building object for {0}", cfgData->ID);
    // What could not be placed is not left lying at the world's origin.
    const Ref<BuildingData> record = BuildingDataModule()->GetBuilding(placement.sid);
    if (!record) return GiveBack(object, Format("No building record for {0}", cfgData->ID));
    if (!GetTileMap(Layer::Building))
      return GiveBack(object, Format("No building layer for {0}", cfgData->ID));
    // The record is changed only once the object, the record and the building layer are all there;
    // a failure before this point leaves it untouched.
    record->cid = cfgData->ID;
    Place(placement, object);
    BuildingDataModule()->UpdateShowBusinessTag(record);
    UpdateCacheData(placement.sid, cfgData, cellPos, turnFlag);
    placed = true;
  });
  return placed;
}

void World::SetBuildingSkinTile(std::string buildingSid, TileRow cfgData, Vec3i cellPos,
                                bool turnFlag, bool isJump, int skinUseType) {
  if (!cfgData) return;
  // Unlike the other ways of placing, this one does not ask CheckCanCreateBuild first.
  Placement placement{std::move(buildingSid), cfgData, cellPos, turnFlag, isJump};
  placement.skin = true;
  Log::Guard([&] {
    const std::string path =
        TileCfg::Instance().IsFence(cfgData->ID)
            ? ""
            : BuildingUtils::GetBuildingSkinPath(placement.sid, turnFlag, false,
                                                 static_cast<SkinUseType>(skinUseType));
    Place(placement, CreateBuildingObject(placement, path));
    ShowBusinessTag(GetBuildingEvent(cellPos));
  });
}

void World::SetBuildingSkinTile(Ref<BuildingData> data, bool isJump, int skinUseType) {
  if (!data) return;
  SetBuildingSkinTile(data->sid, RowOf(data->cid), Origin(*data), data->isTurn, isJump,
                      skinUseType);
}

void World::SetBuildingPos(int x, int y, int value) { _buildingPos.Set(x, y, value); }

// A fence is a piece of its own kind, picked by its neighbours; anything else is a pooled entity.
Handle<Node> World::CreateBuildingObject(const Placement& placement, const std::string& path) {
  if (!placement.byHand && TileCfg::Instance().IsFence(placement.row->ID)) {
    // The piece is a fresh copy and not a pooled entity, which is why HideBuilding destroys fences
    // but hands other buildings back to the entity service.
    const Handle<Node> piece =
        FenceContrller::Instance().GetPrefabByCellPos(placement.row->ID, placement.origin);
    return piece ? Instantiate(piece, _fenceParent) : Handle<Node>();
  }
  return ShowBuildingEntity(path);
}

void World::Place(const Placement& placement, Handle<Node> object) {
  // Thrown before anything is written, so a missing object leaves the grid as it was.
  if (!object) throw std::runtime_error(Format("no object for building {0}", placement.row->ID));
  const int cid = placement.row->ID;
  SetLayer(object, 0);
  object->SetPosition(WorldUtil::CellPos2WorldPos(placement.origin));
  SortOnGrid(cid, placement.origin, placement.Extent(), object);

  const Handle<BuildingEvent> building = object->GetOrAdd<BuildingEvent>();
  building->SetBuildingId(cid, placement.sid, placement.origin, placement.turned, placement.isJump);
  building->SetTurn(placement.turned);
  _buildingEventList.Set(placement.origin.x, placement.origin.y, building);

  const Ref<TileAsset> holder = CreateHolderTile(cid);
  if (!holder) throw std::runtime_error(Format("no holder tile for building {0}", cid));
  // Every cell of the footprint stores this same number, which holds the origin and the turn. For
  // a building at (10, 20) that also covers (11, 21), a lookup at (11, 21) unpacks to (10, 20).
  // Readers take 0 or less as an empty cell.
  const int packed = WorldUtil::Pos2Int(placement.origin, placement.turned);
  for (const Vec3i cell : WorldUtil::Footprint(placement.origin, placement.Extent())) {
    SetBuildingPos(cell.x, cell.y, packed);
    PutTile(Layer::Building, cell, holder);
    // The event is stored on each cell, so a lookup by cell finds the building without unpacking
    // the origin first.
    _buildingEventList.Set(cell.x, cell.y, building);
  }
  // Only the origin is entered here, unlike in the event list, so ClearBuilding meets each
  // building once.
  _buildings.Set(placement.origin.x, placement.origin.y, object);
  CheckPicture(object);

  TempBuildingData::Build(placement.sid, placement.origin, placement.turned,
                          placement.byHand || placement.skin ? 0 : cid);
  // Pieces are picked by their neighbours, so a new fence can change what the fences around it
  // should show. This waits until the new fence is on the grid.
  if (TileCfg::Instance().IsFence(cid))
    FenceContrller::Instance().UpdateAroundFence(placement.origin);
  if (!placement.skin) HoldBackForUnveiling(building, cid);
}

void World::RemoveBuilding(Vec3i pos, int row, int col, bool isTurn, int showValue) {
  // A turned building swaps its sides: row 2 and col 3 cover an extent of (3, 2).
  const Vec2i extent = isTurn ? Vec2i(col, row) : Vec2i(row, col);
  const Handle<TileMap> layer = GetTileMap(Layer::Building);
  for (const Vec3i cell : WorldUtil::Footprint(pos, extent)) {
    // A cell is cleared only while it still holds this building's number, so cells that another
    // building has taken keep their number and tile.
    if (_buildingPos.Get(cell.x, cell.y) != showValue) continue;
    _buildingPos.Remove(cell.x, cell.y);
    if (layer) layer->SetTile(cell, nullptr);
  }
}

// Expects the origin, since the footprint is counted from `pos`. It clears the event list and the
// object; the packed numbers and holder tiles are RemoveBuilding's part.
void World::HideBuilding(Vec3i pos) {
  const Handle<BuildingEvent> building = GetBuildingEvent(pos);
  if (!building) return;
  if (BuildingUnLockTagLogic::IsShow() && BuildingUnLockTagLogic::GetBuildingSid() == building->Sid)
    BuildingUnLockTagLogic::CloseAll();
  // Held here because the footprint and the fence test further down both need it, the latter after
  // Dispose has run.
  const Ref<BuildingModel> model = building->model;
  if (const Ref<Ground_tile> row = model ? RowOf(model->cid) : nullptr) {
    for (const Vec3i cell : WorldUtil::Footprint(pos, WorldUtil::Extent(*row, model->isTurn)))
      _buildingEventList.Remove(cell.x, cell.y);
  }
  // Repeated outside the loop for a building without a model or row: its footprint is unknown
  // then, but at least the origin's entry goes.
  _buildingEventList.Remove(pos.x, pos.y);
  _buildings.Remove(pos.x, pos.y);
  building->Dispose();

  const bool fence = model && TileCfg::Instance().IsFence(model->cid);
  // Captures by value, because the tweens can keep this and run it after HideBuilding has
  // returned. For the same reason it first checks that the building still exists.
  auto destroy = [building, fence] {
    if (!building) return;
    // The node is fetched before the event component is destroyed, as the component is the way to
    // reach it.
    const Handle<Node> object = building->GetNode();
    building->DestroyNow();
    if (fence) {
      object->Destroy();
    } else if (const Handle<Entity> entity = object->Get<Entity>()) {
      Injected<IEntityService>()->HideEntity(entity);
    }
  };
  // When OnDispose answers true, the tweens have taken over the closure and nothing is destroyed
  // here. In the other cases the building is dropped from the tweens and destroyed at once.
  if (const Handle<BuildingTweens> tweens = BuildingTweens::current()) {
    if (BuildingDisposeContext::IsShenlingdao() &&
        BuildingDisposeContext::IsBuilding(building->Cid) &&
        tweens->OnDispose(building, {building, destroy}))
      return;
    tweens->RemoveBuilding(building);
  }
  destroy();
}

void World::OnRecoveryBuilding(Vec3i position, bool isChange) {
  if (!HasBuilding(position)) return;
  // Any cell of the building will do: the packed number leads to the origin, from which the whole
  // footprint is taken off.
  const int packed = _buildingPos.Get(position.x, position.y);
  const Vec3i origin = WorldUtil::Int2Pos(packed);
  const Handle<BuildingEvent> building = GetBuildingEvent(origin);
  if (!building || !building->model) return;
  // With `isChange` set, the building is taken off without being reported to TempBuildingData.
  if (!isChange) TempBuildingData::Recovery(building->model);
  TakeOff(origin, packed, building->model);
}

void World::OnRecoveryBuilding(Vec3 pos, bool isChange) {
  OnRecoveryBuilding(WorldUtil::WorldPos2CellPos(pos), isChange);
}

void World::OnRecoveryBuilding(const Cells& cellPoss, bool isChange) {
  std::vector<Ref<BuildingModel>> models;
  for (const Vec3i cell : cellPoss) {
    // Two cells of one building list its model once: TakeOff clears the numbers of the whole
    // footprint, so the second cell no longer has a building.
    if (!HasBuilding(cell)) continue;
    const int packed = _buildingPos.Get(cell.x, cell.y);
    const Vec3i origin = WorldUtil::Int2Pos(packed);
    const Handle<BuildingEvent> building = GetBuildingEvent(origin);
    if (!building || !building->model) continue;
    models.push_back(building->model);
    TakeOff(origin, packed, building->model);
  }
  // The models are reported together in one call, after all the buildings are off the grid. The
  // list holds references, so the models outlive their buildings.
  if (!isChange) TempBuildingData::RecoveryAll(models);
}

void World::TakeOff(Vec3i origin, int packed, const Ref<BuildingModel>& model) {
  // The row gives the size of the footprint. Without one this throws before any cell is cleared.
  const Ref<Ground_tile> row = RowOf(model->cid);
  if (!row)
    throw std::runtime_error(Format("Recover building '{0}' is not groundData", model->cid));
  RemoveBuilding(origin, row->Row, row->Col, model->isTurn, packed);
  HideBuilding(origin);
}

void World::ClearBuilding() {
  // The origins are copied first because HideBuilding removes entries from _buildings, which must
  // not happen while it is being walked.
  std::vector<Vec2i> origins;
  for (const auto& [cell, object] : _buildings) origins.push_back(cell);
  for (const Vec2i origin : origins) HideBuilding({origin.x, origin.y, 0});
}

void World::ClearRectBuilding(Rect rect) {
  const int left = static_cast<int>(rect.x);
  const int bottom = static_cast<int>(rect.y);
  // The far edge is left out: x 2 with width 3 clears columns 2, 3 and 4. A building that only
  // partly lies in the rectangle is still taken off whole.
  for (int x = left; x < rect.x + rect.width; ++x) {
    for (int y = bottom; y < rect.y + rect.height; ++y) OnRecoveryBuilding(Vec3i(x, y, 0), true);
  }
}

void World::ClearRectBuilding(const Cells& v3List) {
  for (const Vec3i cell : v3List) OnRecoveryBuilding(cell, true);
}

// The packed number only tells whether the cell is taken; the id itself comes from the holder tile
// on the building layer. Empty and negative cells give -1.
int World::GetBuildingId(Vec3i pos) {
  if (pos.x < 0 || pos.y < 0 || _buildingPos.Get(pos.x, pos.y) <= 0) return -1;
  return GetTileId(Layer::Building, pos);
}

Vec3i World::GetBuildingRealPos(Vec3i pos) const {
  const int packed = _buildingPos.Get(pos.x, pos.y);
  // An empty cell gives (0, 0, 0), which a caller cannot tell from a building whose origin is
  // there.
  return packed > 0 ? WorldUtil::Int2Pos(packed) : Vec3i(0);
}

Vec3i World::GetBuildingRealPos(Vec3 pos) const {
  return GetBuildingRealPos(WorldUtil::WorldPos2CellPos(pos));
}

// Gives the world position of the building's origin cell, or that of cell (0, 0) when no building
// is at `pos`.
Vec3 World::BuildingTargetPos2CenterPos(Vec3 pos) const {
  return WorldUtil::CellPos2WorldPos(GetBuildingRealPos(pos));
}

bool World::BuildingIsTurn(Vec3i pos) const {
  // The zero cell stands for no building here, matching what GetBuildingRealPos gives for an empty
  // cell.
  if (pos == Vec3i(0) || pos.x < 0 || pos.y < 0) return false;
  const int packed = _buildingPos.Get(pos.x, pos.y);
  return packed > 0 && WorldUtil::Int2TurnFlag(packed);
}

bool World::HasBuilding(Vec3i cellPos) const {
  // The bounds are tested first, so cells outside the map answer false without a lookup.
  return cellPos.x >= 0 && cellPos.x < Width && cellPos.y >= 0 && cellPos.y < Height &&
         _buildingPos.Get(cellPos.x, cellPos.y) > 0;
}

bool World::HasBuilding(Vec3 pos) const {
  return HasBuilding(WorldUtil::WorldPos2CellPos({pos.x, pos.y, 0}));
}

Handle<BuildingEvent> World::GetBuildingEvent(Vec3i cellPos) const {
  if (cellPos.x < 0 || cellPos.y < 0 || cellPos.x > Width || cellPos.y > Height) return nullptr;
  return _buildingEventList.Get(cellPos.x, cellPos.y);
}

Handle<Node> World::GetBuildingGameObject(Vec3i realPos) const {
  if (realPos.x < 0 || realPos.y < 0) return nullptr;
  const Handle<BuildingEvent> building = _buildingEventList.Get(realPos.x, realPos.y);
  return building ? building->GetNode() : Handle<Node>();
}

Handle<Node> World::GetBuildingGameObject(int cid) const {
  // Buildings still being placed are included, and the first cell in the list decides which object
  // is returned.
  const Cells cells = BuildingDataModule()->GetAllCellPosByCid(cid, true);
  return cells.empty() ? Handle<Node>() : GetBuildingGameObject(cells.front());
}

Vec3i World::GetCellPosByBuildingId(const std::string& sid) const {
  const Ref<BuildingData> record = BuildingDataModule()->GetBuilding(sid);
  return record ? Origin(*record) : Vec3i(0);
}

// Real buildings before those still being placed, and of those the ones whose unlocking the player
// can pay, nearest to the camera first.
Vec3i World::GetCellPosByBuildingId(int cid) const {
  std::vector<Ref<BuildingData>> unlocked;
  std::vector<Ref<BuildingData>> simulated;
  for (const Ref<BuildingData>& record : BuildingDataModule()->GetBuildingsByCid(cid, true))
    (BuildingDataModule()->IsSimulationBuilding(record->sid) ? simulated : unlocked)
        .push_back(record);
  // Buildings still being placed are used only when there is no real one, and they skip the vigor
  // test.
  if (unlocked.empty()) {
    unlocked = simulated;
  } else {
    const int vigor = Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Vi);
    std::vector<Ref<BuildingData>> affordable;
    for (const Ref<BuildingData>& record : unlocked) {
      const std::optional<int> price = VigorToUnlock(*record);
      // With 50 vigor and prices of 30, 80 and none, only the building at 30 stays. If no building
      // passes, the whole list is kept, so the search still finds one.
      if (price && *price <= vigor) affordable.push_back(record);
    }
    if (!affordable.empty()) unlocked = affordable;
  }
  // The sort is stable, so buildings equally far from the camera keep the order in which the data
  // module gave them.
  std::ranges::stable_sort(unlocked, [this](const auto& left, const auto& right) {
    return SortBuilding(*left, *right);
  });
  for (const Ref<BuildingData>& record : unlocked) {
    // A record at (0, 0) is taken as having no place on the map, and the next nearest is tried.
    if (Origin(*record) != Vec3i(0)) return Origin(*record);
  }
  return Vec3i(0);
}

bool World::SortBuilding(const BuildingData& left, const BuildingData& right) const {
  const Handle<CameraController> camera = CameraController::Instance();
  // Without a camera, distances are measured from cell (0, 0).
  const Vec3i c = camera ? WorldUtil::WorldPos2CellPos(camera->GetNode()->Position()) : Vec3i(0);
  auto distance = [c](const BuildingData& record) {
    const int dx = record.x - c.x;
    const int dy = record.y - c.y;
    // With the camera's cell at (10, 10, 0), a building at (13, 14) is 5 away and comes before one
    // at (10, 16), which is 6 away. The z term is the same for both sides, so it does not change
    // the order.
    return std::sqrt(static_cast<float>(dx * dx + dy * dy + c.z * c.z));
  };
  return distance(left) < distance(right);
}

World::Cells World::GetAllCellPosByBuildingId(int cid, bool isContainSimulation) const {
  return BuildingDataModule()->GetAllCellPosByCid(cid, isContainSimulation);
}

std::vector<std::string> World::GetAllBuildingSidByBuildingCiD(int cid,
                                                               bool isContainSimulation) const {
  return BuildingDataModule()->GetSidsByCid(cid, isContainSimulation);
}

void World::RefreshElfCellPos(int sid, Vec3i newCellPos, Vec3i lastCellPos) {
  // The old cell is cleared before the new one is set; the other way round, an elf whose two cells
  // are equal would lose its entry.
  _cacheElfCellPos.Remove(lastCellPos.x, lastCellPos.y);
  _cacheElfCellPos.Set(newCellPos.x, newCellPos.y, sid);
}

}  // namespace thornvale
