// The layout editor's working copy of the regions' key cells, zone conditions and unlock tasks,
// and its marks on the lock layer. Only developer mode builds or shows any of it.
#include <algorithm>

#include "buildings/building_data_module.h"
#include "core/constants/c_const.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "instances/instance_data_module.h"
#include "tables/GroundLock.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Type = CConst::GroundLockType;
using KeyPoint = WorldLockController::KeyPoint;

// Zone rows with this lock type are left out by InitialGrid, so they get no entry in the zone
// conditions.
constexpr int kPlaceholderLockType = 99;
// Separates a region id from the short number shown on the map: region 10023 is drawn as 23 (10023
// % 10000), and a cell labelled 23 leads back to 23 + 10000 = 10023.
constexpr int kZoneBase = 10000;
constexpr float kTileMarkerSeconds = 3;
constexpr Color kKeyPointOnBuilding{1, 0, 1, 1};
constexpr Color kKeyPointBare{1, 0, 0, 1};
constexpr Color kTaskPoint{1, 0.92156863f, 0.015686275f, 1};
constexpr char kAnyKeyCell[] = "|";
constexpr char kAllKeyCells[] = "&";
constexpr int kPoint = static_cast<int>(WorldLockController::UnlockPointType::Point);

// Compares x and y alone, since a KeyPoint holds no z; instance and zone are for the caller to
// test.
bool SameCell(const KeyPoint& kp, Vec3i cell) { return kp.X == cell.x && kp.Y == cell.y; }

std::string TaskKey(int instanceId, int regionId) {
  return std::to_string(instanceId) + std::to_string(regionId);
}

// The text sits beside the marker rather than under it, so the search starts from the marker's
// parent. A null marker, or one without a parent, gives null.
Handle<WorldText> ResourceNextTo(const Handle<Node>& marker) {
  const Handle<Node> parent = marker ? marker->Parent() : nullptr;
  return parent ? parent->FindDeep<WorldText>("Resource") : nullptr;
}

// Sets the text before switching its node on, and does nothing when the cell has no such text.
void ShowResource(const Handle<Node>& marker, const std::string& text) {
  if (const Handle<WorldText> resource = ResourceNextTo(marker)) {
    resource->SetText(text);
    resource->GetNode()->SetActive(true);
  }
}

// Dereferences the marker at once, so callers must have ruled out null. Inactive children are
// searched too, because markers spend much of their time hidden.
void Colour(const Handle<Node>& marker, Color colour) {
  if (const auto sprite = marker->GetInChildren<SpriteRenderer>(Include::Inactive))
    sprite->color = colour;
}

}  // namespace

// Without a world or a lock layer the list is empty, so loops over it simply do nothing.
std::vector<Handle<Node>> WorldLockController::LockLayerCells() {
  const Handle<World> world = World::Current();
  const Handle<TileMap> layer = world ? world->GetTileMap(CConst::TileMapType::Locked) : nullptr;
  return layer ? layer->GetNode()->Children() : std::vector<Handle<Node>>();
}

// Splits a cell's text at '|': "23|(4, 5)" gives "23" and "(4, 5)", the region's short number and
// the cell. A cell without the text gives an empty list, so callers check the size before
// indexing.
std::vector<std::string> WorldLockController::LabelOf(const Handle<Node>& cell) {
  const Handle<WorldText> label = cell->FindDeep<WorldText>("TEXTID");
  return label ? Split(label->GetText(), '|') : std::vector<std::string>();
}

// The marker map is keyed by the label's second part, so this spelling, with its one space after
// the comma, must match the labels exactly or lookups find nothing.
std::string WorldLockController::GetLockPointString(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// "12_7" becomes (12, 7, 0). Fewer than two parts give nullopt, while a part that is no number
// counts as 0 and parts after the second are ignored.
std::optional<Vec3i> WorldLockController::ReadKeyCell(const std::string& item) {
  const std::vector<std::string> parts = Split(item, '_');
  if (parts.size() < 2) return std::nullopt;
  return Vec3i(TryParseInt(parts[0]).value_or(0), TryParseInt(parts[1]).value_or(0), 0);
}

// Creates the current instance's table when it has none, and replaces a condition already held for
// the zone.
void WorldLockController::AddZoneUnlockConditoin(int zoneId, const std::string& condition) {
  mZoneUnlockConditinDict[InstanceId()].insert_or_assign(zoneId, condition);
}

// Unlike AddZoneUnlockConditoin, changes a zone that is already listed and never adds one.
void WorldLockController::UpdateZoneUnlockConditoin(int zoneId, const std::string& condition) {
  auto* zones = mZoneUnlockConditinDict.Find(InstanceId());
  if (std::string* held = zones ? zones->Find(zoneId) : nullptr) *held = condition;
}

void WorldLockController::DeleteZoneUnlockConditoin(int zoneId) {
  if (auto* zones = mZoneUnlockConditinDict.Find(InstanceId())) zones->erase(zoneId);
}

// Blank text can also mean a listed zone without a condition; IsExistZoneUnlockConditoin tells the
// two apart.
std::string WorldLockController::GetZoneUnlockConditoin(int zoneId) const {
  const auto* zones = mZoneUnlockConditinDict.Find(InstanceId());
  return zones ? zones->GetOr(zoneId) : std::string();
}

bool WorldLockController::IsExistZoneUnlockConditoin(int zoneId) const {
  const auto* zones = mZoneUnlockConditinDict.Find(InstanceId());
  return zones && zones->contains(zoneId);
}

// Lists the zones with blank conditions, which UpdateUnlockCondition fills in later where it can.
void WorldLockController::InitialGrid(const std::vector<Ref<GroundLock_tile>>& rows) {
  for (const Ref<GroundLock_tile>& row : rows) {
    if (row->LockType != kPlaceholderLockType) AddZoneUnlockConditoin(row->RegionId, "");
  }
}

// A zone of two key cells or more takes the joiner of its key points' texts.
void WorldLockController::UpdateUnlockCondition() {
  // Works from the key points held now, so these must be loaded first. Zones with fewer than two
  // points keep the condition they have.
  const auto* zones = mZoneUnlockConditinDict.Find(InstanceId());
  if (!zones) return;
  // Results are gathered first and written after the loop, so the table is not changed while it is
  // being walked.
  std::vector<std::pair<int, std::string>> derived;
  for (const auto& [zone, condition] : *zones) {
    const std::vector<KeyPoint> points = GetKeyPointByZoneId(InstanceId(), zone);
    if (points.size() < 2) continue;
    std::string found;
    for (const KeyPoint& point : points) {
      // The test for "|" comes first, so a text with both signs counts as "|". The first point
      // with a joiner settles the zone; each point before it without one logs an error.
      if (Contains(point.UnlockValue, kAnyKeyCell))
        found = kAnyKeyCell;
      else if (Contains(point.UnlockValue, kAllKeyCells))
        found = kAllKeyCells;
      else
        Log::Error("unlick param error regionId{0}", zone);
      if (!found.empty()) break;
    }
    // When no point has a joiner, the zone is still recorded, and its condition becomes blank.
    derived.emplace_back(zone, found);
  }
  for (const auto& [zone, condition] : derived) UpdateZoneUnlockConditoin(zone, condition);
}

// A point is a duplicate only if instance, cell and zone all match, so one cell can hold points
// for two zones. Duplicates leave both lists untouched.
void WorldLockController::AddKeyPoint(const KeyPoint& kp) {
  const bool held = std::ranges::any_of(mTempKeyPointDict, [&](const KeyPoint& one) {
    return one.InstanceId == kp.InstanceId && one.X == kp.X && one.Y == kp.Y &&
           one.UnlockZoneId == kp.UnlockZoneId;
  });
  if (held) return;
  mTempKeyPointDict.push_back(kp);
  // Adding a point takes its cell off the deleted list, whatever the zone; otherwise
  // GetUnlockTileInfoByPos would go on treating the cell as deleted once the point left the held
  // list.
  std::erase_if(mTempDeleteKeyPointDict,
                [&](const KeyPoint& one) { return one.X == kp.X && one.Y == kp.Y; });
}

void WorldLockController::DeleteKeyPoint(const KeyPoint& kp) {
  std::erase_if(mTempKeyPointDict, [&](const KeyPoint& one) {
    return one.UnlockZoneId == kp.UnlockZoneId && one.X == kp.X && one.Y == kp.Y;
  });
  // Recorded even if the point was not held, because this entry is what stops
  // GetUnlockTileInfoByPos from reading the cell back out of the table.
  mTempDeleteKeyPointDict.push_back(kp);
}

void WorldLockController::DeleteKeyPointByRegionId(int regionId) {
  const auto ofZone = [&](const KeyPoint& one) { return one.UnlockZoneId == regionId; };
  // The copy to the deleted list must come before the erase, which would leave nothing to copy.
  std::ranges::copy_if(mTempKeyPointDict, std::back_inserter(mTempDeleteKeyPointDict), ofZone);
  std::erase_if(mTempKeyPointDict, ofZone);
}

// Returns the first point on the cell in the order added, whatever its instance or zone, and a
// default KeyPoint when there is none.
KeyPoint WorldLockController::GetKeyPoint(Vec3i cell) const {
  const auto found = std::ranges::find_if(mTempKeyPointDict,
                                          [&](const KeyPoint& one) { return SameCell(one, cell); });
  return found == mTempKeyPointDict.end() ? KeyPoint() : *found;
}

std::vector<KeyPoint> WorldLockController::GetKeyPointByZoneId(int instanceId, int zoneId) const {
  std::vector<KeyPoint> found;
  std::ranges::copy_if(mTempKeyPointDict, std::back_inserter(found), [&](const KeyPoint& one) {
    return one.InstanceId == instanceId && one.UnlockZoneId == zoneId;
  });
  return found;
}

int WorldLockController::GetKeyPointCountByZoneId(int instanceId, int zoneId) const {
  return std::ssize(GetKeyPointByZoneId(instanceId, zoneId));
}

void WorldLockController::InitalKeyPoint() {
  for (const Ref<GroundLock_tile>& row :
       GroundLockCfg::Instance().GetAll(InstanceId(), Type::GridUnlock)) {
    bool allOf = false;
    // KeyCellItems demands the flag, but its value is not used here; the joiner is worked out
    // later by UpdateUnlockCondition.
    for (const std::string& item : KeyCellItems(row->LockParam, allOf)) {
      const std::optional<Vec3i> cell = ReadKeyCell(item);
      if (!cell) {
        Log::Error("{0} key cell of region {1} cannot be read: {2}", row->ID, row->RegionId, item);
        // Skips just the unreadable item; the other cells of the row are still added.
        continue;
      }
      // Each point carries the row's whole parameter, not its own item, since
      // UpdateUnlockCondition looks for the joiner in that text.
      AddKeyPoint({InstanceId(), kPoint, row->LockParam, row->RegionId, cell->x, cell->y});
    }
  }
}

// Once any key point is held, the working list alone answers, so the editor's additions and
// deletions count. The table is read only while that list is empty, and nothing is stored here.
bool WorldLockController::RefreshGroundLockInInstanceByPos(Vec3i cell) const {
  if (!mTempKeyPointDict.empty()) {
    return std::ranges::any_of(mTempKeyPointDict, [&](const KeyPoint& one) {
      return one.InstanceId == InstanceId() && SameCell(one, cell);
    });
  }
  for (const Ref<GroundLock_tile>& row :
       GroundLockCfg::Instance().GetAll(InstanceId(), Type::GridUnlock)) {
    bool allOf = false;
    for (const std::string& item : KeyCellItems(row->LockParam, allOf)) {
      const std::optional<Vec3i> key = ReadKeyCell(item);
      if (!key) {
        Log::Error("{0} key cell of region {1} cannot be read: {2}", row->ID, row->RegionId, item);
        continue;
      }
      if (key->x == cell.x && key->y == cell.y) return true;
    }
  }
  return false;
}

// Looks in the held points, then the deleted ones, then the table. A deleted cell gives a default
// KeyPoint before the table is reached. A point found in the table is added to the working list,
// so this lookup can change what later calls see.
KeyPoint WorldLockController::GetUnlockTileInfoByPos(Vec3i cell) {
  const auto held = std::ranges::find_if(mTempKeyPointDict, [&](const KeyPoint& one) {
    return one.InstanceId == InstanceId() && SameCell(one, cell);
  });
  if (held != mTempKeyPointDict.end()) return *held;
  if (std::ranges::any_of(mTempDeleteKeyPointDict,
                          [&](const KeyPoint& one) { return SameCell(one, cell); }))
    return {};
  const std::string text = std::to_string(cell.x) + "_" + std::to_string(cell.y);
  for (const Ref<GroundLock_tile>& row :
       GroundLockCfg::Instance().GetAll(InstanceId(), Type::GridUnlock)) {
    // A cheap first sieve, not the answer: cell 1_2 is also found inside "11_25", so the parsed
    // coordinates are compared below before a row is accepted.
    if (!Contains(row->LockParam, text)) continue;
    bool allOf = false;
    for (const std::string& item : KeyCellItems(row->LockParam, allOf)) {
      const std::optional<Vec3i> key = ReadKeyCell(item);
      if (!key || key->x != cell.x || key->y != cell.y) continue;
      const KeyPoint found{InstanceId(),  row->LockType, row->LockParam,
                           row->RegionId, cell.x,        cell.y};
      AddKeyPoint(found);
      return found;
    }
  }
  return {};
}

// Keeps one task per instance and region; a second call replaces the first.
void WorldLockController::AddUnlockTask(int instanceId, int regionId, const std::string& value) {
  mTempUnlockTaskDict.insert_or_assign(TaskKey(instanceId, regionId), value);
}

void WorldLockController::DeleteUnlockTask(int regionId) {
  mTempUnlockTaskDict.erase(TaskKey(InstanceId(), regionId));
}

std::string WorldLockController::GetUnlockTask(int instanceId, int regionId) const {
  return mTempUnlockTaskDict.GetOr(TaskKey(instanceId, regionId));
}

// The task is the row's parameter, stored unparsed and later drawn as it is.
void WorldLockController::InitalTaskPoint() {
  for (const Ref<GroundLock_tile>& row :
       GroundLockCfg::Instance().GetAll(InstanceId(), Type::TaskUnLock))
    AddUnlockTask(InstanceId(), row->RegionId, row->LockParam);
}

// The last step of a rebuild, in developer mode.
void WorldLockController::SeedEditorData() {
  // The three lists start empty so that points, tasks and deletions from an earlier build do not
  // mix with the new ones.
  mTempKeyPointDict.clear();
  mTempUnlockTaskDict.clear();
  mTempDeleteKeyPointDict.clear();
  for (const Rows* rows :
       {&_whiteCfgDatas, &_gridLockCfgDatas, &_guideLockCfgDates, &_taskLockCfgDates})
    InitialGrid(*rows);
  // Key points must be loaded before they are drawn and before UpdateUnlockCondition counts them;
  // that step also needs the zones listed above, since it changes existing entries only.
  InitalKeyPoint();
  InitalTaskPoint();
  ShowKeyPointOnWord();
  UpdateUnlockCondition();
}

// Maps each labelled cell's position text to its marker. With hide, markers and resource texts are
// switched off on the way, even in cells without a usable label; without it, what is on show
// stays.
WorldLockController::Markers WorldLockController::KeyPointMarkers(bool hide) {
  Markers markers;
  for (const Handle<Node>& cell : LockLayerCells()) {
    const Handle<Node> marker = cell->FindDeep("Keypoint");
    if (hide) {
      if (marker) marker->SetActive(false);
      if (const Handle<Node> resource = cell->FindDeep("Resource")) resource->SetActive(false);
    }
    const std::vector<std::string> label = LabelOf(cell);
    // If two cells bear the same position, try_emplace keeps the first marker.
    if (label.size() >= 2 && marker) markers.try_emplace(label[1], marker);
  }
  return markers;
}

// Hides every marker first, so points removed since the last drawing vanish, then shows those
// still held that are of the point type and have a text.
void WorldLockController::ShowKeyPointOnWord() {
  const Markers markers = KeyPointMarkers(true);
  for (const KeyPoint& point : mTempKeyPointDict) {
    if (point.UnlockType != kPoint || point.UnlockValue.empty()) continue;
    ImportLockPoint({point.X, point.Y, 0}, markers, point.UnlockZoneId % kZoneBase);
  }
}

// The cell must have a marker in the map given, or nothing happens. Magenta is set first and turns
// red when no building stands on the cell.
void WorldLockController::ImportLockPoint(Vec3i cell, const Markers& games, int regionId) {
  const Handle<Node>* marker = games.Find(GetLockPointString(cell));
  if (!marker || !*marker) return;
  (*marker)->SetActive(true);
  ShowResource(*marker, std::to_string(regionId));
  Colour(*marker, kKeyPointOnBuilding);
  Log::Debug("key point {0} of region {1}", GetLockPointString(cell), regionId);
  if (!Injected<IBuildingDataModule>()->GetBuilding(cell)) {
    Colour(*marker, kKeyPointBare);
    Log::Debug("no building holds key point {0}", GetLockPointString(cell));
  }
}

void WorldLockController::ImportLockTask(Vec3i cell, const Markers& games,
                                         const std::string& task) {
  // A task shows on one cell at a time: any marker already bearing its text is blanked and hidden
  // before the new cell is lit.
  for (const auto& [key, marker] : games) {
    const Handle<WorldText> resource = ResourceNextTo(marker);
    if (!resource || resource->GetText() != task) continue;
    resource->SetText("");
    resource->GetNode()->SetActive(false);
    marker->SetActive(false);
  }
  const Handle<Node>* marker = games.Find(GetLockPointString(cell));
  if (!marker || !*marker) return;
  (*marker)->SetActive(true);
  ShowResource(*marker, task);
  Colour(*marker, kTaskPoint);
}

void WorldLockController::ShowTaskPointOnWord(int x, int y) {
  const std::string wanted = GetLockPointString(x, y);
  const int instance = Injected<IInstanceDataModule>()->InstanceId();
  // Stays 0 when no label matches, which makes the region looked up below 10000.
  int index = 0;
  for (const Handle<Node>& cell : LockLayerCells()) {
    const std::vector<std::string> label = LabelOf(cell);
    if (label.size() < 2 || label[1] != wanted) continue;
    index = TryParseInt(label[0]).value_or(0);
    break;
  }
  const std::string task = GetUnlockTask(instance, index + kZoneBase);
  // Asks for the markers without hiding them, so the key points on show remain beside the task.
  if (!task.empty()) ImportLockTask({x, y, 0}, KeyPointMarkers(false), task);
}

void WorldLockController::RefreshLockLayer() {
  for (const Handle<Node>& cell : LockLayerCells()) World::SortZoneTile(cell);
}

void WorldLockController::ShowTileKeyPoint(int x, int y) {
  // Both limits are inclusive: 0 and TileLimitXMax are on the map, -1 is not.
  const bool onMap = x >= 0 && x <= CConst::TileLimitXMax && y >= 0 && y <= CConst::TileLimitYMax;
  if (onMap) ShowMarker(Vec3(float(x), float(y), 0), kTileMarkerSeconds);
}

void WorldLockController::EditorFillTile(const std::string& zoneId) {
  if (const Handle<World> world = World::Current()) world->CalculateEmptyTile(zoneId);
}

}  // namespace thornvale
