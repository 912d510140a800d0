// The developer's catalogue of every building that the designers may place, by tag, in place of
// the player's box. Its cells bring new buildings onto the map.
#include <algorithm>

#include "config/tile_cfg.h"
#include "devtools/is_gm.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "edit/views/dialog_edit.h"
#include "edit/views/scroll_item.h"
#include "engine/base/text.h"
#include "engine/widgets/scroll_view.h"
#include "instances/instance_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Mode = CConst::EditMode;

constexpr int kHomeIsland = 100000;
// The first four tabs of the home island, then of any other island, then the rest.
constexpr const char* kHomeTags[] = {"115", "116", "117", "118"};
constexpr const char* kIslandTags[] = {"111", "112", "113", "114"};
// "other" has to stay last: RefesOffLineBuildingList takes the last tab as the list of hand-added
// buildings and does not look its tag up.
constexpr const char* kSharedTags[] = {"101", "102", "103", "104",  "105",
                                       "106", "107", "108", "other"};
// Tags whose buildings belong to one island each.
constexpr const char* kInstanceTags[] = {"101", "104", "106", "107", "105"};

// Either island kind gives 4 + 9 = 13 tabs, so a tab index keeps its meaning when the tags are
// rebuilt for another island.
std::vector<std::string> TabsFor(int instanceId) {
  std::vector<std::string> tabs;
  for (const char* tag : instanceId == kHomeIsland ? kHomeTags : kIslandTags) tabs.push_back(tag);
  for (const char* tag : kSharedTags) tabs.push_back(tag);
  return tabs;
}

bool IsInstanceTag(const std::string& tag) {
  return std::ranges::any_of(kInstanceTags, [&](const char* one) { return tag == one; });
}

bool ListedUnder(const Ground_tile& row, const std::string& tag, int instanceId) {
  if (row.AutoClassification != 1) return false;
  const std::vector<std::string> tags = Split(row.BuildingTag, '|');
  if (std::ranges::find(tags, tag) == tags.end()) return false;
  // For an island tag the row must also name the island. With "101|100000" the row is listed under
  // 101 on island 100000 but not on 100001; under a tag such as 102 the island is not looked at.
  return !IsInstanceTag(tag) || Contains(row.BuildingTag, std::to_string(instanceId));
}

// The designers' placeholders, numbered from 9 or 19, come last.
bool IsPlaceholder(const Ground_tile& row) {
  const std::string id = std::to_string(row.ID);
  return id.starts_with("9") || id.starts_with("19");
}

int CurrentInstance() { return Injected<IInstanceDataModule>()->InstanceId(); }

}  // namespace

void dialog_edit::OffLineModeBtnClick() {
  if (!IsGM::Get()) return;
  openOfflineMode = true;
  _OffLineTipText->SetActive(true);
  ShowCapture(false);
  PlayNormalUIBtnSound();
  // Both answers of the question below end in this step. They run after the method has returned,
  // so they hold a copy of it.
  const auto open = [this] {
    OnOffLineBtnClick(Mode::BatchBuilding);
    TempBuildingData::Clear();
    RefreshClearModeBtn();
  };
  // Unsaved road changes are settled before the mode switches: one answer saves them through
  // OnRoadConfirmClick, the other clears the simulated grid and drops them.
  if (TempTileData::HasChange()) {
    Tip::P3("离线编辑模式",
            {this,
             [this, open] {
               OnRoadConfirmClick();
               open();
             }},
            {this,
             [open] {
               if (const Handle<World> world = World::Current()) world->ClearSimGrid();
               TempTileData::CancelHandle();
               open();
             }},
            Game::Localize("tip_edit_savebuilding_confirm"),
            Game::Localize("tip_edit_savebuilding_cancel"),
            Game::Localize("tip_edit_savebuilding_tip"));
  } else {
    open();
  }
  // Runs at once, even while the question about the roads is still open.
  Find("Road_SelectOne_Panel")->SetActive(false);
}

void dialog_edit::OnOffLineBtnClick(Mode mode) {
  PlayNormalUIBtnSound();
  if (mode == currentMode) return;
  // The mode has to change before the list is filled, because RefesOffLineBuildingList adds no
  // cells outside the batch and back modes.
  ChangeEditMode(mode, true);
  InitOffLineBuildingList();
}

void dialog_edit::InitOfflineBuildingTab() {
  // The tags come first: the loop below binds one handler for each of them and skips children that
  // a strip does not have.
  OFFLINE_TAG = TabsFor(CurrentInstance());
  LabelOfflineTabs();
  const Handle<Node> front = Find("offlineFront");
  const Handle<Node> back = Find("offlineBack");
  for (int i = 0; i < std::ssize(OFFLINE_TAG); ++i) {
    for (const Handle<Node>& tabs : {front, back}) {
      if (i >= tabs->ChildCount()) continue;
      const Handle<Button> button = tabs->Child(i)->Child(0)->Get<Button>();
      if (button) button->onClick.Set({this, [this, i] { OnChangeOfflineBuildingSelect(i + 1); }});
    }
  }
}

void dialog_edit::LabelOfflineTabs() {
  const Handle<Node> back = Find("offlineBack");
  // Stops at the shorter of the two, so spare tabs keep their text and spare tags are ignored.
  for (int i = 0; i < std::min<int>(back->ChildCount(), std::ssize(OFFLINE_TAG)); ++i) {
    if (const Handle<Text> label = back->Child(i)->GetInChildren<Text>())
      label->SetText(OFFLINE_TAG[i]);
  }
}

void dialog_edit::InitOffLineBuildingList() {
  if (scrollItemEditPath.empty()) scrollItemEditPath = scrollItemEdit::kPath;
  offlineSelectBuildingIndex = 1;
  RefesOffLineBuildingList();
}

// The two strips are opposites. For index 2, child 1 is lit in front and dark in the back, while
// the other children are dark in front and lit in the back.
void dialog_edit::setOfflineBuildingSelectTab(int index) {
  const Handle<Node> front = Find("offlineFront");
  const Handle<Node> back = Find("offlineBack");
  for (int i = 0; i < front->ChildCount(); ++i) {
    if (const Handle<Node> on = front->Child(i)->Find("1")) on->SetActive(index == i + 1);
  }
  for (int i = 0; i < back->ChildCount(); ++i) {
    if (const Handle<Node> off = back->Child(i)->Find("1")) off->SetActive(index != i + 1);
  }
}

void dialog_edit::RefesOffLineBuildingList() {
  setOfflineBuildingSelectTab(offlineSelectBuildingIndex);
  if (currentMode != Mode::BatchBuilding && currentMode != Mode::BatchBuilding_OneBuilding &&
      currentMode != Mode::BackBuilding)
    return;
  ClearItem();
  const Handle<Node> content = Find<ScrollView>("offlineBuildList")->content;
  const auto addCell = [&](const Ref<Ground_tile>& row) {
    if (row) AddCatalogueCell(row, content);
  };
  // The last tab shows the ids that AddTempItem collected, in the order they were added. It
  // returns before the tag lookup, so it never causes the table to be sorted again.
  if (offlineSelectBuildingIndex == std::ssize(OFFLINE_TAG)) {
    for (const int cid : _tempItemList) addCell(TileCfg::Instance().GetCfgDataById(cid));
    return;
  }
  const int instance = CurrentInstance();
  OFFLINE_TAG = TabsFor(instance);
  LabelOfflineTabs();
  const std::string& tag = OFFLINE_TAG.at(offlineSelectBuildingIndex - 1);
  // Sorting the whole table is done once per island. Both OFFLINE_TAG and mLastInstanceId must
  // hold the new island before ReadyForOffline runs, since it reads them.
  if (_offLineItemDic.empty() || instance != mLastInstanceId) {
    mLastInstanceId = instance;
    ReadyForOffline();
  }
  // A tag under which no row was sorted has no entry, and its tab stays empty.
  if (const auto* rows = _offLineItemDic.Find(tag)) {
    for (const Ref<Ground_tile>& row : *rows) addCell(row);
  }
}

void dialog_edit::ReadyForOffline() {
  _offLineItemDic.clear();
  for (const Ref<Ground_tile>& row : Ground_tile::All()) {
    for (const std::string& tag : OFFLINE_TAG) {
      // No break after a match: a row that carries several tags is listed under each of them.
      if (ListedUnder(*row, tag, mLastInstanceId)) _offLineItemDic[tag].push_back(row);
    }
  }
  for (auto& [tag, rows] : _offLineItemDic) {
    // The stable partition keeps the table's order within both groups: 9001, 12, 1905, 30 becomes
    // 12, 30, 9001, 1905.
    std::ranges::stable_partition(rows, [](const auto& row) { return !IsPlaceholder(*row); });
  }
}

void dialog_edit::AddCatalogueCell(const Ref<Ground_tile>& row, Handle<Node> content) {
  // The list of stored buildings is left empty, unlike in the player's box, because these cells
  // stand for kinds and not for owned buildings.
  AddItem<scrollItemEdit>(scrollItemEditPath, content)
      ->Init(Ref<dialog_edit>(this), content, row, {}, false);
}

void dialog_edit::OnChangeOfflineBuildingSelect(int index) {
  if (index == offlineSelectBuildingIndex) return;
  offlineSelectBuildingIndex = index;
  RefesOffLineBuildingList();
  if (index < 1 || index > std::ssize(OFFLINE_TAG)) return;
  // Looked up after the refresh, which may have rebuilt the dictionary for another island. A tab
  // without an entry shows no tip.
  if (const auto* rows = _offLineItemDic.Find(OFFLINE_TAG.at(index - 1))) {
    Tip::P2("数据加载中..." + std::to_string(rows->size()), {}, {}, "确定", "关闭", "ui_tips");
  }
}

}  // namespace thornvale
