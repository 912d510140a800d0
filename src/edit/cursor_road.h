#pragma once

#include <array>

#include "core/prelude.h"
#include "tables/fwd.h"
#include "world/map/road_point.h"

namespace thornvale {

// One end of the road that the road tool lays: it shows where the road stands and, with its arrows,
// where it may go on: green where a road of its kind may be laid, orange back where it came from.
class CursorRoad : public RefCounted {
 public:
  enum class MoveType { Move = 0, Refresh = 1 };

  static const Color GreenColor;
  static const Color OrangeColor;

  // Throws "Data is null id:{0}" for a road without a row.
  static Ref<CursorRoad> Create(int cid, RoadPoint currentPos, RoadPoint prePos);
  void Initialize(int cid, RoadPoint currentPos, RoadPoint prePos);

  // Move keeps the old point as where it came from; Refresh makes the new one both.
  void Move(const RoadPoint& target, MoveType moveType);
  void Back(const RoadPoint& target, const RoadPoint& prePos) { InternalMove(target, prePos); }
  void InternalMove(const RoadPoint& target, const RoadPoint& prePos);
  // Throws "Arrow length is not equal dir length. arrow :{0} dir length: {1}" for a template
  // without four arrows.
  void RefreshArrow();
  // Both points become RoadPoint::Zero, and the cursor leaves the map.
  void Dispose();
  bool IsAlive() const;

  RoadPoint CurrentPos = RoadPoint::Zero();
  RoadPoint PrePos = RoadPoint::Zero();
  Ref<Ground_tile> CfgData;

 private:
  void InitComponent();
  void PlaceArrows();

  int _serialId = 0;
  Handle<Node> _node;
  std::vector<Handle<Node>> _arrows;
};

// The road cursor's collider, looked at each frame: while the pointer is over it the camera stays,
// and a press that began on it holds the camera until its release.
class CursorRoadPointer : public Component {
 public:
  // Lets the camera go, as when the cursor leaves the map under the pointer.
  void Release();

 protected:
  void Update() override;

 private:
  bool PointerIsOver() const;

  bool isMousDown = false;
  bool isOver = false;
};

}  // namespace thornvale
