#pragma once

#include <optional>

#include "guide/arrow_helper.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
class Skeleton;
}  // namespace engine

namespace thornvale {

struct Arrow_Data;

// The guide's one pointer: an arrow or a hand of five kinds beside its target, which it follows.
class WorkNodeView_ArrowGuide2 : public BaseToast {
 public:
  static constexpr char kRoot[] = "Root";
  static constexpr char kViewKey[] = "WorkNodeView_ArrowGuide2";

  void SetArrowType(ArrowType type, ArrowDir dir, bool isShowParticle, bool isShowShadow);
  void SetArrowType(int arrayDataId);
  void SetArrowType(const Ref<const Arrow_Data>& row);
  // Puts the pointer on the chosen side of the target, half the target's size away.
  void SetArrowGuide_Pos_Dir_4UI(Vec2 canvasPos, ArrowAnchors direction, Handle<Node> target);
  void StartArrowAnimation_Color() {}
  // The pointer slides from one place to the other, over and over.
  void StartArrowAnimation_Any(Vec3 from, Vec3 to);
  // The pointer plays its pointing clip where it stands.
  void StartArrowAnimation_Fixed(Vec3 from, Vec3 to, ArrowAnchors direction);
  // Follows a point of the interface (flag 1) or of the map (flag 0, plus the offset).
  void RealTimeUpdate(Vec3 posWorld, Vec3 offset, int flag);
  void RealTimeUpdateByGameObject(Handle<Node> target, Vec3 offset, int flag);
  // Keeps the pointer placed on the map on a point that moves, until the point has gone.
  void FollowOnTheMap(Callback<std::optional<Vec3>()> point);
  // Stands where the node stands, every frame.
  void CanvasRealTimeUpdate(Handle<Node> target, Vec3 offset);
  // Shown, and following a point of the map rather than of the interface.
  bool PointsOnTheMap() const;
  // The point of the map where the pointer's tip stands while it keeps to a moving point, such as
  // the spot of an elf or a building that a tap reaches; none while it points at aught else.
  std::optional<Vec3> FollowedPoint() const;
  // The point of the map that the pointer followed until it moved off it a moment ago, as a walker
  // stepped in front of its spot; none once the moment is over.
  std::optional<Vec3> PointJustLeft() const;

  Vec2 ArrowAnchorPos() const;
  void SetArrowAnchorPos(Vec2 position);
  Vec3 ArrowLocalPos() const;
  void SetArrowLocalPos(Vec3 position);
  // The pointer's turn, in degrees.
  void ArrowLocalDir(Vec3 euler);
  ArrowType CurrentType() const { return _arrowType; }
  // The pointer goes when that view closes, before its own time is up; empty: with no view.
  void GoWith(std::string viewKey) { _owner = std::move(viewKey); }
  const std::string& GoesWith() const { return _owner; }
  Handle<Node> Pointer() const { return mArrow; }
  // Where the hand's picture lies about its fingertip as it taps, in the interface's units, read
  // from the view's template before any hand shows: it hangs below the fingertip and bobs lower.
  static Rect TappingHandAboutItsFingertip();
  // The one who walks about the map that the pointer follows; none while it points at aught else.
  void PointAtWalker(Handle<Node> walker) { _walker = std::move(walker); }
  Handle<Node> Walker() const { return _walker; }
  // The building whose tap spot the pointer keeps to; none while it points at aught else.
  void PointAtBuilding(Handle<Node> building) { _building = std::move(building); }
  Handle<Node> Building() const { return _building; }

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  std::string StateNameFor() const;
  void RemoveFollowers();

  Handle<Node> mArrow;
  Handle<engine::Animator> _animator;
  Handle<engine::Skeleton> _spineGraphic;
  ArrowType _arrowType = ArrowType::None;
  ArrowDir _arrowDir = ArrowDir::Center;
  std::string _owner;
  Handle<Node> _walker;
  Handle<Node> _building;
};

// Where a pointer at a widget points: the middle of its rectangle, wherever its pivot stands. A
// button pinned by its bottom edge, as the store's prices are, would otherwise take the fingertip
// on that edge and the hand below it, half out of the window.
Vec3 PointedSpot(Handle<Node> widget);

// Moves the arrow view with a point of the interface or of the map.
class WorkNodeView_ArrowGuide2Mono : public Component {
 public:
  Ref<WorkNodeView_ArrowGuide2> view;
  Vec3 posWorld{0};
  Vec3 _offset{0};
  bool _flag = false;  // True: a point of the interface; false: of the map.
  Handle<Node> mTargetGameobject;
  // A moving point of the map, while it has one.
  Callback<std::optional<Vec3>()> mTargetPoint;
  // Where the followed point stood before it last moved, and when it moved.
  std::optional<Vec3> leftPoint;
  double leftAt = 0;

 private:
  void LateUpdate() override;
  void Follow(Vec3 point);
};

// Keeps the arrow view where a node of the interface is.
class WorkNodeView_ArrowGuide2WorldMono : public Component {
 public:
  Ref<WorkNodeView_ArrowGuide2> view;
  Handle<Node> target;

 private:
  void LateUpdate() override;
};

// A hand pointer of its own; nothing opens it yet.
class WorkNodeView_HandGuide2 : public BaseToast {
 public:
  Vec2 Pos() const;
  void SetPos(Vec2 position);
  Handle<Image> Arrow() const { return mArrow; }
  void StartArrowAnimation_Color();
  void StartArrowAnimation_Any(Vec3 from, Vec3 to);
  void StartArrowAnimation_Fixed(Vec3 from, Vec3 to, ArrowAnchors direction);
  void SetArrowGuide_Pos_Dir_4UI(Vec2, ArrowAnchors) {}

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
  void onClose() override;

 private:
  Handle<Image> mArrow;
};

}  // namespace thornvale
