// The grids and layers of the map, its caches of tile assets, and the life cycle of the map and
// of its controller.
#include <algorithm>

#include "buildings/building_manager.h"
#include "characters/building_elf.h"
#include "characters/farm_elf_controller.h"
#include "characters/planting/farm_plant_elf_manager.h"
#include "core/constants/c_const.h"
#include "core/constants/c_path.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/log.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "engine/base/parse.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "orders/beach_market_data_module.h"
#include "sdk/sdk_service_impl.h"
#include "services/resources/resources_service.h"
#include "tables/Ground.h"
#include "world/beach/beach_controller.h"
#include "world/beach/fish_group_controller.h"
#include "world/input/c_world_controller.h"
#include "world/map/border_lines.h"
#include "world/map/default_general_road.h"
#include "world/objects/fence_contrller.h"
#include "world/scenery/world_effect_manager.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_controller.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Layer = World::Layer;

// The name does three jobs: it names the layer's node, IsWide reads it to choose the grid, and a
// wide layer also uses it as its sorting layer. Renaming an entry can therefore move a layer to
// the other grid.
struct LayerName {
  Layer type;
  const char* name;
};

// In the order of their values, which are also their sorting orders.
constexpr std::array<LayerName, 14> kLayers = {{{Layer::GroundSand, "GroundSand"},
                                                {Layer::GroundStone, "GroundStone"},
                                                {Layer::GroundSnow, "GroundSnow"},
                                                {Layer::GroundGrass, "GroundGrass"},
                                                {Layer::Auto, "Auto"},
                                                {Layer::BigRegionMask, "BigRegionMask"},
                                                {Layer::Water, "Water"},
                                                {Layer::Road, "Road"},
                                                {Layer::Road22, "Road22"},
                                                {Layer::SimGrid, "SimGrid"},
                                                {Layer::Building, "Building"},
                                                {Layer::Locked, "Locked"},
                                                {Layer::Collider, "Collider"},
                                                {Layer::LockPanelBorder, "LockPanelBorder"}}};
// The layers of the narrow grid share this sorting layer, so only their sorting orders decide
// which one covers another.
constexpr char kGroundSortingLayer[] = "UI";
// InitGrid and InitGrid_Attach look for nodes with these two names to learn whether the grids are
// already built.
constexpr char kRootName[] = "TilemapRoot";
constexpr char kWideRootName[] = "TilemapRootWide";
// Every layer lies this far back, the larger of the map's two counts of cells.
constexpr float kLayerDepth = std::max(CConst::Tile_CountX, CConst::Tile_CountZ);

// The tile records are drawn this many to a frame, while the loading bar goes from 0.95 to 0.98.
constexpr int kTilesPerFrame = 70;
constexpr float kTileProgressStart = 0.95f;
constexpr float kTileProgressSpan = 0.03f;
// Records further out than this are not drawn.
constexpr int kTileReach = 999;

// Empty until WorldController::Initialize fills it, so whatever reads it before Create gets a null
// handle.
RunLocal<Handle<WorldController>> s_instance;

// The layers of the wide grid are named so.
bool IsWide(const LayerName& layer) {
  // Road22 is the one name in the table that matches.
  return std::string_view(layer.name).find("22") != std::string_view::npos;
}

// The value of a layer is also its height in the drawing. RemoveUpperGround compares the same
// values, so moving a layer in the enum changes both what covers it and what ground drawn below it
// takes away.
int Order(Layer type) { return static_cast<int>(type); }

}  // namespace

// Null until a controller exists, so callers have to test the result.
Handle<World> World::Current() {
  const Handle<WorldController> controller = WorldController::Instance();
  return controller ? controller->WorldMap : nullptr;
}

World::World() = default;
World::~World() = default;

// Runs once when the controller is made and again for ClearCache. The second run makes a new road
// object and empties the tile caches, but InitGrid finds its root and returns, so the layers and
// the tiles on them stay.
void World::Initialize() {
  _generalRoad = MakeRef<DefaultGeneralRoad>();
  _generalRoad->SetWorld(Handle<World>(this));
  _allTileCache.clear();
  _allTileInfos.clear();
  _allTileCellPos.clear();
  _fenceParent = Node::Create("[Fence Parent {World}]");
  _fenceParent->KeepAcrossScenes();
  InitGrid();
}

void World::InitGrid() {
  // The layers are left alone when the root exists, so handles to them that were handed out
  // earlier stay good.
  if (GetNode()->Find(kRootName)) return;
  _dicTileMap.clear();
  _rootMap = CreateGrid(kRootName, {1, 0.5f});
  // The wide layers are passed over here because they need the other grid as their parent.
  for (const LayerName& layer : kLayers) {
    if (IsWide(layer)) continue;
    _dicTileMap[layer.type] =
        CreateTilemapLayer(layer.name, _rootMap->GetNode(), kGroundSortingLayer, Order(layer.type));
  }
  // Has to follow the clearing of _dicTileMap above, since the wide layers are added to the same
  // map.
  InitGrid_Attach();
}

void World::InitGrid_Attach() {
  if (GetNode()->Find(kWideRootName)) return;
  // A cell here is twice as wide and twice as high as the 1 by 0.5 cell of the narrow grid, so one
  // cell number means different places on the two grids and has to be converted between them.
  _rootMapWide = CreateGrid(kWideRootName, {2, 1});
  for (const LayerName& layer : kLayers) {
    if (!IsWide(layer)) continue;
    _dicTileMap[layer.type] =
        CreateTilemapLayer(layer.name, _rootMapWide->GetNode(), layer.name, Order(layer.type));
  }
}

// The new node hangs below the world's own node, which is where the searches for the two roots
// look.
Handle<IsoGrid> World::CreateGrid(std::string name, Vec2 cellSize) {
  const Handle<IsoGrid> grid = Node::Create(std::move(name), GetNode())->Add<IsoGrid>();
  grid->cellSize = cellSize;
  return grid;
}

Handle<TileMap> World::CreateTilemapLayer(std::string name, Handle<Node> parent,
                                          std::string sortingLayerName, int sortOrderInLayer) {
  const Handle<Node> node = Node::Create(std::move(name), parent);
  node->SetPosition({0, 0, kLayerDepth});
  const Handle<TileMap> layer = node->Add<TileMap>();
  layer->tileAnchor = {0, 0};
  layer->sortingLayer = std::move(sortingLayerName);
  layer->sortingOrder = sortOrderInLayer;
  return layer;
}

// Uses find and not the index operator, because indexing would add a null entry for a layer that
// was not built, and RemoveUpperGround calls every entry of the map without testing it. Callers
// here test for null before they use the layer.
Handle<TileMap> World::GetTileMap(Layer type) const {
  const auto layer = _dicTileMap.find(type);
  return layer == _dicTileMap.end() ? nullptr : layer->second;
}

void World::ClearLayer(Layer type) {
  if (const Handle<TileMap> layer = GetTileMap(type)) layer->Clear();
}

// Only the node is switched on or off. The mask's tiles are not touched, as they are also the data
// that the lock tests read.
void World::SetLockGridDisplay(bool flag) {
  if (const Handle<TileMap> layer = GetTileMap(Layer::Locked)) layer->GetNode()->SetActive(flag);
}

Handle<TileMap> World::GetLockPanelNode() const { return GetTileMap(Layer::LockPanelBorder); }

void World::SetBorderLineTile(Vec3i cell, Ref<TileAsset> tile) {
  if (const Handle<TileMap> layer = GetLockPanelNode()) layer->SetTile(cell, std::move(tile));
}

void World::ClearBorderLine() { ClearLayer(Layer::LockPanelBorder); }

// Callers asking for the same path share one asset, so a change to it, such as the name that
// LoadTile writes, shows wherever that asset is in use.
Ref<TileAsset> World::GetTileBaseWithPath(const std::string& path) {
  if (const auto cached = _allTileCache.find(path); cached != _allTileCache.end()) {
    return cached->second;
  }
  const Ref<TileAsset> tile = Injected<IResourcesService>()->TryLoadAsset<TileAsset>(path);
  // A failed load is not remembered, so the next request for the path tries again.
  if (tile) _allTileCache[path] = tile;
  return tile;
}

// The id comes from the table when SetTileInfo or an earlier call put it there, and otherwise from
// the tile's name: a tile named "204" gives 204. A null tile or a name that is no number gives 0,
// and that 0 is not stored.
int World::GetTileInfo(const Ref<TileAsset>& tile) {
  if (!tile) return 0;
  if (const auto known = _allTileInfos.find(tile.get()); known != _allTileInfos.end()) {
    return known->second.id;
  }
  const std::optional<int> id = TryParseInt(tile->name);
  if (id) _allTileInfos[tile.get()] = {tile, *id};
  return id.value_or(0);
}

void World::SetTileInfo(const Ref<TileAsset>& tile, int id) {
  // A second id for the same tile replaces the first, so the table holds the id of the tile's
  // latest registration.
  if (tile) _allTileInfos[tile.get()] = {tile, id};
}

// Two kinds of nothing are kept apart: -1 means that the layer is missing or the cell is empty,
// while 0 means that a tile is there but has no known id.
int World::GetTileId(Layer type, Vec3i cell) {
  const Handle<TileMap> layer = GetTileMap(type);
  const Ref<TileAsset> tile = layer ? layer->GetTile(cell) : nullptr;
  return tile ? GetTileInfo(tile) : -1;
}

int World::GetTileId(Layer type, Vec3 position) {
  // The narrow grid does the conversion, so the cell suits the layers of that grid. It also means
  // that InitGrid must have run.
  return GetTileId(type, _rootMap->WorldToCell(position));
}

// Makes a new tile on every call and keeps it out of the path cache. Its id is both in its name
// and in the table, so GetTileInfo and the tests that compare names agree on it.
Ref<TileAsset> World::CreateHolderTile(int groundCfgId) {
  const Ref<TileAsset> tile = MakeRef<TileAsset>();
  tile->name = std::to_string(groundCfgId);
  SetTileInfo(tile, groundCfgId);
  return tile;
}

void World::AddSimGrid(Vec3i cell) {
  const Handle<TileMap> layer = GetTileMap(Layer::SimGrid);
  if (!layer) return;
  // The tile is loaded at the first use and then kept. If the asset is missing or is not a rule
  // tile, simTile stays null, nothing is drawn and the next call tries again.
  if (!simTile) simTile = RefCast<RuleTile>(GetTileBaseWithPath(CPath::SimTilePath));
  if (simTile) layer->SetTile(cell, simTile);
}

void World::RmSimGrid(const Cells& cells) {
  const Handle<TileMap> layer = GetTileMap(Layer::SimGrid);
  if (!layer) return;
  for (const Vec3i cell : cells) layer->SetTile(cell, nullptr);
}

void World::ClearSimGrid() { ClearLayer(Layer::SimGrid); }

// Rule tiles put their objects on the cells themselves; those copies sort with the layer.
void World::TrySetTile2TileMapSortingOrder(Handle<TileMap> layer, Ref<TileAsset> tile,
                                           std::string sortingLayerName) {
  // The cast gives null for a plain tile, which has no objects to sort and is left as it is.
  const Ref<RuleTile> rules = RefCast<RuleTile>(tile);
  if (!layer || !rules) return;
  for (const RuleTile::Rule& rule : rules->rules) {
    if (!rule.object) continue;
    // Inactive renderers are included, or one that is switched on later would still have its old
    // order.
    for (const auto& renderer : rule.object->GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
      renderer->sortingOrder = layer->sortingOrder;
      // With an empty name only the order changes and the renderer keeps its sorting layer.
      if (!sortingLayerName.empty()) renderer->sortingLayer = sortingLayerName;
    }
  }
}

// The old island is taken down before the new one is built: ResetCellMaps empties the ground and
// the cell maps, then locks, buildings and tiles follow. Drawing tiles earlier would lose them to
// that reset. The pauses spread the work over several frames, so other code runs while the map is
// half built.
Task<> World::RefreshWorld() {
  SetLockGridDisplay(false);
  co_await NextFrame();
  ClearBuilding();
  co_await NextFrame();
  ClearRoad();
  co_await NextFrame();
  ClearLayer(Layer::Auto);
  co_await NextFrame();
  ClearLayer(Layer::BigRegionMask);
  co_await NextFrame();
  ResetCellMaps();
  co_await WorldLockController::Instance().RefreshLockGrid();
  SDKServiceImpl::TrackInBeforeServerInitialize("27");
  co_await NextFrame();
  co_await InternalRefreshBuilding();
  SDKServiceImpl::TrackInBeforeServerInitialize("28");
  SDKServiceImpl::TrackInBeforeServerInitialize("29");
  co_await NextFrame();
  co_await InternalRefreshTileData();
  SDKServiceImpl::TrackInBeforeServerInitialize("30");
  // Ground drawn through RefreshGroundByMobile also marks its cell on this layer, so the marks are
  // wiped only after the last tile is in place.
  ClearSimGrid();
}

// The earlier island's roads, buildings and characters are forgotten, and its ground and the cells
// its buildings covered are cleared so that no tile of it stays under the new one.
void World::ResetCellMaps() {
  // While this is set, IsOpenGround does not ask the lock mask. The CC_FREE_MAP_BUILDING event
  // changes it later.
  _freeMapFlag = true;
  _tileList = MultiDictionary<int>(0);
  _buildingPos = MultiDictionary<int>(-1);
  _buildingEventList = {};
  // The value for a cell without a character has to be below 1, because CheckPosWalk takes
  // anything from 1 up as the sid of whoever stands there.
  _cacheElfCellPos = MultiDictionary<int>(0);
  _buildings = {};
  // Auto and BigRegionMask are not in the list because RefreshWorld has cleared them by now.
  for (const Layer type : {Layer::GroundSand, Layer::GroundStone, Layer::GroundSnow,
                           Layer::GroundGrass, Layer::Water, Layer::Building}) {
    ClearLayer(type);
  }
  // Until this is set, the walk tests refuse every cell. CheckPosWalk goes on refusing for now, as
  // it also wants dry land and the ground has just been cleared.
  _loaded = true;
}

Task<> World::InternalRefreshTileData() {
  const ITileDataModule::Records& records = Injected<ITileDataModule>()->GetAllDates();
  // The records may change while this waits for frames, so it walks a copy.
  std::vector<Ref<TileData>> all;
  for (const auto& [key, record] : records) all.push_back(record);
  int drawn = 0;
  for (const Ref<TileData>& record : all) {
    // The limit itself still counts as near: 999 is drawn and 1000 is not. Skipped records do not
    // add to the count, so they use up no part of a frame.
    if (std::abs(record->x) > kTileReach || std::abs(record->y) > kTileReach) continue;
    RefreshTileMap(*record);
    if (++drawn % kTilesPerFrame != 0) continue;
    co_await NextFrame();
    // With 200 records the method pauses after 70 and after 140, and the bar shows 0.95 + 0.03 *
    // 0.35 = 0.9605 and then 0.971. The last 60 fill no batch and send nothing;
    // WorldController::RefreshWorld sends the full bar afterwards.
    const float share = static_cast<float>(drawn) / static_cast<float>(all.size());
    LoaderBarUI::SendDownloadParam(kTileProgressStart + kTileProgressSpan * share, "Loading_Tile",
                                   1);
  }
}

// WorldController::Ready calls this for the player's own island only, so a visit to another island
// does not bind the editing events.
void World::Ready() {
  BindAllEvent();
  TempBuildingData::Ready();
  BorderLine::Init();
  BorderLine2::Init();
}

// An event that handleEvent is to act on must be in this list too, or it does not arrive there.
void World::BindAllEvent() {
  for (const LocalMessageType id :
       {LocalMessageType::OnTapWorldTile, LocalMessageType::OnTileChangeBaseTileWhenEdit,
        LocalMessageType::OnTileRemoveBaseTileWhenEdit, LocalMessageType::OnTouchMoveWhenEdit,
        LocalMessageType::OnSaveMap, LocalMessageType::OnLoadMap,
        LocalMessageType::OnCropPlantEvent, LocalMessageType::OnCropReapEvent,
        LocalMessageType::CC_FREE_MAP_BUILDING, LocalMessageType::OnUpRoad}) {
    BindEvent(id);
  }
}

// The ground stays drawn, and the next RefreshWorld clears it.
void World::Dispose() { ClearSimGrid(); }

void World::handleEvent(const EventObject& event) {
  // Events that come during a switch of instance are dropped, not kept for later.
  if (Injected<IInstanceDataModule>()->IsSwitching) return;
  switch (event.Type()) {
    case LocalMessageType::OnTapWorldTile:
    case LocalMessageType::OnTouchMoveWhenEdit:
      // Taps and drags paint with the id that PickTile stored last. After a removal event that id
      // is -1, which SetTileByCellPos accepts only for taking roads away.
      return SetTileByWorldPos(event.Data<Vec3>(), _currentRangeCid, false);
    case LocalMessageType::OnTileChangeBaseTileWhenEdit:
      return PickTile(event.Data<TileRow>());
    case LocalMessageType::OnTileRemoveBaseTileWhenEdit:
      _currentRangeCid = -1;
      return _generalRoad->Clear();
    case LocalMessageType::OnUpRoad:
      // Closes the drag that PickTile opened for a road, before the road object handles the
      // release.
      EventSystem::Instance().Dispatch(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
      return _generalRoad->RoadMouseUp();
    case LocalMessageType::OnCropPlantEvent:
      return OnCropPlantEvent(event.m_eventData);
    case LocalMessageType::OnCropReapEvent:
      return OnCropReapEvent(event.Data<Vec3>());
    case LocalMessageType::CC_FREE_MAP_BUILDING:
      _freeMapFlag = event.Data<bool>();
      return;
    default:
      return;
  }
}

void World::PickTile(TileRow row) {
  _currentRangeCid = row->ID;
  _generalRoad->Ready();
  // Only a road row opens a drag, as roads are drawn by moving over the cells.
  if (row->tp == CConst::GroundType::Road) {
    EventSystem::Instance().Dispatch(LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit);
  }
}

Handle<WorldController> WorldController::Instance() { return *s_instance; }

// The world is later added to this same node, so keeping the node across scenes keeps the map and
// its layers as well.
Handle<WorldController> WorldController::Create() {
  const Handle<Node> node = Node::Create("[World Controller]");
  node->KeepAcrossScenes();
  const Handle<WorldController> controller = node->Add<WorldController>();
  controller->Initialize();
  return controller;
}

void WorldController::Initialize() {
  *s_instance = Handle<WorldController>(this);
  WorldMap = GetNode()->GetOrAdd<World>();
  _worldC = WorldMap->GetNode()->GetOrAdd<CWorldController>();
  // Comes last because s_instance and WorldMap are set by then, so World::Current already gives
  // this map to code that runs during its set-up.
  WorldMap->Initialize();
}

void WorldController::ClearCache() { WorldMap->Initialize(); }

Task<> WorldController::RefreshWorld(bool isOtherUserFarm) {
  // Set before the refresh starts, so the flag already fits the new island while that is being
  // drawn.
  WorldMap->showsAnotherPlayersIsland = isOtherUserFarm;
  co_await WorldMap->RefreshWorld();
  LoaderBarUI::SendDownloadParam(1, "Loading_end", 0);
  co_await Ready(isOtherUserFarm);
}

// The map's companions start one frame apart.
Task<> WorldController::Ready(bool isOtherUserFarm) {
  SpeakBehaviour::SetIslandShown(true);
  FenceContrller::Instance().RefeshAll();
  // Another player's island gets its fences and the speech state, but no editing, no companions
  // and no touch input.
  if (isOtherUserFarm) co_return;
  WorldMap->Ready();
  co_await NextFrame();
  BuildingManager::Instance().Init();
  co_await NextFrame();
  FarmElfController::Instance().Init();
  co_await NextFrame();
  WorldEffectManager::Instance().Init();
  co_await NextFrame();
  BeachController::Instance().Init();
  co_await NextFrame();
  FishGroupController::Instance().Initialize();
  co_await NextFrame();
  WorldLockController::Instance().Init();
  co_await NextFrame();
  Injected<BeachMarketDataModule>()->Init();
  co_await NextFrame();
  ElvesController::Instance().Init();
  co_await NextFrame();
  EditModeManager::Instance().SetMode(CConst::EditMode::Normal);
  // Touch input and the building events are bound after the companions have started, so none of
  // them reaches a companion that is not yet set up.
  BindAllEvent();
  co_await FarmElfController::Instance().CreateCharacter();
}

void WorldController::OnDispose() {
  SpeakBehaviour::SetIslandShown(false);
  FarmElfController::Instance().Dispose();
  BuildingManager::Instance().Dispose();
  FishGroupController::Instance().Dispose();
  ElvesController::Instance().Dispose();
  FarmPlantElfManager::Instance().OnSceneUnLoaded();
  UnAllBindEvent();
  // Undoes the registration that BindAllEvent makes along with its events.
  UnRegisterTouchEvent();
  WorldMap->Dispose();
  BeachController::Instance().Dispose();
}

void WorldController::BindAllEvent() {
  BindEvent(LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit);
  BindEvent(LocalMessageType::OnEndDragBuildingWhenOneBuildingEdit);
  BindEvent(LocalMessageType::OnRecoveryAllBuilding);
  RegisterTouchEvent();
}

void WorldController::handleEvent(const EventObject& event) {
  if (Injected<IInstanceDataModule>()->IsSwitching) return;
  if (event.Type() == LocalMessageType::OnRecoveryAllBuilding) {
    WorldMap->RecoverUnLockBuildingByBuildingType(event.Data<int>());
  }
}

}  // namespace thornvale
