// What a touch on the island means: a walk, a tap on a building, a step of the editor, a word about
// locked ground, or a move of the camera.
#include "buildings/building_arrow_up.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "characters/farm_elf_ai_controller.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "edit/edit_mode_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/input/c_world_controller.h"
#include "world/input/world_analytics.h"
#include "world/objects/fence_contrller.h"
#include "world/regions/region_point_util.h"
#include "world/regions/views/unlock_notice_view.h"
#include "world/world.h"
#include "world/world_controller.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Mode = CConst::EditMode;

// A cell without a tile on the lock layer is locked like this one.
constexpr int kDefaultLockTile = 1018;
// Lock 2 opens its region from a tap.
constexpr int kLockThatTells = 2;
// A row of this type in BuildingLock names the level and the building for its notice, whatever the
// player's own level. The other rows lead to a notice only for kMistFlower.
constexpr int kRepairNotice = 6;
constexpr int kMistFlower = static_cast<int>(CConst::BuildingIds::SpecialMiWuHua);
constexpr int kBrokenBridge = static_cast<int>(CConst::BuildingIds::UnRepairBridge);
constexpr int kBrokenBridgeEra = 6;
constexpr int kNoBuilding = static_cast<int>(CConst::BuildingIds::Null);
// TapBuildingWhileEditing and the default branch of OnMove ignore modes numbered above this one,
// so they depend on the order of the enum: a mode added after EraserBuilding gets no answer from
// either.
constexpr int kLastMode = static_cast<int>(Mode::EraserBuilding);
// What the long-press record says it lasted, in milliseconds.
constexpr int kLongPressShortest = 1200;
constexpr int kLongPressLongest = 1500;

// The states of RecodeTapOnBuildingEvent.
enum class TapOutcome { OnBuilding = 0, RefusedByGuide = 1, TakenByLock = 2, Passed = 3, Long = 4 };

Mode CurrentMode() { return EditModeManager::Instance().CurrentMode(); }
bool OnOtherIsland() { return Utility::IsOtherCityScene(); }
// These three modes share their answers: a tap on empty ground goes to OnBuildingMove, a tap or
// long press on a building to OnChangeChooseBuilding.
bool IsOneBuildingEdit(Mode mode) {
  return mode == Mode::ReadyEdit_OneBuilding || mode == Mode::BatchBuilding_OneBuilding ||
         mode == Mode::OneBuilding;
}
Vec3 OnGround(Vec3 point) { return {point.x, point.y, 0}; }

// One tap can send two records. A tap on a building at cell (3, 5) that the guide refuses sends
// state 0 with "3,5" from ReportBuildingTap, then state 1 with the same cell. The building id is
// filled in only for TakenByLock and Passed; the other states send -1.
void RecordBuildingTap(TapOutcome state, Vec3i cell, int buildingId, const char* tapType) {
  if (!NetManager::IsLess4Lv()) return;
  Game::Sdk()->RecodeTapOnBuildingEvent(static_cast<int>(state), Format("{0},{1}", cell.x, cell.y),
                                        tapType, buildingId);
}

void ShowWorkingToast() { Tip::T(Game::Localize("tip_farm_build_working")); }

// The event that the editor takes for a tap on a building in this mode, if it takes one.
std::optional<LocalMessageType> EditorTapEvent(Mode mode) {
  switch (mode) {
    case Mode::ReadyEdit:
      return LocalMessageType::OnTapBuildingWhenReadyEditMode;
    case Mode::BatchBuilding:
      return LocalMessageType::OnTapBuildingWhenBatchBuildingEditMode;
    case Mode::EraserBuilding:
      return LocalMessageType::OnTapBuildingWhenEraserBuildingEditMode;
    // No event does not mean that the tap is refused: BackBuilding is served by PutBack and the
    // one-building modes by OnChangeChooseBuilding, so callers test for those themselves.
    default:
      return std::nullopt;
  }
}

void Raise(LocalMessageType id, Payload data = {}) { Game::Event().Dispatch(id, std::move(data)); }

// Region 12 gives "12_" and the localized title of the island that the player is on, or plain "12"
// when the user or the island's data is not there.
std::string RegionText(int regionId) {
  const Ref<UserData> self = GameApp::Resolve<IUserDataModule>()->GetSelfUser();
  const Ref<Instance_Data> island = self ? Instance_Data::Get(self->InstanceId) : nullptr;
  if (!island) return Format("{0}", regionId);
  return Format("{0}_{1}", regionId, Game::Localize(island->Title));
}

}  // namespace

// The three helpers use _worldC without a check, so they rely on the one made here.
void WorldController::RegisterTouchEvent() {
  if (!_worldC) return;
  RegisterTap();
  RegisterMove();
  RegisterLongPress();
  _worldC->_upAction = {this, &WorldController::OnUpCallBack};
}

void WorldController::RegisterTap() {
  _worldC->onTap = {this, &WorldController::OnTap};
  _worldC->downAction = {this, &WorldController::OnDown};
  _worldC->_onPreTap = {this, &WorldController::OnPreTab};
}

void WorldController::RegisterMove() {
  // This goes out with an empty payload, while the event of a real tap or long press carries the
  // point. Listeners must cope with both.
  Game::Event().Dispatch(LocalMessageType::OnMapTapEvent, {}, this);
  _worldC->onMove = {this, &WorldController::OnMove};
}

void WorldController::RegisterLongPress() {
  _worldC->onLongPress = {this, &WorldController::OnLongPress};
}

// Mirrors RegisterTouchEvent and its helpers: a callback that is bound there must be cleared here
// too, or _worldC goes on calling this controller.
void WorldController::UnRegisterTouchEvent() {
  if (!_worldC) return;
  _worldC->onTap = {};
  _worldC->_onPreTap = {};
  _worldC->onMove = {};
  _worldC->onLongPress = {};
  _worldC->_upAction = {};
  _worldC->downAction = {};
}

// Tells whether the ground is locked and, with DoLockActionFlag, also lets a tile of lock 2 act on
// the click. Callers that only want to know must pass false. A cell outside the limits is locked
// for everyone and never acts; the minimum is inside the limits, the maximum already outside.
bool WorldController::IsLockTile(Vec3 point, bool DoLockActionFlag) {
  if (!WorldMap->IsLockTile(point, false)) return false;
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  if (cell.x < CConst::TileLimitXMin || cell.x >= CConst::TileLimitXMax ||
      cell.y < CConst::TileLimitYMin || cell.y >= CConst::TileLimitYMax)
    return true;
  const int tile = WorldMap->GetTileId(World::Layer::Locked, point);
  const Ref<Ground_tile> row = Ground_tile::Get(tile < 0 ? kDefaultLockTile : tile);
  if (row && row->Lock == kLockThatTells && DoLockActionFlag)
    WorldLockController::Instance().OnTileClick(cell);
  // In developer mode locked ground inside the limits counts as open, but the lock's action above
  // has run by then.
  return !IsGM::Get();
}

// True means that the tap is refused. If the guide allows building 2001, only a tap on 2001 gets
// through; another building, or ground with a negative id, is refused. A going guide that names no
// building leaves the answer to IsForceGuide. Developer mode is let through only while a guide is
// going.
bool WorldController::CheckGuide(Vec3i cell) {
  if (Game::Guide()->HasGoingGuide()) {
    if (IsGM::Get()) return false;
    if (const std::optional<int> allowed = Game::Guide()->GetAvailableBuildingID()) {
      const int id = WorldMap->GetBuildingId(WorldMap->GetBuildingRealPos(cell));
      return id < 0 || id != *allowed;
    }
  }
  return CConst::IsForceGuide();
}

// Callers may use this after any refusal, since it does nothing unless a guide is going. When the
// current step can already be finished, the player sees no tip and only the log line is written.
void WorldController::TipUnCompleteTask() {
  if (!Game::Guide()->HasGoingGuide()) return;
  if (Game::Guide()->CheckCurGuideCanFinished()) {
    Log::Debug("新手引导 点击锁定页面 空白处 跳过当前步骤的新手引导！");
  } else {
    Tip::T(Game::Localize("TaskCompleteTip"));
  }
}

void WorldController::OnTapBuilding(Vec3 point) { WorldMap->OnTapBuilding(point); }
void WorldController::OnEditBuilding(Vec3 point) { WorldMap->OnEditBuilding(point); }

// A tap sends OnTapWorldTile, while a drag sends OnTouchMoveWhenEdit from OnChangeGround. Both
// follow it with OnGroundOrRoadChange, which carries no point.
void WorldController::OnTapTile(Vec3 point) {
  Raise(LocalMessageType::OnTapWorldTile, point);
  Raise(LocalMessageType::OnGroundOrRoadChange);
}

void WorldController::OnChangeGround(Vec3 point) {
  Raise(LocalMessageType::OnTouchMoveWhenEdit, point);
  Raise(LocalMessageType::OnGroundOrRoadChange);
}

// Reached from a tap on empty ground in the one-building modes; OnMove does not call it.
void WorldController::OnBuildingMove(Vec3 point) {
  Raise(LocalMessageType::OnTouchMoveWhenOneBuildingEdit, point);
}

void WorldController::OnChangeChooseBuilding(Vec3 point) {
  Raise(LocalMessageType::OnChangeBuildingWhenOneBuildingEdit, point);
}

// Locked ground that answers taps, on the player's own island. Only a tap gets the answer, such as
// the price of land for sale: a finger that comes down there may be starting a pan.
bool WorldController::IsLockedToTaps(Vec3 point, bool answer) {
  // The order matters: another island is ruled out first, so its locks never act, and IsLockTile
  // gives its answer before IsLockTile_Tap is asked. A tile of lock 2 can thus have acted even
  // when the result is false.
  return !OnOtherIsland() && IsLockTile(point, answer) &&
         WorldMap->IsLockTile_Tap(WorldUtil::WorldPos2CellPos(point));
}

// Starts the walk as soon as the finger is down. The first three checks are those of DispatchTap
// in the same order, but silent: the tip, the notice and the records wait for the tap itself. A
// check that is changed in one place usually has to change in the other.
void WorldController::OnDown(Vec3 point) {
  isRoadMove = false;
  Log::Guard([&] {
    const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
    const bool own = !OnOtherIsland();
    if (CurrentMode() == Mode::Normal && own && BuildingManager::IsSpecialBuilding(cell)) return;
    if (IsLockedToTaps(point, false)) return;
    if (own && CheckGuide(cell)) return;
    if (CurrentMode() != Mode::Normal || WorldMap->HasBuilding(point)) return;
    // IsLockedToTaps lets through locked ground that takes no taps, and everything on other
    // islands or in developer mode. Asking the map directly keeps the walk off all of it.
    if (WorldMap->IsLockTile(point, false)) return;
    // The box is tried only off the road, and when one is made there is no walk.
    if (!WorldMap->HasRoad(point) && FarmElfAIController::Instance().TryCreateBuildingBox(point))
      return;
    FarmElfAIController::Instance().MoveToTarget(point, cell);
  });
}

// Only logs and records the tap; nothing in the world changes here. Without a camera just the log
// line is left out.
void WorldController::OnPreTab(Vec3 point) {
  if (!WorldMap) return;
  const Vec3i cell = WorldUtil::WorldPos2CellPos(OnGround(point));
  if (const Handle<CameraController> camera = CameraController::Instance()) {
    const Rect range = camera->GetCameraRange();
    const std::string rangeText =
        Format("({0}, {1}, {2}, {3})", range.x, range.y, range.width, range.height);
    Log::Debug("当前点击坐标 X={0}, Y={1}, Range={2}, xMax={3}, yMax={4}", cell.x, cell.y,
               rangeText, range.x + range.width, range.y + range.height);
  }
  AE_Click_World_Grid record;
  record.ClickCellPos = Format("{0}_{1}", cell.x, cell.y);
  const int buildingId = WorldMap->GetBuildingId(cell);
  record.clickBuildingId = Format("{0}", buildingId);
  // An id without a row in the item table, such as that of bare ground, is recorded as the number
  // alone; otherwise the localized name follows after an underscore.
  if (const Ref<Item_items> item = Item_items::Get(buildingId))
    record.clickBuildingId += "_" + Game::Localize(item->name);
  // Region 0 stands for ground that is already unlocked, and gets a fixed text in place of an id
  // and island title.
  if (const int regionId = WorldLockController::Instance().GetTapRegionInfo(cell); regionId != 0) {
    record.RegionId = RegionText(regionId);
    record.IsUnlockRegion = "未解锁";
  } else {
    record.RegionId = "0_已解锁时候为0";
    record.IsUnlockRegion = "已解锁";
  }
  Game::Sdk()->AnalyticsTrigger(record);
}

// BuildingOnTap calls this too, with the position of its building's cell, so a tap on any part of
// the building's picture is handled as a tap on that cell.
void WorldController::OnTap(Vec3 point) {
  Log::Guard([&] { DispatchTap(OnGround(point)); });
}

// The first rule that fits takes the tap, so the order of the checks is the priority. The two
// events and the building's report come before all of them and go out for refused taps as well.
void WorldController::DispatchTap(Vec3 point) {
  Game::Event().Dispatch(LocalMessageType::OnMapTapEvent, point, this);
  Raise(LocalMessageType::LimitedTimeOnMapTap);
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  const bool hasBuilding = WorldMap->HasBuilding(point);
  if (hasBuilding) ReportBuildingTap(cell);

  const bool own = !OnOtherIsland();
  // Asked before the locks and the guide, so a special building answers even on locked ground or
  // while the guide points elsewhere.
  if (CurrentMode() == Mode::Normal && own && BuildingManager::IsSpecialBuilding(cell)) {
    WorldMap->OnTapBuilding(point);
    return;
  }
  if (IsLockedToTaps(point, true)) return TapLockedGround(point);
  if (own && CheckGuide(cell)) {
    if (hasBuilding) RecordBuildingTap(TapOutcome::RefusedByGuide, cell, -1, "click");
    return TipUnCompleteTask();
  }
  // Empty ground leaves here, since TapEmptyGround handles the painting tools itself.
  // TapWithGroundTool is needed only where a building stands in the way.
  if (!hasBuilding) return TapEmptyGround(point);
  if (TapWithGroundTool(point)) return;
  TapBuilding(point);
}

// Every tap on a building counts for the tasks, or for the limited-time offer of one being placed.
void WorldController::ReportBuildingTap(Vec3i cell) {
  // A building without an event or a model counts for no task or offer, but its tap is still
  // recorded below.
  if (const Handle<BuildingEvent> building = WorldMap->GetBuildingEvent(cell);
      building && building->model) {
    if (building->model->IsSimulationBuilding()) {
      Raise(LocalMessageType::LimitedTimeUnlockTap, building->model->cid);
    } else {
      GameApp::Resolve<IMainTaskModule>()->Trigger(TaskType::ClickBuilding, {building->model->cid});
    }
  }
  RecordBuildingTap(TapOutcome::OnBuilding, cell, -1, "click");
}

// A notice says what opens the ground, or the tap shows the way to it.
void WorldController::TapLockedGround(Vec3 point) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  // In the edit modes neither the notice nor the region's point appears, only the guide's tip if
  // one is due.
  if (CurrentMode() == Mode::Normal && !OpenUnlockNotice(cell)) {
    BuildingUtils::SetBuildingTapState(point);
    RegionPointUtil::Hide(cell);
    RegionPointUtil::Show(cell, 0);
  }
  TipUnCompleteTask();
}

// True keeps TapLockedGround from showing the region's point. A row in BuildingLock decides alone;
// the broken bridge is looked at only when it has no row. Without user data the era is 0, below
// any positive level that a row asks for.
bool WorldController::OpenUnlockNotice(Vec3i cell) {
  const int bid = WorldMap->GetBuildingId(cell);
  const Ref<BuildingLock_tile> row = BuildingLockCfg::Instance().GetById(bid);
  const Ref<UserData> self = GameApp::Resolve<IUserDataModule>()->GetSelfUser();
  const int era = self ? self->Level : 0;
  if (row && row->type == kRepairNotice)
    return UnlockNoticeView::OpenUnlockNoticeView(row->repairNeedLevel, row->repairBuild);
  if (row) {
    return bid == kMistFlower && era < row->repairNeedLevel &&
           UnlockNoticeView::OpenUnlockNoticeView(row->repairNeedLevel, kMistFlower);
  }
  if (bid == kBrokenBridge && era <= kBrokenBridgeEra)
    UnlockNoticeView::OpenUnlockNoticeView(kBrokenBridgeEra, kBrokenBridge);
  return false;
}

void WorldController::TapEmptyGround(Vec3 point) {
  switch (const Mode mode = CurrentMode()) {
    case Mode::Normal:
      return FarmElfAIController::Instance().MoveToTarget(point,
                                                          WorldUtil::WorldPos2CellPos(point));
    case Mode::Ground:
    case Mode::Road:
      return OnTapTile(point);
    case Mode::RemoveRoad:
      if (WorldMap->HasRoad(point)) OnTapTile(point);
      return;
    // The remaining edit modes work on buildings, so a tap on empty ground does nothing in them.
    default:
      if (IsOneBuildingEdit(mode)) OnBuildingMove(point);
      return;
  }
}

// In developer mode the painting tools paint over buildings too.
bool WorldController::TapWithGroundTool(Vec3 point) {
  if (!IsGM::Get()) return false;
  const Mode mode = CurrentMode();
  if (mode == Mode::Ground || mode == Mode::Road) {
    OnTapTile(point);
    return true;
  }
  if (mode != Mode::RemoveRoad) return false;
  if (WorldMap->HasRoad(point)) OnTapTile(point);
  // The tap is used up even where there is no road, so that the building under it does not react
  // to the tool.
  return true;
}

void WorldController::TapBuilding(Vec3 point) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  const int bid = WorldMap->GetBuildingId(cell);
  if (bid == kNoBuilding) return;
  const Handle<BuildingEvent> building = WorldMap->GetBuildingEvent(cell);
  if (building && building->IsBeBombBuilding()) return;
  const bool own = !OnOtherIsland();
  // InterceptTap is asked last, only for a locked building on the player's own island. If it takes
  // the tap, neither the editor nor the building gets it.
  if (BuildingManager::IsBuildingLock(cell) && own && BuildingManager::InterceptTap(cell)) {
    RecordBuildingTap(TapOutcome::TakenByLock, cell, bid, "click");
    return;
  }
  if (own && CurrentMode() != Mode::Normal) return TapBuildingWhileEditing(point);
  // On another island an edit mode gets no answer from buildings: the line above sends only the
  // player's own island to the editor.
  if (CurrentMode() != Mode::Normal) return;
  RecordBuildingTap(TapOutcome::Passed, cell, bid, "click");
  WorldMap->OnTapBuilding(point);
}

void WorldController::TapBuildingWhileEditing(Vec3 point) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  const Mode mode = CurrentMode();
  if (static_cast<int>(mode) > kLastMode) return;
  // Leaves out Normal and the tools for ground and roads, which have no use for a building here.
  const bool movesBuildings =
      EditorTapEvent(mode) || IsOneBuildingEdit(mode) || mode == Mode::BackBuilding;
  if (!movesBuildings || !BuildingManager::GroundDataCanMove(cell)) return;
  if (BuildingManager::IsWorking(point)) return ShowWorkingToast();
  if (const std::optional<LocalMessageType> event = EditorTapEvent(mode))
    return Raise(*event, point);
  if (IsOneBuildingEdit(mode)) return OnChangeChooseBuilding(point);
  // Only BackBuilding gets this far, as the other modes that passed the check above have returned.
  PutBack(point);
}

// Into storage; a fence's neighbours then pick their pieces again.
void WorldController::PutBack(Vec3 point) {
  // The fence test and the cid are read before OnRecoveryBuilding takes the building off the map,
  // and the neighbours are updated after it, when the gap is there. The event carries cid 0 if the
  // building had no model.
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  const bool fence = TileCfg::Instance().IsFence(WorldMap->GetBuildingId(cell));
  const Handle<BuildingEvent> building = WorldMap->GetBuildingEvent(cell);
  const int cid = building && building->model ? building->model->cid : 0;
  WorldMap->OnRecoveryBuilding(point, false);
  if (fence) FenceContrller::Instance().UpdateFence(cell);
  Raise(LocalMessageType::BackBuildingChanged, cid);
}

// The press is reported before any check, so refused presses are in the analytics too. After that
// a guide, forced or going, stops it even in developer mode, unlike a tap, which may still reach
// the allowed building.
void WorldController::OnLongPress(Vec3 point) {
  ReportLongPress(point);
  const Ref<IGuideService> guide = Game::Guide();
  if ((CConst::IsForceGuide() && !guide->HasGoingGuide()) || guide->HasGoingGuide()) return;
  if (!IsGM::Get() && !GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity()) return;
  if (IsLockTile(point, true) || !WorldMap->HasBuilding(point)) return;
  const Vec3i cell = WorldUtil::WorldPos2CellPos(point);
  RecordBuildingTap(TapOutcome::Long, cell, -1, "LongPress");
  if (!BuildingManager::GroundDataCanMove(cell)) return;
  if (BuildingManager::IsWorking(point)) return ShowWorkingToast();
  // Sent only once the press is accepted, whereas DispatchTap sends it for every tap.
  Game::Event().Dispatch(LocalMessageType::OnMapTapEvent, point, this);
  const Mode mode = CurrentMode();
  // In the normal mode a long press is the way into editing this building. BackBuilding has no
  // branch below, so there a long press puts nothing into storage.
  if (mode == Mode::Normal) return WorldMap->OnEditBuilding(point);
  if (const std::optional<LocalMessageType> event = EditorTapEvent(mode))
    return Raise(*event, point);
  if (IsOneBuildingEdit(mode)) OnChangeChooseBuilding(point);
}

void WorldController::ReportLongPress(Vec3 point) {
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera) return;
  const Vec3 screen = camera->MainCamera()->WorldToScreen(point);
  AE_Click_Screen record;
  record.ClickScreenType = "长按";
  record.ClickScreenStarPosition = Format("{0}_{1}", screen.x, screen.y);
  record.ClickScreenPosition = record.ClickScreenStarPosition;
  // The callback brings a point but no duration, so the length is drawn at random between the two
  // bounds. For the same reason the start and the end position are one.
  record.ClickScreenTime = Random::Range(kLongPressShortest, kLongPressLongest + 1);
  Game::Sdk()->AnalyticsTrigger(record);
}

// Painting uses the point on the map, the camera the focus. In the painting modes the drag belongs
// to the tool and sends no camera event, and locked tiles are skipped without setting off their
// action. RemoveRoad raises events only over cells that have a road.
void WorldController::OnMove(Vec3, Vec2 focus, Vec3 point) {
  switch (CurrentMode()) {
    case Mode::Ground:
    case Mode::Road:
      if (!IsLockTile(point, false)) OnChangeGround(point);
      return;
    case Mode::RemoveRoad:
      if (!IsLockTile(point, false) && WorldMap->HasRoad(point)) OnChangeGround(point);
      return;
    // A drag is dropped here: it neither puts buildings back nor sends the camera event.
    case Mode::BackBuilding:
      return;
    default:
      if (static_cast<int>(CurrentMode()) <= kLastMode)
        Raise(LocalMessageType::Camera_Move_Pos, focus);
      return;
  }
}

// The arrow goes in every mode, but only Road has a stroke whose end is announced.
void WorldController::OnUpCallBack() {
  BuildingArrowUp::DestoryArrowUp();
  if (CurrentMode() == Mode::Road) Raise(LocalMessageType::OnUpRoad);
}

}  // namespace thornvale
