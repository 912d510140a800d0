// The edit dialog's storage mode: the box of stored buildings by type, and the batch that saves or
// undoes every building change at once.
#include "buildings/building_data_module.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "devtools/is_gm.h"
#include "edit/dialog_edit.h"
#include "edit/scroll_item.h"
#include "edit/temp_building_data.h"
#include "engine/anim/tween.h"
#include "sdk/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

using BuildingType = CConst::BuildingType;

constexpr BuildingType kBuildingTypes[] = {BuildingType::PeopleHouse,  BuildingType::BuildType,
                                           BuildingType::DressType,    BuildingType::SpecialType,
                                           BuildingType::Special2Type, BuildingType::Prosperity};
constexpr CConst::GmBuildingType kGmBuildingTypes[] = {CConst::GmBuildingType::Five,
                                                       CConst::GmBuildingType::Six};
constexpr char kTabs[] = "building_edit_panel/front";
// Types count from 1 and tabs from 0, so type 3 has the tab at child 2. The number of Prosperity
// is also the count of tabs whose selection mark is switched.
constexpr int kTabCount = static_cast<int>(BuildingType::Prosperity);

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick("dialog_edit", label, ""); }

bool InBox(int cid) { return BuildingDataModule()->GetIdleBuildingsCount(cid) > 0; }

}  // namespace

Handle<Node> dialog_edit::BuildingListContent() const {
  return Find("building_edit_panel/buildingList/Viewport/Content");
}

void dialog_edit::InitBuildingTab() {
  const auto tabs = Find(kTabs);
  // The click handler takes its own copy of type, since bind has long returned when the click
  // comes.
  const auto bind = [&](int type) {
    const auto tab = tabs->Child(type - 1);
    tab->Child(0)->Get<Button>()->onClick.Add(
        {this, [this, type] { OnChangeBuildingSelect(type); }});
  };
  for (const BuildingType type : kBuildingTypes) bind(static_cast<int>(type));
  for (const auto type : kGmBuildingTypes) {
    tabs->Child(static_cast<int>(type) - 1)->SetActive(IsGM::Get());
    if (IsGM::Get()) bind(static_cast<int>(type));
  }
}

void dialog_edit::InitBuildingList() {
  // Set directly, not through OnChangeBuildingSelect, which returns early when type 1 is already
  // selected and would leave the list unfilled.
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
  for (int i = 0; i < kTabCount; ++i) tabs->Child(i)->Find("1")->SetActive(index == i + 1);
}

void dialog_edit::RefesBuildingList() {
  setBuildingSelectTab(selectBuildingIndex);
  using Mode = CConst::EditMode;
  // The tab is marked in whatever mode, but the list is filled only in these three.
  if (currentMode != Mode::BatchBuilding && currentMode != Mode::BatchBuilding_OneBuilding &&
      currentMode != Mode::BackBuilding)
    return;
  const auto content = BuildingListContent();
  // Old rows go first, or each refresh would add the same buildings again.
  ClearItem();
  const Ref<dialog_edit> self(this);
  for (const auto& row : TileCfg::Instance().GetBuildingByType(selectBuildingIndex)) {
    if (!InBox(row->ID)) continue;
    AddItem<scrollItem>(scrollItem::kPath, content)
        ->Init(self, content, row, BuildingDataModule()->GetIdleBuildings(row->ID), false);
  }
}

// Every stored building but a decoration must stand before the island is saved.
bool dialog_edit::GetExistNotRecoveryBuilding(std::vector<int>& buildingTypes) const {
  buildingTypes.clear();
  for (const BuildingType type : kBuildingTypes) {
    for (const auto& row : TileCfg::Instance().GetBuildingByType(static_cast<int>(type))) {
      // A type is added once for each kind of building in the box, so two stored kinds of type 1
      // give 1, 1. How many of one kind are stored makes no difference.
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
    // Skips a type listed twice, and a second press within the 0.2 seconds that the stretch takes
    // out and back. A tween begun halfway would return to the stretched width, not to the normal
    // one.
    if (IsTweening(tab)) continue;
    TweenScale(tab, Vec3(1.2f, 1, 1), 0.1f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
  }
}

bool dialog_edit::OnBatchConfirmBtnClick() {
  PlayNormalUIBtnSound();
  std::vector<int> stored;
  // A GM skips the check and may save with buildings still in the box.
  if (!IsGM::Get() && GetExistNotRecoveryBuilding(stored)) {
    Tip::T("不能保存");
    JumpNotRecoverTag(stored);
    return false;
  }
  HideSonPanel();
  // The changes are sent before Clear is called, so the update still has them to work from.
  TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType::Batch);
  hasBatchEdit = false;
  TempBuildingData::Clear();
  Click("Save_保存按钮");
  return true;
}

void dialog_edit::OnBatchCancelBtnClick() {
  PlayNormalUIBtnSound();
  HideSonPanel();
  Click("Cancel_取消按钮");
  // With nothing changed since the last save there is nothing to undo, so no question is asked.
  if (!hasBatchEdit) return TempBuildingData::Clear();
  Tip::P2(Game::Localize("tip_dialog_edit_batch_desc"),
          {this,
           [this] {
             // Runs only once the player agrees; until then the flag stays set, so a second cancel
             // asks again. The list is redrawn by the callback given to CancelHandle, not right
             // here.
             hasBatchEdit = false;
             TempBuildingData::CancelHandle({this, [this] { RefesBuildingList(); }});
           }},
          {}, Game::Localize("15"), "16", Game::Localize("tip_dialog_edit_batch_tile"));
}

void dialog_edit::OnRecoveryBuildingBtnClick() {
  Click("Recovery_清除建筑按钮");
  Tip::P2(Game::Localize("tip_dialog_edit_recovery_desc"),
          {this,
           [this] {
             PlayNormalUIBtnSound();
             // With the flag set, a later cancel asks before it undoes this. The buildings
             // themselves are taken up by whoever listens for the event, which carries the
             // selected type.
             hasBatchEdit = true;
             Game::Event().Dispatch(LocalMessageType::OnRecoveryAllBuilding, selectBuildingIndex);
           }},
          {}, Game::Localize("15"), "16", Game::Localize("tip_dialog_edit_recovery_tile"));
}

}  // namespace thornvale
