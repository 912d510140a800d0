#include "edit/views/dialog_edit_one_building.h"

#include "core/constants/c_const.h"
#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "edit/views/panel_edit_one_building.h"
#include "engine/widgets/button.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "dialog_edit_oneBuidling";
constexpr char kPanel[] = "Prefab/UI/EditView/panel_editOneBuilding";
constexpr char kPanelName[] = "panel_editOneBuilding";

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

// A guide holds the back key and veils the building's bar, so an editor opened under it could not
// be left: the long press is refused meanwhile, and so is one whose arrow a guide overtook.
bool AGuideHoldsTheIsland() { return CConst::IsForceGuide() || Game::Guide()->HasGoingGuide(); }

}  // namespace

bool panel_editOneBuilding::CanOpen() {
  return !CursorBuilding::Current() && !AGuideHoldsTheIsland();
}

void panel_editOneBuilding::Open(int cid, const std::string& sid, Vec3 pos, Vec3i realPos,
                                 bool deleteWhenCancel, bool isTurn) {
  OpenView(kView, OneBuildingEdit{cid, sid, pos, realPos, deleteWhenCancel, isTurn});
}

void dialog_edit_oneBuidling::InitUI() { CenterDownPanel = Find("center_down"); }

void dialog_edit_oneBuidling::onOpen(const Payload& arg) {
  const auto edit = arg.Get<OneBuildingEdit>();
  AddPanel();
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, CConst::EditMode::OneBuilding);
  _cursor = CursorBuilding::CreateOne(edit.cid, edit.sid, edit.pos, edit.realPos,
                                      edit.deleteWhenCancel, false, edit.isTurn);
  DropBuilding::SetTapUp(_cursor);
  Wire();
  BindEvent(LocalMessageType::OnChangeBuildingWhenOneBuildingEdit,
            {this, &dialog_edit_oneBuidling::OnChangeBuilding});
}

// The panel's own buttons stay out of sight, at no size: the player acts through the bar that the
// cursor carries. They do what the bar's do, and confirm follows the placement test as the bar's.
void dialog_edit_oneBuidling::AddPanel() {
  const auto panel = AddItem(kPanel, CenterDownPanel);
  panel->name = kPanelName;
  panel->SetLocalPosition({0, 0, 0});
  panel->SetLocalScale({0, 0, 0});
  const auto button = [](std::string_view name) {
    return Format("center_down/{0}/{1}", kPanelName, name);
  };
  _confirmBtn = OnClick(button("confirm"), {this, &dialog_edit_oneBuidling::OnConfirm});
  OnClick(button("cancel"), {this, &dialog_edit_oneBuidling::OnCancel});
  OnClick(button("turn"), {this, &dialog_edit_oneBuidling::OnTurn});
  OnClick(button("removeBtn"), {this, &dialog_edit_oneBuidling::OnRemove});
  BindEvent(LocalMessageType::OnEditOneBuildingCanfirmBtnCanClickState,
            {this, [this](const EventObject& event) {
               if (_confirmBtn && event.m_eventData.Is<bool>())
                 _confirmBtn->interactable = event.Data<bool>();
             }});
}

// Another building tapped while one is in hand: the first is put down, the other picked up.
void dialog_edit_oneBuidling::OnChangeBuilding(const EventObject& event) {
  // One that can neither stand where it is nor go home stays in hand.
  const auto held = CursorBuilding::Current();
  if (held && !held->IsCanCancel() && !held->SetTilesState())
    return Tip::TL("tip_building_unableplace");
  _cursor = CursorBuilding::ChangeNewBuilding(event.Data<Vec3>());
  // A cancel of the next one drops what waits, so the first goes now; the next is recorded afresh,
  // so that its own confirm is sent although the first is still on its way.
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  TempBuildingData::Ready();
  DropBuilding::SetTapUp(_cursor);
  Wire();
}

void dialog_edit_oneBuidling::onClose() {
  if (std::exchange(_cursor, nullptr)) CursorBuilding::PutBackTheOneInHand();
  CursorBuilding::Remove();
  ReturnToTheModeBefore();
  BaseDialog::onClose();
}

// Unless something else has changed the mode meanwhile, as a map made ready sets it.
void dialog_edit_oneBuidling::ReturnToTheModeBefore() {
  const EditModeManager& modes = EditModeManager::Instance();
  if (modes.CurrentMode() != CConst::EditMode::OneBuilding) return;
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, modes.LastMode());
}

void dialog_edit_oneBuidling::Wire() {
  if (!_cursor) return;
  _cursor->setBtnsAction({.confirm = {this, &dialog_edit_oneBuidling::OnConfirm},
                          .cancel = {this, &dialog_edit_oneBuidling::OnCancel},
                          .turn = {this, &dialog_edit_oneBuidling::OnTurn},
                          .remove = {this, &dialog_edit_oneBuidling::OnRemove}});
}

void dialog_edit_oneBuidling::OnConfirm() {
  if (!_cursor) return;
  Click("OneBuildingConfirmClick_确认并点击单个建筑");
  PlayNormalUIBtnSound();
  if (!_cursor->SetTilesState()) return Tip::TL("tip_farm_edit_posInvalid");
  _cursor->OnBuild();
  _cursor = nullptr;
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  CloseView();
}

void dialog_edit_oneBuidling::OnCancel() {
  if (!_cursor) return;
  Click("OnOneBuildingCancelClick_单个建筑取消点击");
  if (!_cursor->IsCanCancel()) return Tip::TL("tip_building_unableplace");
  PlayNormalUIBtnSound();
  _cursor->OnCancel();
  _cursor = nullptr;
  TempBuildingData::Clear();
  CloseView();
}

// Without a building in hand there is nothing to put back.
void dialog_edit_oneBuidling::OnEscape() {
  if (!_cursor) return CloseView();
  OnCancel();
}

// A square building turns where it stands; any other is picked up again, turned.
void dialog_edit_oneBuidling::OnTurn() {
  if (!_cursor) return;
  PlayNormalUIBtnSound();
  const auto row = _cursor->GetCfgData();
  if (row->Row == row->Col) return _cursor->Turn();
  const CursorBuilding::Data data = _cursor->GetCurrentData();
  CursorBuilding::Remove();
  _cursor = CursorBuilding::CreateOne(row->ID, data.sid, data.pos, data.realPos,
                                      data.deleteWhenCancel, true, !data.isTurn);
  DropBuilding::SetTapUp(_cursor);
  Wire();
}

void dialog_edit_oneBuidling::OnRemove() {
  if (!_cursor) return;
  Click("OnOneBuildingRemoveClick_单个建筑物点击删除");
  PlayNormalUIBtnSound();
  _cursor->OnRemove();
  _cursor = nullptr;
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::None);
  CloseView();
}

}  // namespace thornvale
