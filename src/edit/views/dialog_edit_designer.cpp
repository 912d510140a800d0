// The designer tools of the edit dialog: key points on locked ground, filling, finding and
// checking regions, swapping one building kind for another and exporting the layout. Developer
// mode alone shows or runs them.
#include <algorithm>
#include <map>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "config/tile_cfg.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "devtools/layout_sheets.h"
#include "edit/cursor_building.h"
#include "edit/views/dialog_edit.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/tile_map.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/Instance.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/regions/farm_net_helper.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kZoneBase = 10000;
// The last region included, so a swap clears the ruins of 50 regions, 10000 to 10049.
constexpr int kLastSwappedRegion = 10049;
constexpr float kRegionMoveSeconds = 1;
constexpr float kBuildingMoveSeconds = 2.5f;
// Added to a building's origin before the camera moves: a building at (10, 20) makes the camera
// aim at (13, 23).
constexpr Vec3i kSearchOffset{3, 3, 0};
constexpr int kCatalogueRowHeight = 171;
constexpr int kLockTypeOfRewards = 6;
constexpr int kFactoryRegionCells = 225;
constexpr int kPlainRegionCells = 64;

// Shown once the designer tools are open; "FindRegion" and the swap stay once shown.
constexpr const char* kOpenedOnly[] = {"extend_back_btn", "check_same_zone_btn",
                                       "export_building_btn"};
constexpr const char* kShownOnce[] = {"FindRegion", "RegionInputId", "exchange_cid_btn",
                                      "OldBuildingId", "NewBuildingId"};
// Hidden by InitDesignerTools and then shown by both the extend and the back button, so closing
// the tools leaves them on screen.
constexpr const char* kAlwaysOnceOpened[] = {"FillLockGridBtn", "FillGridRegionInputId",
                                             "CheckGridBtn"};
// The key points' import and export start hidden and the extended dialog leaves them so: no
// opening of the dialog shows them, though their actions stay bound for a layout that does.
constexpr const char* kHiddenOnClose[] = {"keypoin_import_btn", "keypoint_export_btn"};

void Say(const std::string& text) { Tip::P2(text, {}, {}, "确定", "关闭", "ui_tips"); }

int CurrentInstance() { return Injected<IInstanceDataModule>()->InstanceId(); }

std::vector<Handle<Node>> LockLayerCells() { return WorldLockController::LockLayerCells(); }

// Part 0 of a label is the region and part 1 the key of the cell, in the form that
// GetLockPointString gives. Callers check the size before they index, as a cell may have fewer
// parts.
std::vector<std::string> LabelOf(const Handle<Node>& cell) {
  return WorldLockController::LabelOf(cell);
}

// The lock layer's "Resource" texts by cell, the first of each cell; `hide` hides them all.
OrderedMap<std::string, Handle<WorldText>> ResourceTexts(bool hide) {
  OrderedMap<std::string, Handle<WorldText>> texts;
  for (const Handle<Node>& cell : LockLayerCells()) {
    const Handle<WorldText> resource = cell->FindDeep<WorldText>("Resource");
    if (!resource) continue;
    // Hiding comes before the label check, so texts on cells without a usable label are hidden
    // too, though they are not returned.
    if (hide) resource->GetNode()->SetActive(false);
    const std::vector<std::string> label = LabelOf(cell);
    if (label.size() >= 2) texts.try_emplace(label[1], resource);
  }
  return texts;
}

// Each building of the map once, at the first cell that names its origin.
std::vector<Ref<BuildingModel>> MapBuildings() {
  std::vector<Ref<BuildingModel>> found;
  const Handle<World> world = World::Current();
  if (!world) return found;
  std::map<std::pair<int, int>, bool> taken;
  for (const auto& [cell, event] : world->BuildingEventList()) {
    const Ref<BuildingModel> model = event ? event->GetModel() : nullptr;
    if (!model) continue;
    // The event list goes by cell, so one building can turn up several times. emplace reports true
    // only for the first sight of an origin, and the repeats are dropped.
    if (taken.emplace(std::pair(model->cellPos.x, model->cellPos.y), true).second)
      found.push_back(model);
  }
  return found;
}

void MoveCamera(Vec3 to, float seconds) {
  if (const Handle<CameraController> camera = CameraController::Instance())
    camera->SmoothMove(to, seconds);
}

}  // namespace

void dialog_edit::InitDesignerTools() {
  const bool developer = IsGM::Get();
  const Handle<Node> tools = Find("DesignerTools");
  if (!tools) return;
  tools->SetActive(developer);
  // Outside developer mode the tools node is hidden and no handler is bound.
  if (!developer) return;
  OnClick("extend_dialong_btn", {this, &dialog_edit::OnExtendEditButtonClick});
  OnClick("extend_back_btn", {this, &dialog_edit::OnBackExtendEditButtonClick});
  OnClick("SetKeyPoint", {this, &dialog_edit::OnOneBuildingSetKeyPoinClick});
  OnClick("CancleKeyPoint", {this, &dialog_edit::OnOneBuildingCancleKeyPoinClick});
  OnClick("KeyPointBtn", {this, &dialog_edit::OpenKeyPointView});
  OnClick("FillLockGridBtn", {this, &dialog_edit::OnFillLockGridClick});
  OnClick("FindRegion", {this, &dialog_edit::OnFindRegionClick});
  OnClick("check_same_zone_btn", {this, &dialog_edit::OnCheckSameZoneButtonClick});
  OnClick("export_building_btn", {this, &dialog_edit::OnExportBuildingBtnClick});
  OnClick("show_resource_btn", {this, &dialog_edit::OnSetBuildingOffsetBtnClick});
  OnClick("keypoin_import_btn", {this, &dialog_edit::OnImportKeyPointButtonClick});
  OnClick("keypoint_export_btn", {this, &dialog_edit::OnExportKeyPointButtonClick});
  OnClick("exchange_cid_btn", {this, &dialog_edit::OnExchangeBuildingCidButtonClick});
  OnClick("MapFindBtn", {this, &dialog_edit::FindBuilding});
  OnClick("FindBtn", {this, &dialog_edit::FindBuildingInPanel});
  OnClick("AddBtn", {this, &dialog_edit::AddTempItem});
  OnClick("CheckGridBtn", {this, &dialog_edit::CheckGrid});
  Find("extend_dialong_btn")->SetActive(true);
  // The starting state: only the extend button is visible, and ShowDesignerTools reveals the
  // groups from there.
  for (const char* name : kOpenedOnly) Find(name)->SetActive(false);
  for (const char* name : kShownOnce) Find(name)->SetActive(false);
  for (const char* name : kAlwaysOnceOpened) Find(name)->SetActive(false);
  for (const char* name : kHiddenOnClose) Find(name)->SetActive(false);
  for (const char* name : {"SetKeyPoint", "CancleKeyPoint", "KeyPointBtn", "show_resource_btn"})
    Find(name)->SetActive(false);
}

void dialog_edit::OnExtendEditButtonClick() { ShowDesignerTools(true); }

void dialog_edit::OnBackExtendEditButtonClick() { ShowDesignerTools(false); }

void dialog_edit::ShowDesignerTools(bool open) {
  Find("extend_dialong_btn")->SetActive(!open);
  for (const char* name : kOpenedOnly) Find(name)->SetActive(open);
  // Takes true rather than `open`, unlike the line above, so this group stays visible after
  // closing.
  for (const char* name : kAlwaysOnceOpened) Find(name)->SetActive(true);
  if (open) {
    // Only opening touches this group and closing has no matching line, which is why the region
    // search and the swap fields remain.
    for (const char* name : kShownOnce) Find(name)->SetActive(true);
  } else {
    for (const char* name : kHiddenOnClose) Find(name)->SetActive(false);
  }
  for (const char* name : {"SetKeyPoint", "CancleKeyPoint", "KeyPointBtn", "show_resource_btn"})
    Find(name)->SetActive(open);
  ShowCapture(false);
}

std::string dialog_edit::DesignerText(const char* field) const {
  return std::string(Find<InputField>(field)->GetText());
}

// Empty when the field does not hold a number. The searches turn that into 0 and stop there, so 0
// cannot be searched for.
std::optional<int> dialog_edit::DesignerNumber(const char* field) const {
  return TryParseInt(DesignerText(field));
}

void dialog_edit::OnOneBuildingSetKeyPoinClick() {
  if (!IsGM::Get()) return;
  const std::string region = DesignerText("RegionInputId");
  if (region.empty()) return Say("请先填写关键点区域");
  const Handle<CursorBuilding> cursor = CursorBuilding::Current();
  // The cell is found by the position of the building on the cursor; with no such building the key
  // is that of cell (0, 0).
  const std::string key =
      WorldLockController::GetLockPointString(cursor ? cursor->GetCurrentData().realPos : Vec3i(0));
  for (const Handle<Node>& cell : LockLayerCells()) {
    const std::vector<std::string> label = LabelOf(cell);
    if (label.size() < 2 || label[1] != key) continue;
    const Handle<Node> marker = cell->FindDeep("Keypoint");
    const Handle<WorldText> resource = cell->FindDeep<WorldText>("Resource");
    // A cell that already has a visible marker is left as it is, without a tip. To give it another
    // region, the key point must be cancelled first.
    if (!marker || !resource || marker->ActiveSelf()) return;
    // The region is kept as the text of the cell's "Resource" node. The change lives in the lock
    // layer alone until it is exported, hence the reminder in the tip.
    resource->SetText(region);
    resource->GetNode()->SetActive(true);
    marker->SetActive(true);
    return Say("已设置关键点,记得导出数据");
  }
  // Reached only when no label carries the key, since a matching cell returns from inside the
  // loop.
  Say("未找到建筑对应的格子，无法设置关键点");
}

void dialog_edit::OnOneBuildingCancleKeyPoinClick() {
  if (!IsGM::Get()) return;
  const Handle<CursorBuilding> cursor = CursorBuilding::Current();
  const std::string key =
      WorldLockController::GetLockPointString(cursor ? cursor->GetCurrentData().realPos : Vec3i(0));
  for (const Handle<Node>& cell : LockLayerCells()) {
    const std::vector<std::string> label = LabelOf(cell);
    const Handle<Node> marker = cell->FindDeep("Keypoint");
    // Only a cell with a visible marker is changed. If there is none, the method ends without a
    // tip.
    if (label.size() < 2 || label[1] != key || !marker || !marker->ActiveSelf()) continue;
    if (const Handle<WorldText> resource = cell->FindDeep<WorldText>("Resource")) {
      resource->SetText("");
      resource->GetNode()->SetActive(false);
    }
    // The marker is switched off even where the cell has no "Resource" text, so
    // OnOneBuildingSetKeyPoinClick can mark the cell again.
    marker->SetActive(false);
    Say("取消关键点，记得导出数据");
  }
}

// Opens the region editor on the cell in the middle of the screen.
void dialog_edit::OpenKeyPointView() {
  if (!IsGM::Get()) return;
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera) return;
  Vec3 middle = camera->GetNode()->Position();
  // The camera's height is dropped so that the point lies on the map plane before it is turned
  // into a cell.
  middle.z = 0;
  OpenView("KeyPointView", WorldUtil::WorldPos2CellPos(middle));
}

void dialog_edit::OnFillLockGridClick() {
  if (!IsGM::Get()) return;
  const std::string region = DesignerText("FillGridRegionInputId");
  if (region.empty()) return Say("请填写填充区域");
  // Only checks that the text is a number, and stops without a tip if it is not. The fill itself
  // receives the text as typed.
  if (!TryParseInt(region)) return;
  WorldLockController::Instance().EditorFillTile(region);
}

void dialog_edit::OnFindRegionClick() {
  if (!IsGM::Get()) return;
  const std::string region = DesignerText("RegionInputId");
  if (region.empty()) return Say("请先填写区域");
  for (const Handle<Node>& cell : LockLayerCells()) {
    const std::vector<std::string> label = LabelOf(cell);
    // Regions are compared as text, so "07" does not find region 7. The camera goes to the first
    // cell of the region in the layer's order, not to its centre.
    if (label.empty() || label[0] != region) continue;
    return MoveCamera(cell->Position(), kRegionMoveSeconds);
  }
  Say("未找到对应的区域");
}

void dialog_edit::OnCheckSameZoneButtonClick() {
  if (const Handle<World> world = World::Current()) world->CheckAllBuildingOutZone();
}

void dialog_edit::OnImportKeyPointButtonClick() {
  WorldLockController& locks = WorldLockController::Instance();
  // Fetched once and handed to each ImportLockPoint call below, whichever source the points come
  // from.
  const WorldLockController::Markers markers = WorldLockController::KeyPointMarkers(true);
  // Key points already loaded take precedence, and the sheet is read only when there are none.
  // This branch ends without the closing tip.
  if (!locks.GetAllKeyPoint().empty()) {
    for (const auto& point : locks.GetAllKeyPoint()) {
      if (point.UnlockType != static_cast<int>(WorldLockController::UnlockPointType::Point) ||
          point.UnlockValue.empty())
        continue;
      // The remainder takes the base off the zone id: 10007 % 10000 gives region 7. The rows of
      // the sheet are treated the same way.
      locks.ImportLockPoint({point.X, point.Y, 0}, markers, point.UnlockZoneId % kZoneBase);
    }
    return;
  }
  const std::vector<GroundLock_Tile_Struct> rows =
      GroundTileAutoUpdate::ImportExcel(CurrentInstance());
  for (const GroundLock_Tile_Struct& row : rows) {
    // One row can hold several points: "12_30|14_31" gives (12, 30) and (14, 31).
    for (const std::string& piece : Split(row.LockParam, '|')) {
      const std::vector<std::string> xy = Split(piece, '_');
      const std::optional<int> x = xy.size() == 2 ? TryParseInt(xy[0]) : std::nullopt;
      const std::optional<int> y = xy.size() == 2 ? TryParseInt(xy[1]) : std::nullopt;
      // A piece that is not exactly two numbers is logged and skipped, and the other pieces of the
      // row are still imported.
      if (!x || !y) {
        Log::Error("解析锁点数据失败");
        continue;
      }
      locks.ImportLockPoint({*x, *y, 0}, markers, row.RegionId % kZoneBase);
    }
  }
  // Counts the rows of the sheet, not the points, so a row with three points adds one and a row
  // with a bad piece still counts.
  Say("导入关键点数据" + std::to_string(rows.size()) + "条");
}

void dialog_edit::OnImportLockPointButtonClick() {
  WorldLockController::KeyPointMarkers(true);
  for (const auto& row : GroundLockPointAutoUpdate::ImportExcel(CurrentInstance())) {
    const std::vector<std::string> xy = Split(row.Point, '_');
    if (xy.size() != 2 || !TryParseInt(xy[0]) || !TryParseInt(xy[1]))
      Log::Error("解析锁点数据失败");
  }
}

void dialog_edit::OnExportKeyPointButtonClick() {
  GroundTileAutoUpdate::DoExcel(CurrentInstance());
}

void dialog_edit::OnExportLockPointButtonClick() {
  GroundLockPointAutoUpdate::DoExcel(CurrentInstance());
}

// Swaps one building kind for another in the local data, then sends the changed buildings to the
// server as one text. An empty field gets a tip, while text that is not a number ends the swap
// silently.
void dialog_edit::OnExchangeBuildingCidButtonClick() {
  const std::string oldText = DesignerText("OldBuildingId");
  if (oldText.empty()) return Say("请先填写被替换的建筑CID");
  const std::string newText = DesignerText("NewBuildingId");
  if (newText.empty()) return Say("请先填写新建筑CID");
  const std::optional<int> oldCid = TryParseInt(oldText);
  const std::optional<int> newCid = TryParseInt(newText);
  if (!oldCid || !newCid) return;
  const BuildingList changed = BuildingDataModule()->EditDialogUpdateBuilding(*oldCid, *newCid);
  // Runs before the check for changes, so the ruins are removed even when no building matched the
  // old id.
  for (int region = kZoneBase; region <= kLastSwappedRegion; ++region)
    FarmNetHelper::RemoveRuinsTile(region);
  if (changed.empty()) return;
  std::string stream;
  for (const Ref<BuildingData>& building : changed) {
    if (!stream.empty()) stream += "|";
    // Position, kind and turn, joined by underscores, with a bar between buildings:
    // "12_30_501_0|14_31_501_1" describes two, the second of them turned.
    stream += Format("{0}_{1}_{2}_{3}", building->x, building->y, building->cid,
                     building->isTurn ? 1 : 0);
  }
  protos::ReplaceOrnamentBuilding_C request;
  request.strStream = stream;
  request.id = std::to_string(CurrentInstance());
  // The reply handler has no owner and captures nothing, so the success tip does not depend on
  // this dialog still being open.
  NetManager::Post(request, {kNoOwner, [](const Ref<protos::ReplaceOrnamentBuilding_S>&) {
                               Tip::T(Game::Localize("tip_farm_edit_saveSuccess"));
                             }});
}

void dialog_edit::OnExportBuildingBtnClick() {
  std::vector<Ground_Struct> list;
  std::string text;
  int number = 0;
  for (const Ref<BuildingModel>& building : MapBuildings()) {
    // Numbers start at 1 and follow the order of MapBuildings. The sheet row and the text take the
    // same number, so the two outputs can be matched.
    ++number;
    const int turn = building->isTurn ? 1 : 0;
    list.push_back({number, building->cid, building->cellPos.x, building->cellPos.y, turn, 1, 0});
    // A first building of kind 501 at (12, 30), not turned, is written as "1_501_12_30_0_1_0|".
    text += Format("{0}_{1}_{2}_{3}_{4}_1_0|", number, building->cid, building->cellPos.x,
                   building->cellPos.y, turn);
  }
  GroundDataToServer::SaveToExcel(list);
  // Drops the bar after the last entry. The check matters on a map without buildings, because
  // pop_back on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  Log::Debug("{0}", text);
}

void dialog_edit::OnShowResourceBtnClick() {
  // Everything is hidden first, so that only rewards are on view afterwards. These are the same
  // texts that hold the regions of key points, so the two uses share one display.
  const OrderedMap<std::string, Handle<WorldText>> texts = ResourceTexts(true);
  for (const Ref<BuildingModel>& building : MapBuildings()) {
    const Ref<BuildingLock_tile> lock = BuildingLockCfg::Instance().GetById(building->cid);
    if (!lock || lock->reward.empty()) continue;
    // Looked up by the building's origin cell. A building whose origin has no text in the lock
    // layer is passed over.
    const Handle<WorldText>* text =
        texts.Find(WorldLockController::GetLockPointString(building->cellPos));
    if (!text || !*text) continue;
    (*text)->SetText(lock->reward);
    (*text)->GetNode()->SetActive(true);
  }
}

void dialog_edit::FindBuilding() {
  const int cid = DesignerNumber("ItemInputId").value_or(0);
  if (cid == 0) return;
  // Searching the same id again steps through the matches found the first time. The list is not
  // rebuilt, so a building placed since then appears only after another id has been searched.
  if (cid == _findBuildCid) {
    // Besides having nowhere to go, an empty list would make the remainder below divide by zero.
    if (_findBuildCellPosList.empty()) return;
    // Wraps round at the end: with three matches, index 2 is followed by (2 + 1) % 3 = 0.
    _findBuildingIndex = (_findBuildingIndex + 1) % std::ssize(_findBuildCellPosList);
  } else {
    Log::Debug("find building {0}", cid);
    _findBuildCid = cid;
    _findBuildCellPosList.clear();
    _findBuildingIndex = 0;
    if (const Handle<World> world = World::Current()) {
      for (const auto& [cell, event] : world->BuildingEventList()) {
        const Ref<BuildingModel> model = event ? event->GetModel() : nullptr;
        if (model && model->cid == cid) _findBuildCellPosList.push_back(model->cellPos);
      }
    }
    if (_findBuildCellPosList.empty()) return;
  }
  const Vec3i target = _findBuildCellPosList.at(_findBuildingIndex) + kSearchOffset;
  MoveCamera(WorldUtil::CellPos2WorldPos(target), kBuildingMoveSeconds);
}

void dialog_edit::FindBuildingInPanel() {
  const int cid = DesignerNumber("ItemInputId").value_or(0);
  if (cid == 0) return;
  std::optional<std::pair<std::string, int>> found;
  // Searches the sorted catalogue, which stays empty until RefesOffLineBuildingList has filled it
  // for a tag tab.
  for (const auto& [tag, rows] : _offLineItemDic) {
    const auto row = std::ranges::find_if(rows, [cid](const auto& one) { return one->ID == cid; });
    // The loop goes on after a hit, so for a building listed under several tags the last one in
    // the dictionary's order decides the tab.
    if (row != rows.end()) found = std::pair(tag, static_cast<int>(row - rows.begin()));
  }
  if (!found) return;
  const auto tab = std::ranges::find(OFFLINE_TAG, found->first);
  if (tab == OFFLINE_TAG.end()) return;
  // The tab is switched before scrolling, because the switch rebuilds the cells. If the tab is
  // already open the call does nothing and only the scroll follows.
  OnChangeOfflineBuildingSelect(static_cast<int>(tab - OFFLINE_TAG.begin()) + 1);
  const Handle<ScrollView> list = Find<ScrollView>("offlineBuildList");
  const Handle<Node> content = list ? list->content : nullptr;
  if (!content) return;
  const Vec2 at = content->AnchoredPosition();
  // Moves the content up by whole rows: the building at index 4 gives 4 * 171 = 684. The
  // horizontal position is kept.
  content->SetAnchoredPosition({at.x, float(found->second * kCatalogueRowHeight)});
}

void dialog_edit::AddTempItem() {
  const int cid = DesignerNumber("ItemInputId").value_or(0);
  if (cid == 0) return;
  // Each id is kept once, and only if the table knows it, so neither check lets a cell appear
  // twice or without a row.
  if (std::ranges::count(_tempItemList, cid) > 0)
    return Tip::P1("发放物品已存在", {}, "btn_ok", "ui_tips");
  if (!TileCfg::Instance().GetCfgDataById(cid))
    return Tip::P1("发放物品不存在", {}, "btn_ok", "ui_tips");
  _tempItemList.push_back(cid);
  // Set directly, as in InitOffLineBuildingList: if the last tab were already open,
  // OnChangeOfflineBuildingSelect would return early and the new cell would not be drawn.
  offlineSelectBuildingIndex = std::ssize(OFFLINE_TAG);
  RefesOffLineBuildingList();
}

// Maps the key of each cell to its region, read from labels of the form region|cell. Malformed
// labels are logged and left out.
OrderedMap<std::string, std::string> dialog_edit::GetRegions() const {
  OrderedMap<std::string, std::string> regions;
  for (const Handle<Node>& cell : LockLayerCells()) {
    const Handle<WorldText> label = cell->FindDeep<WorldText>("TEXTID");
    if (!label) continue;
    const std::vector<std::string> parts = Split(label->GetText(), '|');
    if (parts.size() != 2) {
      Log::Error("data is error{0}", label->GetText());
    } else if (regions.contains(parts[1])) {
      Log::Error("data is error repeat cellpos{0}", label->GetText());
    } else {
      regions.insert_or_assign(parts[1], parts[0]);
    }
  }
  return regions;
}

void dialog_edit::CheckGrid() { GetAllCidByInstacneId(CurrentInstance()); }

// Regions too small for what stands in them: 225 cells where a factory or a reward lock stands,
// 64 elsewhere.
void dialog_edit::GetAllCidByInstacneId(int) {
  const OrderedMap<std::string, std::string> regions = GetRegions();
  std::map<std::string, int> cellCount;
  // Turns the map round: each cell adds one to its region, which gives the region's size.
  for (const auto& [cell, region] : regions) ++cellCount[region];
  OrderedMap<std::string, std::vector<int>> holding;
  for (const auto& [sid, building] : BuildingDataModule()->GetAllBuildingDates()) {
    const Ref<BuildingLock_tile> lock = BuildingLockCfg::Instance().GetById(building->cid);
    // Only buildings with a lock row bring their region into the check. A region that holds none
    // of them is not measured at all.
    if (!lock) continue;
    const std::string* region =
        regions.Find(WorldLockController::GetLockPointString(building->Cell()));
    if (!region) continue;
    // Creates the region's entry even if the building is not added below. An empty list therefore
    // means a region with ordinary locked buildings, the case that the limit of 64 is for.
    std::vector<int>& cids = holding[*region];
    if (lock->type == kLockTypeOfRewards || BuildingUtils::IsFactoryBuilding(building->cid))
      cids.push_back(building->cid);
  }
  std::string result;
  for (const auto& [region, cids] : holding) {
    const int count = cellCount[region];
    // A region of 100 cells fails with a factory in it, as 100 < 225, but passes without one, as
    // 100 is not below 64. A region of 60 fails either way.
    if ((count < kFactoryRegionCells && !cids.empty()) ||
        (count < kPlainRegionCells && cids.empty()))
      result += Format("{0}:{1}--", region, count);
  }
  // Nothing is shown when all measured regions are large enough. Otherwise the tip and the log
  // list each small one with its size, such as "7:100--".
  if (result.empty()) return;
  Tip::P2("区域格子数量不合格， 区域：" + result, {}, {}, "保存", "关闭", "ui_tips");
  Log::Error("{0}", result);
}

// Gives the map version of an instance, or 0 when the table has no row with that id.
int dialog_edit::getMapIs(int instanceId) {
  for (const Ref<Instance_Data>& row : Instance_Data::All()) {
    if (row->Id == instanceId) return row->MapVersion;
  }
  return 0;
}

}  // namespace thornvale
