/*
 * Moves one building at a time by way of a cursor building that stands in for the one lifted off
 * the map. A tap reads the building from the world, lifts it and creates the cursor, whose buttons
 * then call back here. The shared state is _cursorBuilding, null while nothing is held. Putting
 * down, cancelling and removing clear it and return the mode from ReadyEdit_OneBuilding to
 * ReadyEdit.
 */
#include "edit/dialog_edit.h"

#include "buildings/building_utils.h"
#include "core/log.h"
#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "sdk/sdk_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/world.h"
#include "world/world_util.h"

namespace thornvale {
namespace {

constexpr char kView[] = "dialog_edit";
constexpr int kViewOnly = 1;

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

}  // namespace

void dialog_edit::InitUI() { OnClick("normalBackBtn", {this, &dialog_edit::OnBackBtnClick}); }

void dialog_edit::onOpen(const Payload& arg) {
  // Any argument but 1 counts as 0, as does none at all, so 2 opens the dialog for editing.
  _editorMode = arg.GetOr<int>(0) == kViewOnly ? kViewOnly : 0;
  Find("titlePanel")->SetActive(_editorMode != kViewOnly);
  ChangeEditMode(CConst::EditMode::ReadyEdit);
  TempBuildingData::Ready();
  Game::UI()->DisplayHud(false);
  BindEvent(LocalMessageType::OnTapBuildingWhenReadyEditMode, {this, &dialog_edit::OnTapBuilding});
  BindEvent(LocalMessageType::OnChangeBuildingWhenOneBuildingEdit,
            {this, &dialog_edit::OnChangeBuilding});
}

void dialog_edit::onClose() {
  HideSonPanel();
  ChangeEditMode(CConst::EditMode::Normal);
  Game::UI()->DisplayHud(true);
  BaseDialog::onClose();
}

void dialog_edit::ChangeEditMode(CConst::EditMode mode) {
  Log::Debug("edit mode {0} to {1}", static_cast<int>(currentMode), static_cast<int>(mode));
  lastMode = std::exchange(currentMode, mode);
  EditModeManager::Instance().SetMode(mode);
}

void dialog_edit::OnTapBuilding(const EventObject& event) {
  if (_editorMode == kViewOnly) return;
  const auto world = World::Current();
  if (!world) return;
  ChangeEditMode(CConst::EditMode::ReadyEdit_OneBuilding);
  const Vec3 tapped = event.Data<Vec3>();
  // Everything the cursor needs is read while the building still stands, before OnRecoveryBuilding
  // lifts it.
  const Vec3 position = world->BuildingTargetPos2CenterPos(tapped);
  const Vec3i origin = world->GetBuildingRealPos(tapped);
  const bool turned = world->BuildingIsTurn(origin);
  const int id = world->GetTileId(World::Layer::Building, origin);
  if (id == -1) return;
  const std::string sid = BuildingUtils::GetSidByCellpos(origin);
  world->OnRecoveryBuilding(position, false);
  if (const auto row = Ground_tile::Get(id)) {
    CreateCursorBuilding(row, sid, position, origin, turned);
    // The lifted building leaves nothing pending until it is put down.
    TempBuildingData::Ready();
  }
}

void dialog_edit::OnChangeBuilding(const EventObject& event) {
  if (!_cursorBuilding) return;
  _cursorBuilding = CursorBuilding::ChangeNewBuilding(event.Data<Vec3>());
  DropBuilding::SetTapUp(_cursorBuilding);
  InitCursorBuildingBtns();
}

void dialog_edit::CreateCursorBuilding(const Ref<Ground_tile>& data, const std::string& sid,
                                       Vec3 defaultPos, Vec3i buildingRealPos, bool isTurn) {
  // A building still held is put down or returned first, for the handle to it is overwritten
  // below.
  if (_cursorBuilding) Build();
  _cursorBuilding =
      CursorBuilding::CreateOne(data->ID, sid, defaultPos, buildingRealPos, false, false, isTurn);
  DropBuilding::SetTapUp(_cursorBuilding);
  InitCursorBuildingBtns();
}

void dialog_edit::InitCursorBuildingBtns() {
  if (!_cursorBuilding) return;
  _cursorBuilding->setBtnsAction({.confirm = {this, &dialog_edit::OnOneBuildingConfirmClick},
                                  .cancel = {this, &dialog_edit::OnOneBuildingCancelClick},
                                  .turn = {this, &dialog_edit::OnOneBuildingTurnClick},
                                  .remove = {this, &dialog_edit::OnOneBuildingRemoveClick}});
}

// Down where it stands when it may stand there, else back where it was.
void dialog_edit::Build() {
  if (!_cursorBuilding) return;
  // The ground is tested at this moment, and a refused spot ends the hold as well: the building
  // goes back and the player is told.
  if (_cursorBuilding->SetTilesState()) {
    _cursorBuilding->OnBuild();
  } else {
    _cursorBuilding->OnCancel();
    Tip::TL("tip_farm_edit_posInvalid");
  }
  _cursorBuilding = nullptr;
  ExitFromOneBuildingMode();
}

void dialog_edit::ExitFromOneBuildingMode() {
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding)
    ChangeEditMode(CConst::EditMode::ReadyEdit);
}

void dialog_edit::OnOneBuildingConfirmClick() {
  Click("OneBuildingConfirmClick_确认并点击单个建筑");
  PlayNormalUIBtnSound();
  Build();
  // Sent after Build, so that the update follows the outcome, whether the building was put down or
  // went back.
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
}

void dialog_edit::OnOneBuildingCancelClick() {
  if (!_cursorBuilding) return;
  Click("OnOneBuildingCancelClick_单个建筑取消点击");
  _cursorBuilding->OnCancel();
  _cursorBuilding = nullptr;
  ExitFromOneBuildingMode();
}

void dialog_edit::OnOneBuildingTurnClick() {
  if (!_cursorBuilding) return;
  // Copied by value, since the cursor it describes is removed below before a new one is made from
  // it.
  const CursorBuilding::Data data = _cursorBuilding->GetCurrentData();
  const auto row = _cursorBuilding->GetCfgData();
  // The art wanted is that of the other orientation: for ID 120 it is 120t when unturned now, and
  // 120 when turned.
  const std::string turnedArt =
      "Prefab/Building/" + std::to_string(row->ID) + (data.isTurn ? "" : "t");
  const bool hasTurnedArt = Injected<IResourcesService>()->TryLoadAsset<Node>(turnedArt) != nullptr;
  // A square footprint, say 2 by 2, covers the same cells either way, so without separate art the
  // cursor turns in place. One of 2 by 3, or one with its own turned art, is made anew with the
  // turn flipped.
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
  _cursorBuilding->OnRemove();
  _cursorBuilding = nullptr;
  // Tested before the exit below, which changes the mode to ReadyEdit and would make this test
  // fail, so that nothing would be sent.
  if (currentMode == CConst::EditMode::ReadyEdit_OneBuilding)
    TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  ExitFromOneBuildingMode();
}

void dialog_edit::OnBackBtnClick() {
  PlayNormalUIBtnSound();
  // A building in hand is settled and sent before closing, because onClose drops the cursor
  // without putting it down.
  if (_cursorBuilding) OnOneBuildingConfirmClick();
  CloseView();
}

void dialog_edit::HideSonPanel() {
  CursorBuilding::Remove();
  _cursorBuilding = nullptr;
}

}  // namespace thornvale
