/*
 * Lays a road point by point, with a cursor at each end, and takes it up again when an end goes
 * back the way it came. SetRoadTile chooses the step by the number of cursors: the first point
 * makes one, a point next to it makes the second, and from then on an end beside the new point
 * moves. _trackPoints runs from the first cursor at the front to the last at the back, and
 * _cacheRoad counts how often each point is laid. The world must be set beforehand.
 */
#include "world/map/default_general_road.h"

#include <algorithm>

#include "core/event_system.h"
#include "core/game_app.h"
#include "edit/cursor_road.h"
#include "tables/Ground.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {

int DefaultGeneralRoad::ExistEntityCount() const {
  return static_cast<int>(std::ranges::count_if(_allCursorRoadEntities,
                                                [](const auto& cursor) { return bool(cursor); }));
}

void DefaultGeneralRoad::SetRoadTile(Ref<Ground_tile> cfgData, Vec3i pos) {
  if (!_world) throw std::logic_error("You must set world first.");
  const RoadPoint point(cfgData->ID, pos);
  // Laying or replacing a lone point is not a drag, so neither the flag nor the event below
  // follows it.
  bool dragging = false;
  switch (ExistEntityCount()) {
    case 0:
      dragging = LayFirst(cfgData, point);
      break;
    case 1:
      dragging = ExtendFromOne(cfgData, point);
      break;
    case 2:
      dragging = DragAnEnd(cfgData, point);
      break;
    default:
      throw std::out_of_range("the road has more than two ends");
  }
  if (!dragging) return;
  if (const Handle<WorldController> controller = WorldController::Instance()) {
    controller->isRoadMove = true;
  }
  EventSystem::Instance().Dispatch(LocalMessageType::OnStartDragBuildingWhenOneBuildingEdit);
}

bool DefaultGeneralRoad::LayFirst(const Ref<Ground_tile>& cfgData, const RoadPoint& point) {
  _allCursorRoadEntities[0] = CursorRoad::Create(cfgData->ID, point, point);
  InternalSetRoad(cfgData, point);
  _trackPoints.push_back(point);
  return false;
}

bool DefaultGeneralRoad::ExtendFromOne(const Ref<Ground_tile>& cfgData, const RoadPoint& point) {
  const Ref<CursorRoad> first = FirstEntity();
  if (point == first->CurrentPos) return false;
  if (first->CurrentPos.IsSurrounded(point)) {
    _allCursorRoadEntities[1] = CursorRoad::Create(cfgData->ID, point, first->CurrentPos);
    InternalSetRoad(cfgData, point);
    first->PrePos = point;
    first->RefreshArrow();
    _trackPoints.push_back(point);
    return true;
  }
  // A road of the other width on the same corner takes the place of the first one.
  if (point.Points.front() == first->CurrentPos.Points.front()) {
    // The old road goes before the new one is laid, since both share a corner and the removal
    // would otherwise fall on the new road there.
    InternalDelRoad(first->CurrentPos);
    InternalSetRoad(cfgData, point);
    first->Move(point, CursorRoad::MoveType::Refresh);
    _trackPoints = {point};
  }
  return false;
}

bool DefaultGeneralRoad::DragAnEnd(const Ref<Ground_tile>& cfgData, const RoadPoint& point) {
  const Ref<CursorRoad> first = FirstEntity();
  const Ref<CursorRoad> last = LastEntity();
  if (point == last->CurrentPos) return true;
  // A road of two points drawn back onto its first shrinks to one cursor, whose PrePos is its own
  // position again, as after LayFirst.
  if (point == first->CurrentPos && _trackPoints.size() == 2) {
    InternalDelRoad(last->CurrentPos);
    DropLastCursor();
    first->PrePos = point;
    first->RefreshArrow();
    _trackPoints.pop_back();
    return true;
  }
  const Ref<CursorRoad> end = GetSurroundEntityByTarget(point);
  if (!end) return point == first->CurrentPos;
  if (end->PrePos == point) {
    ShortenAt(end);
    return true;
  }
  end->Move(point, CursorRoad::MoveType::Move);
  InternalSetRoad(cfgData, point);
  // Keeps the track in road order. With A, B, C and the last end on C, point D gives A, B, C, D,
  // while B would have been taken above as a step back.
  if (end == first) {
    _trackPoints.push_front(point);
  } else {
    _trackPoints.push_back(point);
  }
  return true;
}

// The end goes back over its last step, to the point it came from and the one before that.
void DefaultGeneralRoad::ShortenAt(const Ref<CursorRoad>& end) {
  // CurrentPos is needed before Back changes it. From A, B, C, D the last end gives up D and calls
  // Back(C, B); were only one point left, it would be passed twice.
  InternalDelRoad(end->CurrentPos);
  const auto stepBack = [&](auto from, auto to) {
    const auto before = std::next(from);
    end->Back(*from, before == to ? *from : *before);
  };
  if (end == FirstEntity()) {
    _trackPoints.pop_front();
    stepBack(_trackPoints.begin(), _trackPoints.end());
  } else {
    _trackPoints.pop_back();
    stepBack(_trackPoints.rbegin(), _trackPoints.rend());
  }
}

void DefaultGeneralRoad::DropLastCursor() {
  // The selection is let go first, or the next point would be matched against a disposed cursor.
  if (CurrencySelectEntity == LastEntity()) CurrencySelectEntity = nullptr;
  LastEntity()->Dispose();
  _allCursorRoadEntities[1] = nullptr;
}

Ref<CursorRoad> DefaultGeneralRoad::GetSurroundEntityByTarget(const RoadPoint& target) {
  const auto isNextTo = [&](const Ref<CursorRoad>& cursor) {
    return cursor && std::ranges::count(cursor->CurrentPos.GetSurrounded(), target) > 0;
  };
  // An end once chosen keeps the drag, so a road whose ends lie close together does not jump from
  // one to the other. Points not next to that end find nothing.
  if (CurrencySelectEntity) return isNextTo(CurrencySelectEntity) ? CurrencySelectEntity : nullptr;
  for (const Ref<CursorRoad>& end : {LastEntity(), FirstEntity()}) {
    if (isNextTo(end)) return CurrencySelectEntity = end;
  }
  return nullptr;
}

std::pair<RoadPoint, int>* DefaultGeneralRoad::Cached(const RoadPoint& target) {
  const auto found =
      std::ranges::find_if(_cacheRoad, [&](const auto& entry) { return entry.first == target; });
  return found == _cacheRoad.end() ? nullptr : &*found;
}

void DefaultGeneralRoad::InternalSetRoad(const Ref<Ground_tile>& cfgData, const RoadPoint& point) {
  if (auto* laid = Cached(point)) {
    ++laid->second;
    return;
  }
  _cacheRoad.emplace_back(point, 1);
  _world->RemoveRoadTile(point.TargetPoint);
  _world->SetRoadTile(cfgData, point.TargetPoint);
}

void DefaultGeneralRoad::InternalDelRoad(const RoadPoint& point) {
  auto* laid = Cached(point);
  // A point crossed twice counts 2: the first step back leaves 1 and the tile stays, the second
  // brings it to 0 and the tile goes.
  if (!laid || --laid->second >= 1) return;
  std::erase_if(_cacheRoad, [&](const auto& entry) { return entry.first == point; });
  _world->RemoveRoadTile(point.TargetPoint);
  _world->RmSimGrid(point.Points);
}

void DefaultGeneralRoad::Clear() {
  // Only the cursors and the bookkeeping go; the tiles already laid stay in the world.
  for (Ref<CursorRoad>& cursor : _allCursorRoadEntities) {
    if (cursor && cursor->IsAlive()) cursor->Dispose();
    cursor = nullptr;
  }
  CurrencySelectEntity = nullptr;
  _cacheRoad.clear();
  _trackPoints.clear();
}

}  // namespace thornvale
