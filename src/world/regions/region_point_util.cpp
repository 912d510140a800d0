/*
 * Shows a trail of markers that leads to a locked cell. Show searches backwards from the target
 * through the key cells of grid-unlock regions, turns the route's cells into world positions,
 * fills the gaps between them and spawns a marker at each point. One trail can be up at a time;
 * its markers and timer id share one record, which is cleared when the timer runs out or Hide is
 * called. The markers hang from a parent node that is kept across scenes.
 */
#include "world/regions/region_point_util.h"

#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/timer.h"
#include "engine/scene/node.h"
#include "instances/instance_data_module.h"
#include "services/pools/object_pool_extension.h"
#include "tables/GroundLock.h"
#include "util/world_util.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Markers = std::vector<Handle<Node>>;

constexpr int kGridUnlock = static_cast<int>(CConst::GroundLockType::GridUnlock);
constexpr char kParentName[] = "[Region Point Parent]";

// One node of a route search: a cell and the node that it was reached from.
struct RouteNode {
  Vec3i cell;
  int parent = -1;
  bool isLeaf = true;
};

// Each region is expanded once; an open cell ends its branch.
class RouteSearch {
 public:
  // The whole search runs here. The target becomes node 0, and its parent of -1 is what ends the
  // walk in Route.
  explicit RouteSearch(Vec3i target) { Visit(target, -1); }

  // The first route end in depth-first order, back up to the target.
  std::vector<Vec3i> Route() const {
    // Nodes are stored in the order they are reached, so the first leaf in the vector is the first
    // route end. If node 0 is the target and node 1 its key cell, the result is the cells of 1 and
    // then 0. A target alone is no route and gives an empty list.
    std::vector<Vec3i> cells;
    const auto leaf =
        std::ranges::find_if(_nodes, [](const RouteNode& node) { return node.isLeaf; });
    if (_nodes.size() < 2 || leaf == _nodes.end()) return cells;
    for (int at = static_cast<int>(leaf - _nodes.begin()); at >= 0; at = _nodes[at].parent)
      cells.push_back(_nodes[at].cell);
    return cells;
  }

 private:
  void Visit(Vec3i cell, int parent) {
    const int lockId = WorldLockController::Instance().GridLockMap()[cell];
    if (lockId == CConst::UnlockTileId) {
      Add(cell, parent);
      return;
    }
    // Two regions can hold each other's key cells; without this check the recursion would not end.
    if (std::ranges::count(_reported, lockId) > 0) return;
    _reported.push_back(lockId);
    const int node = Add(cell, parent);
    const int island = Injected<IInstanceDataModule>()->InstanceId();
    const Ref<GroundLock_tile> row =
        GroundLockCfg::Instance().GetCfgDataById(GroundLockCfg::Instance().GetPk(island, lockId));
    if (!row || row->ShowWay == 0 || row->LockType != kGridUnlock) return;
    // Both separators are treated alike here: each item starts a branch, whether the region needs
    // one key cell or all of them.
    for (const std::string& item : Split(row->LockParam, Joiner(row->LockParam))) {
      const std::vector<std::string> parts = Split(item, '_');
      const std::optional<int> x = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
      const std::optional<int> y = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
      // An unreadable item ends the expansion of this region, but branches already followed from
      // earlier items stay in the tree.
      if (!x || !y) return;
      Visit({*x, *y, 0}, node);
    }
  }

  // A '|' takes precedence over '&', and a separator at the very start does not count. "3_4&5_6"
  // is split at '&'; a single item such as "3_4" falls back to '|' and stays whole.
  static char Joiner(const std::string& text) {
    const size_t any = text.find('|');
    if (any != std::string::npos && any >= 1) return '|';
    const size_t all = text.find('&');
    return all != std::string::npos && all >= 1 ? '&' : '|';
  }

  // Returns an index and not a reference, since the vector may move its nodes as it grows. A cell
  // already listed under the same parent is reused, while the same cell under another parent gets
  // its own node.
  int Add(Vec3i cell, int parent) {
    const auto same = std::ranges::find_if(
        _nodes, [&](const RouteNode& node) { return node.parent == parent && node.cell == cell; });
    if (same != _nodes.end()) return static_cast<int>(same - _nodes.begin());
    if (parent >= 0) _nodes[parent].isLeaf = false;
    _nodes.push_back({cell, parent, true});
    return static_cast<int>(_nodes.size()) - 1;
  }

  std::vector<RouteNode> _nodes;
  std::vector<int> _reported;
};

struct Showing {
  int timer = 0;
  Markers markers;
};
Showing _curRegions;
Handle<Node> _parent;

Handle<Node> Parent() {
  if (!_parent) {
    _parent = Node::Create(kParentName);
    _parent->SetPosition(Vec3(0));
    _parent->KeepAcrossScenes();
  }
  return _parent;
}

// A marker whose handle has gone empty is skipped. Resetting the record also sets the timer id to
// 0, which lets the next Show draw a new trail.
void OnTimerCallBack() {
  for (const Handle<Node>& marker : _curRegions.markers) {
    if (marker) UnSpawnGo(marker);
  }
  _curRegions = {};
}

Markers ShowMarkers(const std::vector<Vec3>& positions) {
  Markers markers;
  for (const Vec3 point : RegionPointUtil::SpreadMarkers(positions)) {
    const Handle<Node> marker = SpawnGo(RegionPointUtil::RegionPointProgressPath);
    marker->SetParent(Parent());
    marker->SetPosition(point);
    markers.push_back(marker);
  }
  return markers;
}

}  // namespace

std::vector<Vec3i> RegionPointUtil::GetRegionPoints(Vec3i target) {
  return RouteSearch(target).Route();
}

// A cell covered by a building is marked at the building's centre, so the dot does not sit on one
// of its corners.
Vec3 RegionPointUtil::CreateSpawnPosition(Vec3i cell) {
  const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventByCellPos(cell);
  if (building && building->model)
    return BuildingUtils::GetBuildingCenterWorldPos(building->model->cellPos, building->model->cid);
  return WorldUtil::CellPos2WorldPos(cell);
}

// New points go in at the front, which keeps the last position at the back for pop_back to remove.
// From x = 0 to x = 3 the count is 3, the points 1 and 2 are added, and the result is 2, 1, 0. A
// distance of 3.5 also gives two points, about 1.17 apart. A lone position is returned as it is
// and keeps its dot.
std::vector<Vec3> RegionPointUtil::SpreadMarkers(const std::vector<Vec3>& positions) {
  std::vector<Vec3> result = positions;
  if (positions.size() < 2) return result;
  for (size_t at = 0; at + 1 < positions.size(); ++at) {
    const Vec3 from = positions[at];
    const Vec3 step = positions[at + 1] - from;
    const float distance = glm::length(step);
    const int count = static_cast<int>(distance);
    // Two equal positions have no direction, and dividing by their distance would give invalid
    // numbers.
    const Vec3 direction = distance > 0.00001f ? step / distance : Vec3(0);
    for (int i = 1; i < count; ++i)
      result.insert(result.begin(), from + direction * (distance / float(count)) * float(i));
  }
  result.pop_back();
  return result;
}

void RegionPointUtil::Show(Vec3i target, float delayTime) {
  if (delayTime == 0) delayTime = HideTime;
  Parent();
  if (_curRegions.timer != 0 || !_curRegions.markers.empty()) {
    const float remaining = Timer::GetRemainTimeToFloat(_curRegions.timer);
    // Tops the timer up to the time asked for and does not add the two together: with 2 seconds
    // left, a call for 5 appends 3, and a call for less than what is left appends nothing. The new
    // target is not looked at.
    Timer::AppendTime(_curRegions.timer, std::max(delayTime - remaining, 0.f));
    return;
  }
  std::vector<Vec3> positions;
  for (const Vec3i cell : GetRegionPoints(target)) positions.push_back(CreateSpawnPosition(cell));
  if (positions.empty()) return;
  Markers markers = ShowMarkers(positions);
  if (markers.empty()) return;
  _curRegions.markers = std::move(markers);
  _curRegions.timer =
      Timer::OpenOneTimerWithSecond(delayTime, {kNoOwner, [] { OnTimerCallBack(); }});
}

// Hides whatever trail is up, whichever cell is passed. The timer has to be closed before the
// cleanup, which resets its id.
void RegionPointUtil::Hide(Vec3i) {
  if (_curRegions.timer == 0 && _curRegions.markers.empty()) return;
  if (!Timer::IsTimerOpen(_curRegions.timer)) return;
  Timer::CloseOneTimer(_curRegions.timer);
  OnTimerCallBack();
}

}  // namespace thornvale
