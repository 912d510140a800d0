// The edit dialog's storage mode: the box of stored buildings by type, and the batch that saves or
// undoes every building change at once.
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "devtools/is_gm.h"
#include "edit/temp_building_data.h"
#include "edit/views/dialog_edit.h"
#include "edit/views/scroll_item.h"
#include "engine/anim/tween.h"
#include "player/utility.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

using BuildingType = CConst::BuildingType;

// The numeric value of a type is also the one-based place of its tab: binding, badges and the tab
// jump all take child type - 1. A type added here therefore needs its tab at that position in the
// strip.
constexpr BuildingType kBuildingTypes[] = {BuildingType::PeopleHouse,  BuildingType::BuildType,
                                           BuildingType::DressType,    BuildingType::SpecialType,
                                           BuildingType::Special2Type, BuildingType::Prosperity};
constexpr CConst::GmBuildingType kGmBuildingTypes[] = {CConst::GmBuildingType::Five,
                                                       CConst::GmBuildingType::Six};
constexpr char kTabs[] = "building_edit_panel/front";
// The value of Prosperity, not the length of an array: setBuildingSelectTab walks the children
// from 0 up to one below it.
constexpr int kTabCount = static_cast<int>(BuildingType::Prosperity);

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick("dialog_edit", label, ""); }

bool InBox(int cid) { return BuildingDataModule()->GetIdleBuildingsCount(cid) > 0; }

// Inside the tab's corner, where the next tab does not cover it, and raised onto its rim: lower, it
// stood over the end of the tab's word.
constexpr Vec2 kTabBadgeOffset{-14, 16};

}  // namespace

Handle<Node> dialog_edit::BuildingListContent() const {
  return Find("building_edit_panel/buildingList/Viewport/Content");
}

Handle<Node> dialog_edit::OfflineBuildList() const { return Find("offlineBuildList"); }

void dialog_edit::InitBuildingTab() {
  const auto tabs = Find(kTabs);
  // The click handler copies `type`, because it runs long after this loop has ended. `tabs` and
  // `bind` itself are used only while the method runs, so they can be captured by reference.
  const auto bind = [&](int type) {
    const auto tab = tabs->Child(type - 1);
    tab->Child(0)->Get<Button>()->onClick.Add(
        {this, [this, type] { OnChangeBuildingSelect(type); }});
  };
  for (const BuildingType type : kBuildingTypes) bind(static_cast<int>(type));
  for (const auto type : kGmBuildingTypes) {
    // The developer tabs are switched on or off explicitly here, and get a handler only when they
    // are on.
    tabs->Child(static_cast<int>(type) - 1)->SetActive(IsGM::Get());
    if (IsGM::Get()) bind(static_cast<int>(type));
  }
}

// Sets the index directly. OnChangeBuildingSelect would return early if tab 1 were already the
// selected one, and the list would not be filled.
void dialog_edit::InitBuildingList() {
  selectBuildingIndex = 1;
  RefesBuildingList();
}

void dialog_edit::OnChangeBuildingSelect(int index) {
  if (index == selectBuildingIndex) return;
  selectBuildingIndex = index;
  RefesBuildingList();
}

void dialog_edit::setBuildingSelectTab(int index) {
  const auto tabs = Find(kTabs);
  // Child i belongs to type i + 1, so index 3 turns on the mark of child 2 and turns off that of
  // each other child in range.
  for (int i = 0; i < kTabCount; ++i) tabs->Child(i)->Find("1")->SetActive(index == i + 1);
}

// The edit modes in which the list of stored buildings is filled. RefesBuildingList leaves the
// cells alone in the rest.
bool dialog_edit::ShowsTheBox() const {
  using Mode = CConst::EditMode;
  return currentMode == Mode::BatchBuilding || currentMode == Mode::BatchBuilding_OneBuilding ||
         currentMode == Mode::BackBuilding;
}

void dialog_edit::RefesBuildingList() {
  // The tab mark is set before the mode check, so it matches the selected index even when the list
  // itself is not being shown.
  setBuildingSelectTab(selectBuildingIndex);
  if (!ShowsTheBox()) return;
  const auto content = BuildingListContent();
  // The old cells go before new ones are added, since the rows of the previous tab share this
  // content node.
  ClearItem();
  const Ref<dialog_edit> self(this);
  for (const auto& row : TileCfg::Instance().GetBuildingByType(selectBuildingIndex)) {
    // A building kind with nothing stored gets no cell, so the list shows what can be placed now
    // rather than every row of the table.
    if (!InBox(row->ID)) continue;
    AddItem<scrollItem>(scrollItem::kPath, content)
        ->Init(self, content, row, BuildingDataModule()->GetIdleBuildings(row->ID), false);
  }
  RefreshBuildingRed(selectBuildingIndex);
}

// Each tab counts the buildings of its type that wait in the box, and the building mode button
// counts them all. Decorations may stay in the box, so they are not counted.
void dialog_edit::InitBuildingRed() {
  if (IsGM::Get()) return;
  RedManager& reds = RedManager::Instance();
  // The root node reports 0 of its own. The number on the mode button comes from the page nodes,
  // each registered below under its type number as sid.
  RegistRed(RedConst::main_ui_edit, {this, [](const std::string&) { return 0; }});
  reds.SetRedCallBack(RedConst::main_ui_edit, {this, [this](const RedNode& node) {
                                                 RedUtil::SetRedNum(
                                                     Find("ModeBtns/changeBuildingModeBtn"),
                                                     node.pointNum, 0, 0, 1, true);
                                               }});
  for (const BuildingType type : kBuildingTypes) {
    if (type == BuildingType::DressType) continue;
    const int t = static_cast<int>(type);
    const std::string sid = std::to_string(t);
    RegistRed(RedConst::main_ui_edit_page,
              {this, [this, t](const std::string&) { return GetBuildingAllCount(t); }}, sid);
    reds.SetRedCallBack(RedConst::main_ui_edit_page,
                        {this,
                         [this, t](const RedNode& node) {
                           RedUtil::SetRedNum(Find(kTabs)->Child(t - 1), node.pointNum,
                                              kTabBadgeOffset.x, kTabBadgeOffset.y, 1, true);
                         }},
                        sid);
  }
}

int dialog_edit::GetBuildingAllCount(int select) const {
  // Without the list's content node, or away from the player's own city, there is nothing to count
  // and the badge gets 0.
  if (!BuildingListContent() || !Utility::IsSelfCityScene()) return 0;
  int count = 0;
  for (const auto& row : TileCfg::Instance().GetBuildingByType(select))
    count += BuildingDataModule()->GetIdleBuildingsCount(row->ID);
  return count;
}

// With a type, only that tab's badge is refreshed. Without one the sid is empty, which the undo
// uses because it may have touched several types.
void dialog_edit::RefreshBuildingRed(std::optional<int> type) {
  if (IsGM::Get()) return;
  RedManager::Instance().Refresh(RedConst::main_ui_edit_page,
                                 type ? std::to_string(*type) : std::string());
}

// Every stored building but a decoration must stand before the island is saved.
bool dialog_edit::GetExistNotRecoveryBuilding(std::vector<int>& buildingTypes) const {
  buildingTypes.clear();
  for (const BuildingType type : kBuildingTypes) {
    for (const auto& row : TileCfg::Instance().GetBuildingByType(static_cast<int>(type))) {
      // The row's own type is tested, not the tab's. A type is added once per stored row, so two
      // kinds waiting under type 1 give 1, 1; JumpNotRecoverTag copes with such repeats.
      if (InBox(row->ID) && row->buildingType != static_cast<int>(BuildingType::DressType))
        buildingTypes.push_back(static_cast<int>(type));
    }
  }
  return !buildingTypes.empty();
}

void dialog_edit::JumpNotRecoverTag(const std::vector<int>& buildingTypes) {
  const auto tabs = Find(kTabs);
  for (const int type : buildingTypes) {
    const auto tab = tabs->Child(type - 1);
    // Skips a tab that is already moving, which covers repeated types in the list and quick second
    // clicks. A tween begun on a half-stretched tab would take that width as its start and return
    // to it.
    if (IsTweening(tab)) continue;
    // Two yoyo loops of 0.1 seconds stretch the tab to 1.2 times its width and bring it back, so
    // it ends at the scale it started from.
    TweenScale(tab, Vec3(1.2f, 1, 1), 0.1f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
  }
}

bool dialog_edit::OnBatchConfirmBtnClick() {
  PlayNormalUIBtnSound();
  std::vector<int> stored;
  // Developers may save with buildings still in the box. For a player the check comes before
  // HideSonPanel, so a refusal leaves the panels as they were.
  if (!IsGM::Get() && GetExistNotRecoveryBuilding(stored)) {
    Tip::T("不能保存");
    JumpNotRecoverTag(stored);
    return false;
  }
  HideSonPanel();
  // False here means that the save was not started; hasBatchEdit then keeps its value, and a later
  // cancel still asks before undoing.
  if (!TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::Batch)) {
    Tip::TL("tip_farm_edit_saveWaiting");
    return false;
  }
  // The changes stay pending until the server takes them, so that a refused save can be made
  // again or undone.
  hasBatchEdit = false;
  Click("Save_保存按钮");
  return true;
}

void dialog_edit::OnBatchCancelBtnClick() {
  PlayNormalUIBtnSound();
  HideSonPanel();
  Click("Cancel_取消按钮");
  // With no batch edit to lose, the pending data is cleared without a question. Otherwise nothing
  // is undone until the player confirms.
  if (!hasBatchEdit) return TempBuildingData::Clear();
  Tip::P2(Game::Localize("tip_dialog_edit_batch_desc"),
          {this,
           [this] {
             hasBatchEdit = false;
             // The list and badges are redrawn from the callback handed to CancelHandle, not
             // straight after the call, so that they wait for the undo and read the counts it
             // leaves.
             TempBuildingData::CancelHandle({this, [this] {
                                               RefesBuildingList();
                                               RefreshBuildingRed();
                                             }});
           }},
          {}, Game::Localize("15"), "16", Game::Localize("tip_dialog_edit_batch_tile"));
}

void dialog_edit::OnRecoveryBuildingBtnClick() {
  Click("Recovery_清除建筑按钮");
  Tip::P2(Game::Localize("tip_dialog_edit_recovery_desc"),
          {this,
           [this] {
             PlayNormalUIBtnSound();
             // Raised before the event goes out, so that a later cancel asks first. The handler
             // reads selectBuildingIndex when the player confirms, and the event carries that
             // tab's type.
             hasBatchEdit = true;
             Game::Event().Dispatch(LocalMessageType::OnRecoveryAllBuilding, selectBuildingIndex);
           }},
          {}, Game::Localize("15"), "16", Game::Localize("tip_dialog_edit_recovery_tile"));
}

}  // namespace thornvale
