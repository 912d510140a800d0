#pragma once

#include <list>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "world/map/road_point.h"

namespace thornvale {

class CursorRoad;
class World;
struct Ground_tile;

// Lays roads on the map while the player paints them in the road tool.
class IGeneralRoad : public RefCounted {
 public:
  virtual void SetWorld(Handle<World> world) = 0;
  virtual void SetRoadTile(Ref<Ground_tile> cfgData, Vec3i pos) = 0;
  virtual void Clear() = 0;
  virtual void Ready() = 0;
  virtual void RoadMouseUp() = 0;
};

// The road between two cursors, the ends of the road being painted. A painted cell next to an end
// makes the road longer there, and the cell that an end came from makes it shorter again. A cell
// painted twice in a drag is counted, and its road goes only when the count falls to nothing.
class DefaultGeneralRoad : public IGeneralRoad {
 public:
  enum class GeneralRoadMode { Zero, One, Two };

  void SetWorld(Handle<World> world) override { _world = std::move(world); }
  void SetRoadTile(Ref<Ground_tile> cfgData, Vec3i pos) override;
  void Clear() override;
  void Ready() override { Clear(); }
  void RoadMouseUp() override { CurrencySelectEntity = nullptr; }

  int ExistEntityCount() const;
  GeneralRoadMode Mode() const { return static_cast<GeneralRoadMode>(ExistEntityCount()); }
  const Ref<CursorRoad>& FirstEntity() const { return _allCursorRoadEntities[0]; }
  const Ref<CursorRoad>& LastEntity() const { return _allCursorRoadEntities[1]; }
  const std::list<RoadPoint>& TrackPoints() const { return _trackPoints; }

  Ref<CursorRoad> CurrencySelectEntity;  // The end that the finger drags.

 private:
  // Each answers whether a road is being dragged.
  bool LayFirst(const Ref<Ground_tile>& cfgData, const RoadPoint& point);
  bool ExtendFromOne(const Ref<Ground_tile>& cfgData, const RoadPoint& point);
  bool DragAnEnd(const Ref<Ground_tile>& cfgData, const RoadPoint& point);
  void ShortenAt(const Ref<CursorRoad>& end);
  void DropLastCursor();

  Ref<CursorRoad> GetSurroundEntityByTarget(const RoadPoint& target);
  // The point laid on the same cells, with its count.
  std::pair<RoadPoint, int>* Cached(const RoadPoint& target);
  void InternalSetRoad(const Ref<Ground_tile>& cfgData, const RoadPoint& point);
  void InternalDelRoad(const RoadPoint& point);

  Handle<World> _world;
  std::vector<std::pair<RoadPoint, int>> _cacheRoad;
  std::list<RoadPoint> _trackPoints;
  std::array<Ref<CursorRoad>, 2> _allCursorRoadEntities;
};

}  // namespace thornvale
