// The edit dialog's ground tool: a list of ground and roads to paint with and a toggle that takes
// roads away. The world paints each tapped cell into the pending tiles, which are saved in one
// request or drawn again from the island's records.
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "devtools/is_gm.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "edit/views/dialog_edit.h"
#include "edit/views/farm_ground_choose_item.h"
#include "engine/widgets/image.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "util/sprite_loading.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Mode = CConst::EditMode;

// An icon's path is this prefix with the row's Icon joined on, so a row stores the bare sprite
// name.
constexpr char kIconPath[] = "Atlas/GroundIcon%GroundIcon.";
constexpr char kTabs[] = "road_edit_panel/choosePanel/tab";
constexpr char kRemoveRoad[] = "road_edit_panel/choosePanel/RemoveRoadBtnBG";
// Guides point at a road by its place among all roads.
constexpr int kFirstRoadBinderId = 2001;
constexpr int kHiddenLock = 2;
constexpr int kDeveloperLock = 3;

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick("dialog_edit", label, ""); }

// Rows with either lock value show only when IsGM::Get() is true. InitGrounpRoadList asks this for
// ground rows alone; roads are listed whatever their Lock.
bool HiddenFromPlayers(const Ground_tile& row) {
  return !IsGM::Get() && (row.Lock == kHiddenLock || row.Lock == kDeveloperLock);
}

}  // namespace

// Tab child i stands for ground type i + 1, so the first tab lists type 1. The strip shows only in
// developer mode, yet its buttons are wired either way.
void dialog_edit::InitRoadListTab() {
  const auto tabs = Find(kTabs);
  tabs->SetActive(IsGM::Get());
  for (int i = 0; i < tabs->ChildCount(); ++i) {
    tabs->Child(i)->Child(0)->Get<Button>()->onClick.Add(
        {this, [this, i] { OnChangeGroundTypeSelect(i + 1); }});
  }
}

// Tapping the tab already chosen changes nothing, since a rebuild would release the cells and
// forget the selected one.
void dialog_edit::OnChangeGroundTypeSelect(int index) {
  if (index == selectGroundTypeIndex) return;
  selectGroundTypeIndex = index;
  InitGrounpRoadList();
}

void dialog_edit::setRoadSelectTab(int index) {
  const auto tabs = Find(kTabs);
  for (int i = 0; i < tabs->ChildCount(); ++i) {
    const float scale = index == i + 1 ? 1.2f : 1;
    tabs->Child(i)->Find("1")->SetLocalScale({scale, scale, scale});
  }
}

// Builds the list afresh for the current type: ground rows first, then roads. The old cells are
// released over a copy of the item list, so releasing one cannot upset the loop.
void dialog_edit::InitGrounpRoadList() {
  setRoadSelectTab(selectGroundTypeIndex);
  const auto content = Find("road_edit_panel/roadList/Viewport/Content");
  // The box beside it keeps its cells as it slides away.
  for (const Handle<Node>& item : std::vector(ListItem())) {
    if (item->Parent() == content) ReleaseItem(item);
  }
  // The selected cell may be among those just released, so it is forgotten here without a call to
  // UnSelect.
  selectGroundItem = nullptr;
  const auto addCell = [&](const Ref<Ground_tile>& row, Mode mode) {
    const auto cell = AddItem<FarmGroundChooseItem>(FarmGroundChooseItem::kPath, content);
    cell->Init(kIconPath, row, {this, [this, row, mode] { OnCellClick(row, mode); }},
               {this, &dialog_edit::OnUnSelectGroundItem});
    return cell;
  };
  for (const auto& row : *TileCfg::Instance().GetCfgsByEditType(Mode::Ground)) {
    if (HiddenFromPlayers(*row) || row->GroundType != selectGroundTypeIndex) continue;
    addCell(row, Mode::Ground);
  }
  const auto& roads = *TileCfg::Instance().GetCfgsByEditType(Mode::Road);
  for (size_t i = 0; i < roads.size(); ++i) {
    if (roads[i]->GroundType != selectGroundTypeIndex) continue;
    const auto cell = addCell(roads[i], Mode::Road);
    // The id counts from the road's place in the whole table, skipped types included, so it does
    // not shift with the tab. The third road, i = 2, is 2003 even when the two before it are of
    // another type.
    UIDataBinder::DynamicBindProxy(kFirstRoadBinderId + static_cast<int>(i), gameobject,
                                   cell->Find("icon"));
  }
}

void dialog_edit::RefeshGroundList() { InitGrounpRoadList(); }

// The toggle is a fixed node, not a list cell, so its component is fetched or added once and set
// up again on each entry to the tool. It needs the dialog as its parent, because Toggle reports
// the selection through GetParent.
void dialog_edit::InitRemoveRoadBtn() {
  const auto toggle = Find(kRemoveRoad)->GetOrAdd<FarmGroundChooseItem>();
  toggle->SetParent(Ref<BaseUIView>(this));
  toggle->InitNoIcon("",
                     {this,
                      [this] {
                        // No row goes with taking roads away: ShowBrush reads the row for
                        // Mode::Road only, and OnCellClick leaves it out of the removal event.
                        OnCellClick(nullptr, Mode::RemoveRoad);
                        Click("RemoveRoadBtn_取消道路设置按钮");
                      }},
                     {this, &dialog_edit::OnUnSelectGroundItem});
}

// Keeps one cell lit at a time. UnSelect does not fire the old cell's callback, which would put
// the mode back to ChooseBaseTile just after the new cell had set its own. The comparison keeps a
// cell from switching itself off.
void dialog_edit::OnSelectGroundItem(Handle<FarmGroundChooseItem> item) {
  if (selectGroundItem && selectGroundItem != item) selectGroundItem->UnSelect();
  selectGroundItem = item;
}

void dialog_edit::OnUnSelectGroundItem() {
  selectGroundItem = nullptr;
  ChangeEditMode(Mode::ChooseBaseTile, false);
}

// A road, or taking roads away, covers the tools with the brush alone.
void dialog_edit::ShowBrush(const Ref<Ground_tile>& data, Mode mode) {
  Find("road_edit_panel")->SetActive(false);
  Find("Road_SelectOne_Panel")->SetActive(true);
  Find("buildingMaskImage")->SetActive(true);
  Find("normalBackBtn")->SetActive(false);
  Find("Road_SelectOne_Panel/chooseTile")->SetActive(mode == Mode::Road);
  Find("Road_SelectOne_Panel/chooseTileRemoveRoad")->SetActive(mode == Mode::RemoveRoad);
  // The row may be null when roads are being taken away, so its icon is read for a road alone.
  if (mode == Mode::Road)
    LoadSprite(Find<Image>("Road_SelectOne_Panel/chooseTile"), kIconPath + data->Icon);
  ShowModeButtons(false);
}

// Undoes ShowBrush except for the mode buttons, which OnHasTempRoad brings back once no tiles are
// pending and the brush mode has been left.
void dialog_edit::HideBrush() {
  Find("road_edit_panel")->SetActive(true);
  Find("Road_SelectOne_Panel")->SetActive(false);
  Find("buildingMaskImage")->SetActive(false);
  Find("normalBackBtn")->SetActive(true);
  ShowCapture(true);
}

// Ground keeps the panel open beside the painting, while a road or the removal swaps it for the
// brush. The mode is changed before the event tells listeners what to paint with. Removal has an
// event of its own with a string payload; the other carries the row.
void dialog_edit::OnCellClick(const Ref<Ground_tile>& data, Mode onChooseMode) {
  const bool brushAlone = onChooseMode == Mode::Road || onChooseMode == Mode::RemoveRoad;
  if (brushAlone) ShowBrush(data, onChooseMode);
  ChangeEditMode(onChooseMode, !brushAlone);
  PlayNormalUIBtnSound();
  if (onChooseMode == Mode::RemoveRoad) {
    Game::Event().Dispatch(LocalMessageType::OnTileRemoveBaseTileWhenEdit, std::string());
  } else {
    Game::Event().Dispatch(LocalMessageType::OnTileChangeBaseTileWhenEdit, data);
  }
}

// Confirm and cancel share this ending and differ only in whether the pending tiles are sent or
// given up. The cell is unselected silently, so the mode is changed once, here. The world's grid
// and road entities are cleared before the tiles are settled, if a world is there.
void dialog_edit::EndPainting(bool save) {
  if (selectGroundItem) selectGroundItem->UnSelect();
  selectGroundItem = nullptr;
  ChangeEditMode(Mode::ChooseBaseTile, false);
  if (const auto world = World::Current()) {
    world->ClearSimGrid();
    world->ClearRoadEntity();
  }
  if (save) {
    TempTileData::UpdateToServer();
    Click("OnRoadConfirmClick_确定摆放对钩按钮");
  } else {
    TempTileData::CancelHandle();
  }
  HideBrush();
  Game::Event().Dispatch(LocalMessageType::OnUpRoad);
}

void dialog_edit::OnRoadConfirmClick() { EndPainting(true); }

void dialog_edit::OnRoadCancelClick() { EndPainting(false); }

void dialog_edit::OnHasTempRoad(const EventObject& event) {
  const bool pending = event.Data<bool>();
  Find("roadBtnPanel/roadConfirm")->SetActive(pending);
  Find("roadBtnPanel/roadConfirm_gray")->SetActive(!pending);
  // The ground tool, pressed again, starts afresh and would drop the painted tiles; the brush of a
  // road covers the tools until it is put away.
  if (pending) return ShowModeButtons(false);
  if (currentMode != Mode::Road && currentMode != Mode::RemoveRoad) ShowModeButtons(true);
}

void dialog_edit::ChangeRoadModeBtnClick() {
  // The member is emptied before OnCancel runs, so whatever that call sets off no longer finds a
  // building in hand.
  if (_cursorBuilding) {
    std::exchange(_cursorBuilding, nullptr)->OnCancel();
    ChangeEditMode(Mode::BatchBuilding);
  }
  const auto toTheGroundTool = [this] {
    OnChooseGroundBtnClick(Mode::ChooseBaseTile);
    Find(kRemoveRoad)->SetActive(true);
    if (!IsGM::Get()) Find("Road_SelectOne_Panel")->SetActive(false);
  };
  // With no building changes waiting there is nothing to ask about, and the tool opens at once.
  // Otherwise the player first saves or discards them.
  if (!TempBuildingData::HasChange()) {
    if (selectGroundItem) selectGroundItem->UnSelect();
    PlayNormalUIBtnSound();
    return toTheGroundTool();
  }
  AskToSave("tip_edit_savebuilding_tile",
            {this,
             [this, toTheGroundTool] {
               // A save that is turned down leaves the player where they were, with the changes
               // still waiting.
               if (!OnBatchConfirmBtnClick()) return;
               if (selectGroundItem) selectGroundItem->UnSelect();
               PlayNormalUIBtnSound();
               toTheGroundTool();
             }},
            {this, [this, toTheGroundTool] {
               HideSonPanel();
               TempBuildingData::CancelHandle();
               hasBatchEdit = false;
               TempBuildingData::Clear();
               toTheGroundTool();
             }});
}

// Everything inside the test runs only on a real change of mode. From Mode::Ground the tool button
// asks for ChooseBaseTile, so the list is rebuilt and the tile record started again; pressed again
// in ChooseBaseTile, it only plays the sound and logs the click.
void dialog_edit::OnChooseGroundBtnClick(Mode mode) {
  PlayNormalUIBtnSound();
  if (mode != currentMode) {
    ChangeEditMode(mode);
    // Set directly, since OnChangeGroundTypeSelect would skip the rebuild if type 1 were already
    // chosen.
    selectGroundTypeIndex = 1;
    InitGrounpRoadList();
    InitRemoveRoadBtn();
    TempTileData::Ready();
  }
  Click("EditGround_编辑地面区域");
}

void dialog_edit::AskToSave(const char* question, Callback<> save, Callback<> discard) {
  Tip::P3(Game::Localize(question), std::move(save), std::move(discard),
          Game::Localize("tip_edit_savebuilding_confirm"),
          Game::Localize("tip_edit_savebuilding_cancel"),
          Game::Localize("tip_edit_savebuilding_tip"));
}

}  // namespace thornvale
