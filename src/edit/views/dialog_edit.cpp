#include "edit/views/dialog_edit.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_manager.h"
#include "core/constants/c_const.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "edit/views/scroll_item.h"
#include "engine/anim/tween.h"
#include "player/user_side_modules.h"
#include "services/platform/sdk_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/other_farm_icon.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"
#include "util/world_util.h"
#include "world/on_tap_down.h"
#include "world/regions/unlock_const.h"
#include "world/regions/unlock_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kView[] = "dialog_edit";
constexpr int kViewOnly = 1;

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

// The tags and bubbles over the island go with the HUD: left up, they would take the taps meant for
// the buildings under them and cover the buttons of the building in hand.
void ShowHudAndTags(bool show) {
  Game::UI()->DisplayHud(show);
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, show);
}

// Such as one of the editor's own questions, which is answered before the editor moves on.
bool APopupIsInFront() {
  const Ref<IUIService> ui = Game::UI();
  for (const Handle<Node>& layer : {ui->PopupNode(), ui->BlockerNode()}) {
    for (const Handle<Node>& view : layer->Children()) {
      if (view->ActiveSelf()) return true;
    }
  }
  return false;
}

}  // namespace

void dialog_edit::InitUI() {
  OnClick("normalBackBtn", {this, &dialog_edit::OnBackBtnClick});
  OnClick("ModeBtns/changeBuildingModeBtn", {this, &dialog_edit::ChangeBuildingModeBtnClick});
  OnClick("ModeBtns/clearModeBtn", {this, &dialog_edit::clearModeBtnClick});
  OnClick("batchBtnPanel/batchConfirm", {this, [this] { OnBatchConfirmBtnClick(); }});
  OnClick("batchBtnPanel/batchCancel", {this, &dialog_edit::OnBatchCancelBtnClick});
  OnClick("building_edit_panel/RecoveryBuilding", {this, &dialog_edit::OnRecoveryBuildingBtnClick});
  // The eraser is a tool for developers.
  const auto eraser = OnClick("ModeBtns/EraserBtn", {this, &dialog_edit::OnEraserButtonClick});
  eraser->GetNode()->SetActive(IsGM::Get());
  OnClick("ModeBtns/changeRoadModeBtn", {this, &dialog_edit::ChangeRoadModeBtnClick});
  OnClick("roadBtnPanel/roadConfirm", {this, &dialog_edit::OnRoadConfirmClick});
  OnClick("roadBtnPanel/roadCancel", {this, &dialog_edit::OnRoadCancelClick});
  OnClick("capture/captureBtn", {this, &dialog_edit::OnCaptureClick});
  const auto skins = OnClick("ModeBtns/SkinBtn", {this, &dialog_edit::OnSkinButtonClick});
  skins->GetNode()->SetActive(!IsGM::Get());
  InitBuildingTab();
  InitRoadListTab();
  InitPanelSlides();
  InitDesignerTools();
  if (IsGM::Get()) {
    OnClick("OffLineModeBtn", {this, &dialog_edit::OffLineModeBtnClick});
    _OffLineTipText = Find("TextMode");
    InitOfflineBuildingTab();
  }
}

void dialog_edit::onOpen(const Payload& arg) {
  _editorMode = arg.GetOr<int>(0) == kViewOnly ? kViewOnly : 0;
  TempBuildingData::Ready();
  TempTileData::Ready();
  currentMode = CConst::EditMode::ReadyEdit;
  Find("Road_SelectOne_Panel")->SetActive(false);
  ChangeEditMode(CConst::EditMode::ReadyEdit);
  ShowHudAndTags(false);
  UnlockUtil::RefreshNewFlag(UnlockConst::UnlockID::Edit);
  const bool editing = _editorMode != kViewOnly;
  for (const char* node : {"ModeBtns", "titlePanel"}) Find(node)->SetActive(editing);
  InitBuildingRed();
  RefreshClearModeBtn();
  OnClick("OtherFarmIcon", {this, &dialog_edit::OnMessageClick});
  ShowMessageCounts();
  // Only news from visitors brings it out.
  Find("OtherFarmIcon")->SetActive(false);
  InitSkinButton();
  BindEditEvents();
}

// Skins open with their level. The button is shown first, since a feature reached while the
// editor was closed is no longer looked after by its unlock.
void dialog_edit::InitSkinButton() {
  if (IsGM::Get()) return;
  const auto button = Find("ModeBtns/SkinBtn");
  button->SetActive(true);
  ShowSkinNewFlag();
  UnlockUtil::BindUnlockNode(UnlockConst::UnlockID::SkinFunc, button);
}

void dialog_edit::ShowSkinNewFlag() {
  if (IsGM::Get()) return;
  SelfSetActive(Find("ModeBtns/SkinBtn/_newFlag"), RedManager::Instance().HasSkinRed({}) > 0);
}

void dialog_edit::BindEditEvents() {
  BindEvent(LocalMessageType::UserVisitDataRefresh,
            {this, [this](const EventObject&) { ShowMessageCounts(); }});
  BindEvent(LocalMessageType::OnTapBuildingWhenReadyEditMode, {this, &dialog_edit::OnTapBuilding});
  BindEvent(LocalMessageType::OnTapBuildingWhenBatchBuildingEditMode,
            {this, &dialog_edit::OnTapBuildingInStorageMode});
  BindEvent(LocalMessageType::OnTapBuildingWhenEraserBuildingEditMode,
            {this, &dialog_edit::OnTapBuildingInEraserMode});
  BindEvent(LocalMessageType::OnChangeBuildingWhenOneBuildingEdit,
            {this, &dialog_edit::OnChangeBuilding});
  BindEvent(LocalMessageType::BackBuildingChanged, {this, &dialog_edit::OnBackBuildingChanged});
  BindEvent(LocalMessageType::OnRecoverryBuildingWhenBatchBuildingEdit,
            {this, [this](const EventObject&) { hasBatchEdit = true; }});
  BindEvent(LocalMessageType::DIALOG_HASTEMP_BUILDING, {this, &dialog_edit::OnHasTempBuilding});
  BindEvent(LocalMessageType::DIALOG_HASTEMP_ROAD, {this, &dialog_edit::OnHasTempRoad});
  BindEvent(LocalMessageType::OnEditModeChange, {this, &dialog_edit::OnEditModeChanged});
  BindEvent(LocalMessageType::EVENT_UPDATE_ADD,
            {this,
             [this](const EventObject&) {
               if (!openOfflineMode) RefesBuildingList();
             }},
            BuildingDataModule());
  const auto boxChanged = [this](const EventObject&) { OnBuildingsOfBoxChanged(); };
  BindEvent(LocalMessageType::EVENT_UPDATE_REDUCE, {this, boxChanged}, BuildingDataModule());
  BindEvent(LocalMessageType::OnItemsNumChangeEvent, {this, boxChanged});
  BindEvent(LocalMessageType::OnItemsNumChangeNewEvent,
            {this, [this](const EventObject&) { RefesBuildingList(); }});
  BindEvent(LocalMessageType::EVENT_REDDOT_REFRESH,
            {this, [this](const EventObject&) { ShowSkinNewFlag(); }});
  BindEvent(LocalMessageType::STARTGUIDE, {this, [this](const EventObject&) { OnBackBtnClick(); }});
}

// A single building lifted from the start leaves the dialog in its starting mode.
void dialog_edit::OnEditModeChanged(const EventObject& event) {
  const auto mode = event.Data<CConst::EditMode>();
  if (mode == CConst::EditMode::OneBuilding && currentMode == CConst::EditMode::ReadyEdit) return;
  currentMode = mode;
}

void dialog_edit::onClose() {
  HideSonPanel();
  // Closed by anything but its back button, as a visit to a neighbour's island closes it, the
  // editor keeps nothing that the player did not save: the island stays, and comes home, as the
  // server has it.
  TempBuildingData::CancelUnsent();
  // Whatever closes the dialog, the island is not left in an edit mode.
  ChangeEditMode(CConst::EditMode::Normal, false);
  ShowHudAndTags(true);
  UnlockUtil::UnBindUnlockNode(Find("ModeBtns/SkinBtn"));
  BaseDialog::onClose();
}

void dialog_edit::ChangeEditMode(CConst::EditMode mode, bool isRefreshPanelDisplay) {
  Log::Debug("edit mode {0} to {1}", static_cast<int>(currentMode), static_cast<int>(mode));
  lastMode = std::exchange(currentMode, mode);
  EditModeManager::Instance().SetMode(mode);
  ShowHint(mode);
  if (isRefreshPanelDisplay) SetPanelDisplay();
}

// The line over the island says what a tap on the map does with the tool in hand, or with the
// building in hand.
void dialog_edit::ShowHint(CConst::EditMode mode) {
  Find<Text>("titlePanel/hint")->SetText(Game::Localize(HintFor(mode)));
}

const char* dialog_edit::HintFor(CConst::EditMode mode) {
  using Mode = CConst::EditMode;
  switch (mode) {
    case Mode::ChooseBaseTile:
    case Mode::Ground:
    case Mode::Road:
      return "edit_hint_paint";
    case Mode::RemoveRoad:
      return "edit_hint_remove_road";
    case Mode::ReadyEdit_OneBuilding:
    case Mode::BatchBuilding_OneBuilding:
      return "edit_hint_carry";
    case Mode::BackBuilding:
      return "edit_hint_recycle";
    default:
      return "edit_hint";
  }
}

void dialog_edit::RefreshClearModeBtn() {
  const bool recycling = currentMode == CConst::EditMode::BackBuilding;
  Find("ModeBtns/clearModeBtn/frame_on")->SetActive(recycling);
  Find("ModeBtns/clearModeBtn/frame_off")->SetActive(!recycling);
}

void dialog_edit::OnTapBuilding(const EventObject& event) {
  if (_editorMode == kViewOnly) return;
  const auto world = World::Current();
  if (!world) return;
  ChangeEditMode(CConst::EditMode::ReadyEdit_OneBuilding);
  const Vec3 tapped = event.Data<Vec3>();
  // With nothing to lift, the tools that the mode hid come back.
  if (!LiftBuilding(world, tapped, world->BuildingTargetPos2CenterPos(tapped)))
    return ExitFromOneBuildingMode();
  // The lifted building leaves nothing pending until it is put down.
  TempBuildingData::Ready();
}

// While the box is open the lifted building stays recorded as taken off the map.
void dialog_edit::OnTapBuildingInStorageMode(const EventObject& event) {
  const auto world = World::Current();
  if (!world) return;
  ChangeEditMode(CConst::EditMode::BatchBuilding_OneBuilding);
  const Vec3 tapped = event.Data<Vec3>();
  if (!LiftBuilding(world, tapped, tapped)) return ExitFromOneBuildingMode();
  hasBatchEdit = true;
}

bool dialog_edit::LiftBuilding(Handle<World> world, Vec3 tapped, Vec3 position) {
  const Vec3i origin = world->GetBuildingRealPos(tapped);
  const bool turned = world->BuildingIsTurn(origin);
  const int id = world->GetTileId(World::Layer::Building, origin);
  // A building of a kind without its row stays where it stands rather than vanish unheld.
  const auto row = id == -1 ? nullptr : Ground_tile::Get(id);
  if (!row) return false;
  const std::string sid = BuildingUtils::GetSidByCellpos(origin);
  world->OnRecoveryBuilding(position, false);
  // Lifted, it leaves what stood behind it under the pointer, which the second click of a double
  // click, meant for it too, would take up in its place.
  OnTapDown::NoteGoneFromUnderThePointer();
  CreateCursorBuilding(row, sid, position, origin, turned);
  return true;
}

void dialog_edit::OnChangeBuilding(const EventObject& event) {
  if (!_cursorBuilding) return;
  // The building in hand is put down where it may stand, else sent home; one that can do neither
  // stays in hand.
  const bool putDown = _cursorBuilding->SetTilesState();
  if (!putDown && !_cursorBuilding->IsCanCancel()) return Tip::TL("tip_building_unableplace");
  if (putDown) {
    _cursorBuilding->OnBuild();
    hasBatchEdit = true;
  } else {
    // Home as its cancel sends it: turned as it was, landing with its bounce.
    _cursorBuilding->OnCancel();
  }
  _cursorBuilding = CursorBuilding::ChangeNewBuilding(event.Data<Vec3>());
  // From the start there is no batch to save: the building put down goes as its confirm sends it,
  // and the one picked up is recorded afresh, as one tapped from the start is.
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding) {
    TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
    TempBuildingData::Ready();
  }
  DropBuilding::SetTapUp(_cursorBuilding);
  InitCursorBuildingBtns();
}

void dialog_edit::OnTapBuildingInEraserMode(const EventObject& event) {
  const auto world = World::Current();
  if (!world) return;
  const Vec3 tapped = event.Data<Vec3>();
  if (world->GetTileId(World::Layer::Building, world->GetBuildingRealPos(tapped)) == -1) return;
  world->OnRecoveryBuilding(tapped, false);
}

// A tap in recycle mode put a building of that kind into the box.
void dialog_edit::OnBackBuildingChanged(const EventObject& event) {
  if (const auto row = Ground_tile::Get(event.Data<int>())) selectBuildingIndex = row->buildingType;
  ExitFromOneBuildingMode();
  hasBatchEdit = true;
}

void dialog_edit::OnHasTempBuilding(const EventObject& event) {
  const bool pending = event.Data<bool>();
  // With nothing waiting there is nothing to undo, as once a building that was sent the moment it
  // was put down is saved: undo would ask about changes that the server already has.
  if (!pending) hasBatchEdit = false;
  if (pending && ShowsTheBox()) hasBatchEdit = true;
  Find("batchBtnPanel/batchConfirm")->SetActive(pending);
  Find("batchBtnPanel/batchConfirm_gray")->SetActive(!pending);
  ShowModeButtons(!pending && currentMode != CConst::EditMode::ReadyEdit_OneBuilding &&
                  currentMode != CConst::EditMode::BatchBuilding_OneBuilding);
}

void dialog_edit::OnBuildingsOfBoxChanged() {
  if (IsGM::Get()) return;
  if (!openOfflineMode) RefesBuildingList();
  RefreshBuildingRed();
}

void dialog_edit::ShowMessageCounts() {
  const auto visits = Injected<UserVisitDataModuleImpl>();
  Find("OtherFarmIcon")
      ->GetOrAdd<OtherFarmIcon>()
      ->SetData(visits->NewLikeCount, visits->NewMsgNum);
}

void dialog_edit::OnMessageClick() {
  Game::Sequence()->Insert(ShowUIFormChunkSetting("OtherFarmMessageView"));
}

// The island as it stands, in a frame, to keep or to share.
void dialog_edit::OnCaptureClick() {
  PlayNormalUIBtnSound();
  OpenView("GameFeed");
}

void dialog_edit::CreateCursorBuilding(const Ref<Ground_tile>& data, const std::string& sid,
                                       Vec3 defaultPos, Vec3i buildingRealPos, bool isTurn,
                                       bool deleteWhenCancel) {
  RefreshClearModeBtn();
  if (_cursorBuilding) Build();
  _cursorBuilding = CursorBuilding::CreateOne(data->ID, sid, defaultPos, buildingRealPos,
                                              deleteWhenCancel, false, isTurn);
  DropBuilding::SetTapUp(_cursorBuilding);
  InitCursorBuildingBtns();
}

void dialog_edit::InitCursorBuildingBtns() {
  if (!_cursorBuilding) return;
  _cursorBuilding->setBtnsAction({.confirm = {this, &dialog_edit::OnOneBuildingConfirmClick},
                                  .cancel = {this, &dialog_edit::OnOneBuildingCancelClick},
                                  .turn = {this, &dialog_edit::OnOneBuildingTurnClick},
                                  .remove = {this, &dialog_edit::OnOneBuildingRemoveClick},
                                  .copy = {this, &dialog_edit::OnOneBuildingCopyClick}});
  _cursorBuilding->setBtnsActionExtention({this, &dialog_edit::OnOneBuildingCopyClick_Left},
                                          {this, &dialog_edit::OnOneBuildingCopyClick_Right},
                                          {this, &dialog_edit::OnOneBuildingCopyClick_Up},
                                          {this, &dialog_edit::OnOneBuildingCopyClick_Down});
}

// A developer's copy: the building is put down, and one more of it, without a record yet, is
// taken beside it.
void dialog_edit::OnOneBuildingCopyClick() {
  if (!_cursorBuilding) return;
  const CursorBuilding::Data data = _cursorBuilding->GetCurrentData();
  const auto row = _cursorBuilding->GetCfgData();
  _cursorBuilding->OnBuild();
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  _cursorBuilding = nullptr;
  TakeCopy(row, NeighbouringBlock(row, WorldUtil::WorldPos2CellPos(data.pos), data.isTurn),
           data.isTurn);
}

void dialog_edit::OnOneBuildingCopyClick_Left() { CopyTowards(CopySide::Left); }
void dialog_edit::OnOneBuildingCopyClick_Right() { CopyTowards(CopySide::Right); }
void dialog_edit::OnOneBuildingCopyClick_Up() { CopyTowards(CopySide::Up); }
void dialog_edit::OnOneBuildingCopyClick_Down() { CopyTowards(CopySide::Down); }

void dialog_edit::CopyTowards(CopySide side) {
  if (!_cursorBuilding) return;
  if (!TempBuildingData::IsHadInit()) return Tip::T("正在等待消息返回");
  const CursorBuilding::Data data = _cursorBuilding->GetCurrentData();
  const auto row = _cursorBuilding->GetCfgData();
  _cursorBuilding->OnBuild();
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  _cursorBuilding = nullptr;
  const Vec3i at = WorldUtil::WorldPos2CellPos(data.pos);
  const Vec2i extent = WorldUtil::Extent(*row, data.isTurn);
  const Vec3i cell = side == CopySide::Left    ? Vec3i(at.x, at.y + extent.y, 0)
                     : side == CopySide::Right ? Vec3i(at.x, at.y - extent.y, 0)
                     : side == CopySide::Up    ? Vec3i(at.x + extent.x, at.y, 0)
                                               : Vec3i(at.x - extent.x, at.y, 0);
  TakeCopy(row, cell, data.isTurn);
}

void dialog_edit::TakeCopy(const Ref<Ground_tile>& row, Vec3i cell, bool isTurn) {
  _cursorBuilding =
      CursorBuilding::CreateOne(row->ID, CConst::FARM_STORE_SIMUL_SID,
                                WorldUtil::CellPos2WorldPos(cell), {0, 0, 0}, true, false, isTurn);
  InitCursorBuildingBtns();
  DropBuilding::SetTapUp(_cursorBuilding);
}

// Down where it stands when it may stand there, else back where it was.
void dialog_edit::Build() {
  if (!_cursorBuilding) return;
  if (_cursorBuilding->SetTilesState()) {
    _cursorBuilding->OnBuild();
    hasBatchEdit = true;
  } else {
    _cursorBuilding->OnCancel();
    Tip::TL("tip_farm_edit_posInvalid");
  }
  _cursorBuilding = nullptr;
  ExitFromOneBuildingMode();
}

void dialog_edit::ExitFromOneBuildingMode(bool isRefreshPandlDisplay) {
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding) {
    ChangeEditMode(CConst::EditMode::ReadyEdit, isRefreshPandlDisplay);
  } else if (currentMode == CConst::EditMode::BatchBuilding_OneBuilding) {
    ChangeEditMode(CConst::EditMode::BatchBuilding, isRefreshPandlDisplay);
    if (!openOfflineMode) RefesBuildingList();
  } else if (currentMode == CConst::EditMode::BackBuilding) {
    if (!openOfflineMode) RefesBuildingList();
  }
}

void dialog_edit::OnOneBuildingConfirmClick() {
  Click("OneBuildingConfirmClick_确认并点击单个建筑");
  PlayNormalUIBtnSound();
  if (!_cursorBuilding) return;
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding) {
    Build();
    TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
    return;
  }
  if (!_cursorBuilding->SetTilesState()) {
    _cursorBuilding->OnCancel();
    Tip::TL("tip_farm_edit_posInvalid");
    _cursorBuilding = nullptr;
    return ExitFromOneBuildingMode();
  }
  const CursorBuilding::Data data = _cursorBuilding->GetCurrentData();
  const auto row = _cursorBuilding->GetCfgData();
  TempBuildingData::ReduceFromBox(data.sid);
  const auto next = BuildingDataModule()->GetIdleBuilding(row->ID);
  if (!next) {
    Build();
    TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::Batch);
    return;
  }
  PlaceAndTakeTheNext(row, data, next->sid);
}

// The next of the same kind from the box goes beside the one just put down.
void dialog_edit::PlaceAndTakeTheNext(const Ref<Ground_tile>& row, const CursorBuilding::Data& data,
                                      const std::string& nextSid) {
  _cursorBuilding->OnBuild();
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  hasBatchEdit = true;
  _cursorBuilding = nullptr;
  const Vec3i cell = NeighbouringBlock(row, WorldUtil::WorldPos2CellPos(data.pos), data.isTurn);
  _cursorBuilding = CursorBuilding::CreateOne(row->ID, nextSid, WorldUtil::CellPos2WorldPos(cell),
                                              {0, 0, 0}, true, false, data.isTurn);
  InitCursorBuildingBtns();
  DropBuilding::SetTapUp(_cursorBuilding);
}

Vec3i dialog_edit::NeighbouringBlock(const Ref<Ground_tile>& row, Vec3i origin, bool isTurn) const {
  const Vec2i extent = WorldUtil::Extent(*row, isTurn);
  const auto block = [&](Vec3i offset) {
    return Vec3i(origin.x + offset.x * extent.x, origin.y + offset.y * extent.y, 0);
  };
  for (const Vec3i offset : CConst::AutoBuildingPos) {
    if (newPosCanBuild(*row, block(offset))) return block(offset);
  }
  return block(CConst::AutoBuildingPos.front());
}

// Tested by the rows and columns as they are, whatever the turn.
bool dialog_edit::newPosCanBuild(const Ground_tile& buildingCfg, Vec3i newPos) const {
  const auto world = World::Current();
  if (!world) return false;
  for (int i = 0; i < buildingCfg.Row; ++i) {
    for (int j = 0; j < buildingCfg.Col; ++j) {
      if (!world->CheckPos(newPos.x + i, newPos.y + j, true, false, false)) return false;
    }
  }
  return true;
}

void dialog_edit::OnOneBuildingCancelClick() {
  if (!_cursorBuilding) return;
  Click("OnOneBuildingCancelClick_单个建筑取消点击");
  _cursorBuilding->OnCancel();
  _cursorBuilding = nullptr;
  // Back where the server has it, a building moved on its own leaves nothing to save, and the
  // tools that a pending change hides come back.
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding) TempBuildingData::Clear();
  ExitFromOneBuildingMode();
}

void dialog_edit::OnOneBuildingTurnClick() {
  if (!_cursorBuilding) return;
  const CursorBuilding::Data data = _cursorBuilding->GetCurrentData();
  const auto row = _cursorBuilding->GetCfgData();
  const std::string turnedArt =
      "Prefab/Building/" + std::to_string(row->ID) + (data.isTurn ? "" : "t");
  const bool hasTurnedArt = Injected<IResourcesService>()->TryLoadAsset<Node>(turnedArt) != nullptr;
  if (!hasTurnedArt && row->Row == row->Col) return _cursorBuilding->Turn();
  CursorBuilding::Remove();
  _cursorBuilding = CursorBuilding::CreateOne(row->ID, data.sid, data.pos, data.realPos,
                                              data.deleteWhenCancel, true, !data.isTurn);
  DropBuilding::SetTapUp(_cursorBuilding);
  InitCursorBuildingBtns();
}

void dialog_edit::OnOneBuildingRemoveClick() {
  if (!_cursorBuilding) return;
  Click("OnOneBuildingRemoveClick_单个建筑物点击删除");
  // The box opens on the stored building's tab.
  selectBuildingIndex = _cursorBuilding->GetCfgData()->buildingType;
  const std::string sid = _cursorBuilding->GetCurrentData().sid;
  _cursorBuilding->OnRemove();
  // Until the batch is saved the box list shows it among the stored.
  if (currentMode == CConst::EditMode::BatchBuilding_OneBuilding)
    BuildingDataModule()->TempRecovery(sid);
  _cursorBuilding = nullptr;
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding)
    TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  ExitFromOneBuildingMode();
}

void dialog_edit::OnBackBtnClick() {
  if (_editorMode == kViewOnly) {
    ChangeEditMode(CConst::EditMode::Normal);
    return CloseView();
  }
  PlayNormalUIBtnSound();
  HideSonPanel();
  if (currentMode == CConst::EditMode::ReadyEdit) return LeaveEditMode();
  // Buildings are asked about before tiles.
  if (TempBuildingData::HasChange()) {
    return AskToSave("tip_edit_savebuilding_tile",
                     {this,
                      [this] {
                        if (!OnBatchConfirmBtnClick()) return;
                        PlayNormalUIBtnSound();
                        Find("road_edit_panel/choosePanel/RemoveRoadBtnBG")->SetActive(true);
                        ChangeEditMode(CConst::EditMode::ReadyEdit);
                        Click("Save_ConfirmBtn_保存确认按钮");
                      }},
                     {this, [this] {
                        TempBuildingData::CancelHandle();
                        hasBatchEdit = false;
                        TempBuildingData::Clear();
                        ChangeEditMode(CConst::EditMode::ReadyEdit);
                        Click("SaveFail_保存失败");
                      }});
  }
  if (TempTileData::HasChange()) {
    return AskToSave("tip_edit_saveroad_tile",
                     {this,
                      [this] {
                        OnRoadConfirmClick();
                        TempBuildingData::Clear();
                        ChangeEditMode(CConst::EditMode::ReadyEdit);
                      }},
                     {this, [this] {
                        OnRoadCancelClick();
                        ChangeEditMode(CConst::EditMode::ReadyEdit);
                        Click("GroundSaveFail_保存失败");
                      }});
  }
  // A brush chosen with nothing painted yet is put away with the tool.
  if (IsPainting()) OnRoadCancelClick();
  ChangeEditMode(CConst::EditMode::ReadyEdit);
}

bool dialog_edit::IsPainting() const {
  return currentMode == CConst::EditMode::Ground || currentMode == CConst::EditMode::Road ||
         currentMode == CConst::EditMode::RemoveRoad;
}

// A building in hand goes back as its cancel button would send it; otherwise back leaves the tool,
// and from the start the dialog.
void dialog_edit::OnEscape() {
  if (APopupIsInFront()) return;
  if (_cursorBuilding) return OnOneBuildingCancelClick();
  OnBackBtnClick();
}

void dialog_edit::LeaveEditMode() {
  ChangeEditMode(CConst::EditMode::Normal);
  CloseView();
  Game::Event().Dispatch(LocalMessageType::CC_ON_REFESH_PEOPLE_NUM);
}

void dialog_edit::ChangeBuildingModeBtnClick() {
  openOfflineMode = false;
  if (_OffLineTipText) _OffLineTipText->SetActive(false);
  PlayNormalUIBtnSound();
  const auto toTheBuildingTool = [this] {
    OnChangeBatchBuildingModeBtnClick(CConst::EditMode::BatchBuilding);
    TempBuildingData::Clear();
    RefreshClearModeBtn();
    if (!IsGM::Get()) Find("Road_SelectOne_Panel")->SetActive(false);
  };
  if (!TempTileData::HasChange()) return toTheBuildingTool();
  AskToSave("tip_edit_saveroad_tile",
            {this,
             [this, toTheBuildingTool] {
               OnRoadConfirmClick();
               toTheBuildingTool();
             }},
            {this, [this, toTheBuildingTool] {
               OnRoadCancelClick();
               toTheBuildingTool();
             }});
}

void dialog_edit::OnChangeBatchBuildingModeBtnClick(CConst::EditMode mode) {
  PlayNormalUIBtnSound();
  if (mode == currentMode) return;
  ChangeEditMode(mode);
  InitBuildingList();
}

void dialog_edit::clearModeBtnClick() {
  const bool toRecycle = currentMode == CConst::EditMode::BatchBuilding;
  ChangeEditMode(toRecycle ? CConst::EditMode::BackBuilding : CConst::EditMode::BatchBuilding);
  RefreshClearModeBtn();
}

void dialog_edit::OnEraserButtonClick() { ChangeEditMode(CConst::EditMode::EraserBuilding); }

void dialog_edit::OnSkinButtonClick() {
  PlayNormalUIBtnSound();
  thornvale::OpenView("BuildingSkinMainView");
  Click("SkinButtonClick_皮肤按钮");
}

// Whatever takes the cursor away, a building in hand goes back as its cancel would send it.
void dialog_edit::HideSonPanel() {
  if (std::exchange(_cursorBuilding, nullptr)) CursorBuilding::PutBackTheOneInHand();
  CursorBuilding::Remove();
}

}  // namespace thornvale
