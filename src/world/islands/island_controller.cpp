/*
 * Runs the round trip between the home farm and a task island drawn in the same world, and keeps
 * the list of players visited. A trip locks input, stops any trip under way and starts a coroutine
 * that spreads the loading over several frames while it moves the progress bar. cfgData names the
 * current island, islandMode says where the player is, and isReady tells whether the island's
 * buildings are placed. Records must reach the building module before tiles are built from them,
 * and tiles must be cleared before those records go, since they mark the area to clear.
 */
#include "world/islands/island_controller.h"

#include <algorithm>

#include "battle/boss_battle_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "config/island_cfg.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "edit/edit_mode_manager.h"
#include "engine/assets/setting.h"
#include "engine/base/parse.h"
#include "engine/base/task.h"
#include "engine/render/camera.h"
#include "launch/loader_bar_ui.h"
#include "orders/airport/airport_event.h"
#include "orders/airport/views/airport_task_view.h"
#include "player/utility.h"
#include "protos/map_records.h"
#include "services/input/gesture_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "tables/Island.h"
#include "tables/Map.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/islands/island_const.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kTaskView[] = "AirportTaskView";
constexpr char kMainTaskView[] = "MainTaskView";
constexpr char kFeaturesView[] = "FeaturesView";
constexpr char kHomeMusic[] = "101";
constexpr float kLoadingHideSeconds = 2;
constexpr float kAirportGlideSeconds = 0.3f;
constexpr float kAirportGlideOnAVisit = 1.5f;
constexpr int kAirportCid = static_cast<int>(CConst::BuildingIds::AIRPORT);
constexpr int kProgressSteps = 100;
// A building of an island map stands as scenery: the server keeps no record of it.
constexpr int kScenery = BuildingData::kSimulationState;

IGestureService& Gestures() { return *Injected<IGestureService>(); }
Ref<IBuildingDataModule> Buildings() { return Injected<IBuildingDataModule>(); }
Vec3 IslandOrigin() { return IslandConst::IsLandPosition; }

// Reads "x,y,z" leniently: a part that is no number counts as 0, and missing parts are filled with
// 0, so "1.5,abc" gives {1.5, 0, 0}.
Vec3 ParseOffset(const std::string& text) {
  std::vector<float> values;
  for (const std::string& part : Split(text, ','))
    values.push_back(TryParseFloat(part).value_or(0));
  // Guarantees three elements for the indexing below, however many parts the text had.
  values.resize(3);
  return {values[0], values[1], values[2]};
}

// Hears the balloon's flying flag for the controller, which lives outside the scene.
struct FlightListener : RefCounted, EventObserver {
  void handleEvent(const EventObject&) override {}
};

void Broadcast(LocalMessageType id, const Payload& data = {}) {
  EventSystem::Instance().Dispatch(id, data);
}

// The buildings of an island's map, as records of the building module placed from its origin.
std::vector<Ref<protos::Building>> IslandMapBuildings(const Island_Data& island) {
  const Vec3i origin = WorldUtil::WorldPos2CellPos(IslandOrigin());
  std::vector<Ref<protos::Building>> buildings;
  for (const auto& thing : Map_Thing::All()) {
    if (thing->InstanceId != island.MapId) continue;
    auto building = MakeRef<protos::Building>();
    // Adding the row's id to the base keeps these sids in a range of their own, which
    // CameraMoveToIsland tests for. Row 57 becomes "2000000057". The sum is an int, so ids up to
    // 147483647 fit.
    building->sid = std::to_string(IslandConst::IsLandBuildingSid_Min + thing->id);
    building->cid = thing->Cid;
    // Map rows hold cells relative to the island, so the origin's cell is added to reach the
    // world's grid.
    building->x = origin.x + thing->x;
    building->y = origin.y + thing->y;
    building->level = 1;
    building->budilgingState = kScenery;
    buildings.push_back(std::move(building));
  }
  return buildings;
}

// The steps of the trip out. Each NextFrame hands a frame back to the engine between the heavy
// steps. GotoIsland has set cfgData before this starts, and the steps that need it do nothing when
// it is null.
Task<> GoToIslandSteps() {
  IslandController& islands = IslandController::Instance();
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel();
  co_await NextFrame();
  islands.UpdateProgress(0, kProgressSteps);
  islands.SaveCameraPar();
  islands.HideView();
  co_await NextFrame();
  islands.GenerateIsland();
  islands.UpdateProgress(10, kProgressSteps);
  co_await NextFrame();
  islands.islandMode = IslandMode::InIsland;
  islands.ReportIslandFinished();
  islands.LoadIslandBuildings();
  // Builds tiles from the records that LoadIslandBuildings has just handed over; the other way
  // round it would not find them.
  islands.GenerateBuildingInIsLand();
  islands.UpdateProgress(80, kProgressSteps);
  co_await NextFrame();
  islands.SetIslandCamaraPar();
  islands.UpdateProgress(kProgressSteps, kProgressSteps);
  co_await NextFrame();
  // Only starts a timer and returns at once, so the rest of the trip runs on while the loading bar
  // is still there.
  islands.HideLoading();
  islands.SetEditMode();
  Broadcast(LocalMessageType::ClearAllWork);
  islands.CameraMoveToIsland();
  Broadcast(LocalMessageType::CC_ON_GOTO_ISLAND);
  if (islands.cfgData && !islands.cfgData->BGM.empty()) PlayBgm(islands.cfgData->BGM);
  islands.OpenTaskView(false);
  // The island opens on its special building, which also ends the trip's lock.
  if (Game::UI()->IsOpened(kTaskView)) {
    Broadcast(LocalMessageType::CC_ARIPORT_CAMERAMOVETOSPECIAL);
  } else {
    islands.ReleaseTripLock();
  }
}

// The steps of the trip home. The island is reported first, while cfgData still names it, and the
// lock is held until the farm's views and camera are back and the island is gone.
Task<> GoToFarmSteps() {
  IslandController& islands = IslandController::Instance();
  islands.ReportIslandFinished();
  co_await NextFrame();
  GameApp::Resolve<IBossBattleDataModule>()->ClearTempData();
  islands.UpdateProgress(0, kProgressSteps);
  co_await NextFrame();
  Game::UI()->CloseView(kTaskView);
  islands.ShowView();
  islands.SetFarmCamaraPar();
  islands.LoadCameraPar();
  islands.RemoveIsLand();
  islands.UpdateProgress(60, kProgressSteps);
  co_await NextFrame();
  // Measures the area to clear from the island's records, so it has to come before
  // ClearIslandBuildingData drops them.
  islands.RemoveBuildingInIsLand();
  islands.ClearIslandBuildingData();
  islands.islandMode = IslandMode::InFarm;
  islands.UpdateProgress(80, kProgressSteps);
  co_await NextFrame();
  islands.GetNextLandData();
  islands.UpdateProgress(kProgressSteps, kProgressSteps);
  co_await NextFrame();
  islands.HideLoading();
  islands.ReleaseTripLock();
  Broadcast(LocalMessageType::CC_ON_ISLAND_GOHOME);
  PlayBgm(kHomeMusic);
  Game::Sequence()->UseBufferWithGroupType(SequenceLineChunkGroupType::FarmState);
}

}  // namespace

const std::vector<VisitOtherData>& IslandController::VisitDataList() {
  // The list is read from storage at the first request and kept in memory from then on; later
  // changes go through SaveVisitUsersData, which writes both.
  if (!_visitdataList) {
    _visitdataList =
        Game::Storage()->UserLoad<std::vector<VisitOtherData>>(StorageTag::VisitOtherUserData);
  }
  return *_visitdataList;
}

std::optional<VisitOtherData> IslandController::GetVisitUserDataById(int64_t uid) {
  const auto& visited = VisitDataList();
  const auto found = std::ranges::find(visited, uid, &VisitOtherData::uid);
  if (found == visited.end()) return std::nullopt;
  // The caller gets a copy, so changing it alters neither the list nor the storage.
  return *found;
}

void IslandController::SaveVisitUsersData(int64_t uid, bool isfav) {
  // Called for its side effect: it fills _visitdataList, and dereferencing the optional while it
  // is empty would be undefined.
  VisitDataList();
  auto& visited = *_visitdataList;
  const auto found = std::ranges::find(visited, uid, &VisitOtherData::uid);
  if (found == visited.end()) {
    visited.push_back({uid, false});
  } else {
    found->isfavorite = isfav;
  }
  Game::Storage()->UserSave(StorageTag::VisitOtherUserData, visited);
}

void IslandController::BeginVisit(int64_t uid) {
  visitUid = uid;
  // The old entry is looked up before saving so that a repeated visit carries the favourite mark
  // over instead of clearing it.
  const auto known = GetVisitUserDataById(uid);
  SaveVisitUsersData(uid, known && known->isfavorite);
  islandMode = IslandMode::InOtherFarm;
}

void IslandController::Init() {
  // GetLandDataById calls this at each request, so the flag keeps the listener from being
  // registered again.
  if (_init) return;
  _init = true;
  auto listener = MakeRef<FlightListener>();
  EventSystem::Instance().Listen(
      LocalMessageType::CC_ON_GOING_TO_ISLAND,
      {listener.get(), [](const EventObject& event) {
         IslandController::Instance().IsFlying(event.m_eventData.GetOr<bool>());
       }});
  // Holds a reference for the controller's lifetime, as the listener was registered by raw pointer
  // and the local reference ends here.
  _flightListener = std::move(listener);
}

void IslandController::GetNextLandData(Callback<> gosuccess) { GetLandDataById(-1, gosuccess); }

void IslandController::GetLandDataByID(int cid, Callback<> gosuccess) {
  GetLandDataById(cid, gosuccess);
}

// Works within the call: the island is emptied and `gosuccess` runs before this returns. The first
// request also sets up the flight listener.
void IslandController::GetLandDataById(int, Callback<> gosuccess) {
  Init();
  ClearIsland();
  if (gosuccess) gosuccess();
}

void IslandController::ClearIsland() {
  // Tiles first, records second: the records say which cells to clear.
  RemoveBuildingInIsLand();
  ClearIslandBuildingData();
}

int IslandController::GetGuideOnlyIsland() const {
  for (const auto& [id, island] : IslandCfg::Instance().GetAll()) {
    if (island->GuideOnly == 1) return island->ID;
  }
  return 0;
}

void IslandController::ReleaseTripLock() {
  // The flag pairs each unlock with a lock of this class, so a late or repeated call cannot undo a
  // lock that something else holds.
  if (!_tripLocked) return;
  _tripLocked = false;
  Gestures().UnlockScreen(LockType::All);
}

void IslandController::TakeTripLock() {
  // A trip stopped halfway never reaches its own release. Giving back its lock first means that
  // one lock is held at most, and one release is enough to end it.
  ReleaseTripLock();
  Gestures().LockScreen(LockType::All);
  _tripLocked = true;
}

void IslandController::GotoIsland(int islandId) {
  TakeTripLock();
  // Set before the coroutine starts, because its steps find the island through cfgData. An unknown
  // id may leave it null, and then no task view opens and the trip releases the lock itself.
  cfgData = IslandCfg::Instance().Get(islandId);
  // A new trip replaces one still running; two of them interleaving would build and remove the
  // same island.
  _trips.StopAll();
  _trips.Start(GoToIslandSteps());
}

void IslandController::GotoFarm() {
  TakeTripLock();
  Broadcast(LocalMessageType::CC_ARIPORT_TASK_CLEARDATA);
  Broadcast(LocalMessageType::GoToIslandGiftNum);
  _trips.StopAll();
  _trips.Start(GoToFarmSteps());
}

void IslandController::OnBattleEndGotoIsland() {
  // A battle can also end elsewhere; then the island must not be built over the farm.
  if (islandMode != IslandMode::InIsland) return;
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel();
  Broadcast(LocalMessageType::CC_ON_GOTO_ISLAND, false);
  HideView();
  // Rebuilds only the island's scene from the cfgData kept since the trip. Records and building
  // tiles are not loaded again here.
  GenerateIsland();
  SetIslandCamaraPar();
  SetEditMode();
  OpenTaskView(true);
}

void IslandController::ReportIslandFinished() const {
  if (!cfgData) return;
  GameApp::Resolve<IMainTaskModule>()->Trigger(TaskType::IslandFinished, {cfgData->ID});
}

void IslandController::OpenTaskView(bool canHandleTask) {
  if (!cfgData) return;
  const auto view = RefCast<AirportTaskView>(OpenView(kTaskView, cfgData));
  // Only ever raises the flag; with false, the view keeps the value it has.
  if (view && canHandleTask) view->canHandleTask = true;
}

Handle<Node> IslandController::IslandParentNode() {
  // Made at first need and reused while the handle holds, so repeated trips share one parent that
  // RemoveIsLand can empty.
  if (!_islandParentNode) {
    _islandParentNode = Node::Create(ISLAND_NODE_NAME);
    _islandParentNode->SetPosition(IslandOrigin());
  }
  return _islandParentNode;
}

const IslandSetting& IslandController::Setting() {
  if (!islandSetting) {
    // Filled with zeros before loading, so a missing asset leaves usable defaults and the file is
    // not tried again at each call.
    islandSetting.emplace();
    const std::string file = std::string(SETTING_PATH) + ".xml";
    if (const auto asset = engine::Setting::Load(file)) ReadSetting(*asset, *islandSetting);
  }
  return *islandSetting;
}

void IslandController::GenerateIsland() {
  if (cfgData) GenerateIslandById(cfgData->ID);
}

void IslandController::GenerateIslandById(int islandId) {
  // Replaces the current island even when the id is not found, so the later steps see null and
  // skip their work.
  cfgData = IslandCfg::Instance().Get(islandId);
  if (!cfgData) return;
  const Handle<Node> island = UIUtil::InstantiateByPath(cfgData->PrefabPath, IslandParentNode());
  // The offset is local to the parent, which already stands at the island's origin: an offset of
  // "0,0,0" puts the prefab at (-200, 200, 0).
  if (island) island->SetLocalPosition(ParseOffset(cfgData->prefabOffset));
}

void IslandController::RemoveIsLand() {
  const Handle<Node> parent = IslandParentNode();
  for (const Handle<Node>& child : parent->Children()) child->Destroy();
}

void IslandController::LoadIslandBuildings() {
  if (!cfgData) return;
  Buildings()->LocalUpdateData(IslandMapBuildings(*cfgData));
}

void IslandController::GenerateBuildingInIsLand() {
  // Without a world nothing is placed and isReady stays as it was.
  const Handle<World> world = World::Current();
  if (!world) return;
  // The island's ground is not the home island's, whose locks would turn its buildings away.
  Broadcast(LocalMessageType::CC_FREE_MAP_BUILDING, true);
  for (const Ref<BuildingData>& building : Buildings()->GetAllIslandBuilding())
    world->SetBuildingTile(building, false);
  Broadcast(LocalMessageType::CC_FREE_MAP_BUILDING, false);
  isReady = true;
}

// Clears one rectangle that encloses the island's buildings, found from their cells and sizes.
// Everything else within that rectangle is handed to the clearing as well.
void IslandController::RemoveBuildingInIsLand() {
  const Handle<World> world = World::Current();
  const auto buildings = Buildings()->GetAllIslandBuilding();
  if (!world || buildings.empty()) return;
  // Starting from a real building, not from zero, keeps the world's origin out of the rectangle;
  // this is why the empty list has to return first.
  Vec2 low = Vec2(buildings.front()->Cell());
  Vec2 high = low;
  for (const Ref<BuildingData>& building : buildings) {
    const Vec2 origin = Vec2(building->Cell());
    const auto row = Ground_tile::Get(building->cid);
    // A turned building may take its cells the other way round, hence isTurn. One at (10, 20) with
    // an extent of 2 by 3 pushes the far corner to (12, 23); one without a ground row counts as a
    // single cell.
    const Vec2 extent = row ? Vec2(WorldUtil::Extent(*row, building->isTurn)) : Vec2(1);
    low = glm::min(low, origin);
    high = glm::max(high, origin + extent);
  }
  world->ClearRectBuilding(Rect::FromMinMax(low, high));
}

void IslandController::ClearIslandBuildingData() {
  Buildings()->ClearIslandDatas();
  isReady = false;
}

void IslandController::SetIslandCamaraPar() {
  const IslandSetting& setting = Setting();
  const Vec3 at = IslandOrigin();
  CameraParam camera;
  // The offsets are distances from the origin, so the minimum edges subtract and the maximum edges
  // add. With x at -200 and both x offsets at 30, the camera keeps between -230 and -170.
  camera.EDGE_XMIN = at.x - setting.EDGE_XMIN_OFFSET;
  camera.EDGE_XMAX = at.x + setting.EDGE_XMAX_OFFSET;
  camera.EDGE_YMIN = at.y - setting.EDGE_YMIN_OFFSET;
  camera.EDGE_YMAX = at.y + setting.EDGE_YMAX_OFFSET;
  camera.DAMPING_DISTANCE_LEFT = setting.DAMPING_DISTANCE_LEFT;
  camera.DAMPING_DISTANCE_RIGHT = setting.DAMPING_DISTANCE_RIGHT;
  camera.DAMPING_DISTANCE_UP = setting.DAMPING_DISTANCE_UP;
  camera.DAMPING_DISTANCE_DOWN = setting.DAMPING_DISTANCE_DOWN;
  camera.Zoom_Min = setting.Zoom_Min;
  camera.Zoom_Max = setting.Zoom_Max;
  camera.Zoom_Elasticity_Min = setting.Zoom_Elasticity_Min;
  camera.Zoom_Elasticity_Max = setting.Zoom_Elasticity_Max;
  if (const auto controller = CameraController::Instance()) controller->SetCamaraParam(camera);
}

void IslandController::SetFarmCamaraPar() {
  if (const auto controller = CameraController::Instance()) controller->SetDefaultCameraParam();
}

void IslandController::SaveCameraPar() { CameraStateHelper::ClearIsland(); }

void IslandController::LoadCameraPar() { CameraStateHelper::Load(false, nullptr); }

void IslandController::CameraMoveToIsland() {
  const auto controller = CameraController::Instance();
  if (!controller) return;
  // On a visit the jump to the island is skipped, and the other player's airport is what the
  // camera glides to below.
  const bool visiting = Utility::IsOtherCityScene();
  if (!visiting) {
    if (const auto camera = controller->MainCamera()) {
      camera->orthographicSize = CConst::CameraZoomDefalut;
      const Vec3 now = controller->GetNode()->Position();
      // The depth is kept, since the island's origin has z 0 and the camera needs its own.
      controller->SetPos({IslandOrigin().x, IslandOrigin().y, now.z});
    }
  }
  for (const Ref<BuildingData>& airport : Buildings()->GetBuildingsByCid(kAirportCid, true)) {
    const Vec3i cell = airport->Cell();
    const Vec3i beside = cell + Vec3i(3, 3, 0);
    // Captures the cell and not the building, because it may run after the glide, when the world
    // or the building could have changed.
    const auto attach = [cell] {
      const Handle<World> world = World::Current();
      if (!world) return;
      if (const auto building = world->GetBuildingEvent(cell))
        building->GetNode()->GetOrAdd<AirportEvent>()->Init();
    };
    // An airport of the island map is known by its sid above the base. At home the farm's own
    // airport matches neither branch and is left alone.
    if (TryParseInt(airport->sid).value_or(0) > IslandConst::IsLandBuildingSid_Min) {
      controller->SmoothMove(beside, kAirportGlideSeconds, {kNoOwner, attach});
    } else if (visiting && cell != Vec3i(0)) {
      // On a visit the airport is set up at once instead of at the end of the slower glide.
      attach();
      controller->SmoothMove(beside, kAirportGlideOnAVisit);
    }
  }
}

void IslandController::HideView() {
  Game::UI()->CloseView(kMainTaskView);
  Game::UI()->CloseView(kFeaturesView);
}

void IslandController::ShowView() {
  OpenView(kMainTaskView);
  OpenView(kFeaturesView);
}

void IslandController::SetEditMode() {
  EditModeManager::Instance().SetMode(CConst::EditMode::Normal);
}

void IslandController::HideLoading() {
  Timer::OpenOneTimerWithSecond(kLoadingHideSeconds,
                                {kNoOwner, [] { LoaderBarUI::DestroyLoaderBar(); }});
}

void IslandController::UpdateProgress(int curCount, int maxCount) {
  // A maximum of 0 or less counts as no progress and avoids a division by zero.
  const float share = maxCount > 0 ? static_cast<float>(curCount) / maxCount : 0;
  // Maps the trip onto 0.15 to 0.85 of the bar: step 0 of 100 shows 0.15, 10 shows 0.22, 80 shows
  // 0.71 and 100 shows 0.85.
  Broadcast(LocalMessageType::CC_LOAD_PROGRESS, share * 0.7f + 0.15f);
}

}  // namespace thornvale
