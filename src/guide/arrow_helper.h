#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class WorkNodeView_ArrowGuide2;
class WorkNodeView_HandGuide2;
class BaseUIView;
struct Arrow_Data;

// The kinds of pointer that the arrow view draws.
enum class ArrowType {
  None = -1,
  Arrow = 0,
  Hand = 1,
  BigHand = 2,
  LongPressHand = 3,
  BigArrow = 4,
  Building = 5
};
// Which way the pointer itself is turned.
enum class ArrowDir { Center = 0, DirUp = 1, DirDown = 2, DirLeft = 3, DirRight = 4 };
// The side of its target that the pointer stands on; Center stands on it.
enum class ArrowAnchors { Center = 0, DirUp = 1, DirDown = 2, DirLeft = 3, DirRight = 4 };

// How the guide's pointer shows. Each placement takes its own copy.
struct ArrowSetting {
  static constexpr int kArrow = static_cast<int>(thornvale::ArrowType::Arrow);
  static constexpr int kHand = static_cast<int>(thornvale::ArrowType::Hand);
  static constexpr int kBigHand = static_cast<int>(thornvale::ArrowType::BigHand);
  static constexpr int kLongPressHand = static_cast<int>(thornvale::ArrowType::LongPressHand);
  static constexpr int kBigArrow = static_cast<int>(thornvale::ArrowType::BigArrow);
  static constexpr int kBuilding = static_cast<int>(thornvale::ArrowType::Building);

  static ArrowSetting Default() { return {}; }
  static ArrowSetting Arrow() { return {.ArrowType = kArrow}; }
  static ArrowSetting Hand() { return {.ArrowType = kHand}; }
  static ArrowSetting BigHand() { return {.ArrowType = kBigHand}; }
  static ArrowSetting LongPressHand() { return {.ArrowType = kLongPressHand}; }
  static ArrowSetting BigArrow() { return {.ArrowType = kBigArrow}; }
  static ArrowSetting Building() { return {.ArrowType = kBuilding}; }
  static ArrowSetting Create(int arrowDataId) { return {.arrowDataId = arrowDataId}; }
  static ArrowSetting Create(thornvale::ArrowType type, thornvale::ArrowDir dir,
                             ArrowAnchors anchor) {
    return {.ArrowType = static_cast<int>(type),
            .ArrowAnchor = static_cast<int>(anchor),
            .ArrowDir = static_cast<int>(dir)};
  }
  static ArrowSetting DelayedTimeSetting(float seconds) { return {.DelayedTime = seconds}; }
  // Sets the side of the target, not the pointer's turn.
  static ArrowSetting DirSetting(ArrowAnchors anchor) {
    return {.ArrowAnchor = static_cast<int>(anchor)};
  }
  static ArrowSetting BuildingSetting(int itemId) {
    return {.DelayedTime = 4, .itemId = itemId, .ArrowType = kBuilding};
  }

  Vec2 Offset() const { return {Offset_x, Offset_y}; }
  void SetOffset(Vec2 offset) { Offset_x = offset.x, Offset_y = offset.y; }
  thornvale::ArrowType Type() const { return static_cast<thornvale::ArrowType>(ArrowType); }
  thornvale::ArrowDir Dir() const { return static_cast<thornvale::ArrowDir>(ArrowDir); }
  ArrowAnchors Anchor() const { return static_cast<ArrowAnchors>(ArrowAnchor); }
  bool operator==(const ArrowSetting&) const = default;

  float DelayedTime = 0;  // Above 0, the pointer goes after that long.
  int itemId = 0;         // The item that the next view opened leads on to.
  int ArrowType = kHand;
  int ArrowAnchor = 0;
  float Offset_x = 0;
  float Offset_y = 0;
  int arrowDataId = 0;  // Not 0: the kind and turn come from this row of Arrow_Data.
  int ArrowDir = 0;
  bool IsStatic = false;          // No pointing animation.
  bool IsShowRegionPoint = true;  // On the ground, also the dotted route to the cell.
  bool isShowParticle = true;
  bool isShowShadow = false;
};

// A view that the guide's pointer can point into, at the first of the named nodes that shows.
class IHandleView {
 public:
  virtual ~IHandleView() = default;
  virtual bool Handle_To_Node(const std::vector<std::string>& nodeNames,
                              const ArrowSetting& setting) = 0;
};

// Points the guide's one pointer at things: a widget of an open view, a building, a place on the
// map, or from one to another. Each placement first closes the pointer shown before.
class ArrowHelper {
 public:
  static constexpr char kViewKey[] = "WorkNodeView_ArrowGuide2";

  static Ref<BaseUIView> OpenViewUGUI(const std::string& uiName);
  static Ref<WorkNodeView_ArrowGuide2> CreateArrowView(const ArrowSetting& setting);
  static Ref<WorkNodeView_ArrowGuide2> CreateArrowView(thornvale::ArrowType type,
                                                       thornvale::ArrowDir dir, bool isShowParticle,
                                                       bool isShowShadow);
  static Ref<WorkNodeView_ArrowGuide2> CreateArrowView(int arrowDataId);
  static Ref<WorkNodeView_ArrowGuide2> CreateArrowView(const Ref<const Arrow_Data>& row);
  // In the space of the interface's canvas.
  static Vec2 UI_Pos(Handle<Node> node);
  static Vec2 UI_Pos(Vec3 world);
  // The zero cell when there is no such building.
  static Vec3i GetCellPosByBuildingId(int id);

  // At the widget that the view has bound under that id.
  static void Handle_To_UI_Only(const std::string& viewKey, int binderId,
                                const ArrowSetting& setting = ArrowSetting::Default());
  static void Handle_To_UI_Only(Handle<Node> target, const ArrowSetting& setting,
                                const std::string& viewName);
  // Sliding from one bound widget of the view to another.
  static void Handle_UI_To_UI(const std::string& viewKey, int fromBinderId, int toBinderId,
                              const ArrowSetting& setting = ArrowSetting::Default());
  // At the first named node that an open IHandleView shows; false when none does.
  static bool Handle_To_UI(const std::string& viewKey, const std::string& nodeName);
  static bool Handle_To_UI(const std::string& viewKey, const std::vector<std::string>& nodeNames);
  static bool Handle_To_UI(const std::string& viewKey, const std::string& nodeName,
                           const ArrowSetting& setting);
  static bool Handle_To_UI(const std::string& viewKey, const std::vector<std::string>& nodeNames,
                           const ArrowSetting& setting);
  static bool Handle_To_TimeLimitBtn();
  static bool Handle_To_Common_GenieWishBtn();
  static bool Handle_To_GenieWishBtn();

  // At a place on the map.
  static void Handle_To_Ground_Only(Vec3 posWorld, ArrowSetting setting,
                                    std::optional<bool> isShowShadow, bool isElvs);
  // At a point of the building on the cell, kept where a tap reaches the building.
  static void Handle_To_Building(Vec3i cell, Vec3 posWorld, const ArrowSetting& setting);
  // At one who walks about the map, such as an elf, followed wherever it goes: at a spot of it that
  // a tap reaches, so that what passes in front of it does not take the tap under the pointer.
  static void Handle_To_Walker(Handle<Node> walker, const ArrowSetting& setting);
  // While the pointer shows on one who walks about the map: that one, and where the pointer is
  // drawn, in the interface's world units.
  struct PointedWalker {
    Handle<Node> walker;
    Rect pointer;
  };
  static std::optional<PointedWalker> WalkerPointedAt();
  // While the go-to pointer keeps to a spot that a tap reaches, of a building or of one who walks
  // about the map: where its picture is drawn, in the interface's world units.
  static std::optional<Rect> PointerKeptToATapSpot();
  // A player taps the go-to pointer's picture, which hangs below its fingertip, and means what it
  // points at: while the pointer keeps to the spot of one who walks about the map or of a building
  // that a tap reaches, a tap at a point of the screen on its picture lands at its fingertip, here.
  // Nothing beside the picture, for any other pointer, or while a guide runs, whose pointers and
  // mask have their own rules.
  static std::optional<Vec2> FingertipOfTheHandAt(Vec2 screenPoint);
  // While the go-to pointer keeps to the spot of one who walks about the map, outside a guide: that
  // one, for a point of the screen on the pointer's picture or at its fingertip, which the picture
  // bobs below. A tap there reaches the walker, past the bubbles that drift under the pointer.
  static Handle<Node> WalkerUnderTheHandAt(Vec2 screenPoint);
  // The same for the building that the go-to pointer keeps to: a tap on the pointer reaches the
  // building, whatever walks in front of it under the fingertip.
  static Handle<Node> BuildingUnderTheHandAt(Vec2 screenPoint);
  // Whether a point of the screen lies on the picture of the go-to pointer that keeps to a spot
  // that a tap reaches, or at its fingertip, outside a guide: a tap there means what it points at.
  static bool TapOnTheHandAt(Vec2 screenPoint);
  // The rectangle of the screen that the go-to hand's picture takes as it taps with its fingertip
  // at that point, before it shows.
  static Rect TappingHandAt(Vec2 fingertipOnScreen);
  // At a building of that kind; false when there is none.
  static bool Handle_To_Ground_Only(int cid, const ArrowSetting& setting, bool isMoveToBuilding,
                                    bool isLogin = false);
  // At the building on the cell, else at one of that kind.
  static bool Handle_To_Ground_OnlyByCellPos(int cid, Vec3i cell, const ArrowSetting& setting,
                                             bool isMoveToBuilding);
  // Sliding onto the building from the setting's offset.
  static void Handle_Ground_To_Ground(int cid, const ArrowSetting& setting = ArrowSetting::Arrow());
  // Sliding from the bound widget of the view to a building of that kind: a drag to make.
  static void Handle_UI_To_Ground(const std::string& viewKey, int binderId, int cid,
                                  const ArrowSetting& setting = ArrowSetting::Hand());
  static void Handle_UI_To_GroundByPos(const std::string& viewKey, int binderId, int cid,
                                       Vec3i cell,
                                       const ArrowSetting& setting = ArrowSetting::Hand());
  static void Handle_To_GameObject3D_Only(const std::string& name,
                                          const ArrowSetting& setting = ArrowSetting::BigHand());
  // A building setting becomes the pointer that suits the building on the cell.
  static void MathBuildingArrow(ArrowSetting& setting, Vec3& posWorld, Vec3i cell);

  // Closes the pointer now, and its timer with it.
  static void Withdraw();
  // Whether the pointer stands on the map and goes by itself in a while, as a go-to's does.
  static bool TimedPointerOnTheMap();

  // The settings of building pointers that lead to an item, for the view that opens next.
  static std::vector<ArrowSetting>& ArrowSettingCaches();

 private:
  static void ClosePendingTimer();
  static Ref<WorkNodeView_ArrowGuide2> OpenArrowView();
  // Also kept where a tap reaches the building, when there is one under the pointer.
  static Ref<WorkNodeView_ArrowGuide2> PointOnTheMap(Vec3 posWorld, ArrowSetting setting,
                                                     std::optional<bool> isShowShadow,
                                                     Handle<Node> building = nullptr);
  static bool PointAtBuilding(int cid, Vec3i cell, const ArrowSetting& setting,
                              bool isMoveToBuilding, bool isLogin);
  static void ArmCloseTimer(const ArrowSetting& setting);
  static void SlideBetween(Vec2 from, Vec2 to, const ArrowSetting& setting);
  static void SlideToBuilding(const std::string& viewKey, int binderId, int cid, Vec3i cell,
                              const ArrowSetting& setting);
};

// The same placements for a hand view of its own, which nothing draws yet: they show nothing.
class HandHelper {
 public:
  static void Handle_To_GameObject3D_Only(const std::string& name);
  static void Handle_UI_To_Ground(const std::string& viewKey, int fromBinderId, int cid);
  static void Handle_Ground_To_Ground(int cid);
  static void Handle_To_UI_Only(const std::string& viewKey, int binderId, ArrowAnchors anchor,
                                float delayedTime);
  static void Handle_To_Ground_Only(int cid, ArrowAnchors anchor, float delayedTime);
  static void Handle_UI_To_UI(const std::string& viewKey, int fromBinderId, int toBinderId);
  static Vec2 UI_Pos(Handle<Node> node) { return ArrowHelper::UI_Pos(node); }
  static Vec2 UI_Pos(Vec3 world) { return ArrowHelper::UI_Pos(world); }
  static Vec3i GetCellPosByBuildingId(int id) { return ArrowHelper::GetCellPosByBuildingId(id); }
  static Ref<BaseUIView> OpenViewUGUI(const std::string& uiName) {
    return ArrowHelper::OpenViewUGUI(uiName);
  }
  static Ref<WorkNodeView_HandGuide2> CreateHandView();
};

}  // namespace thornvale
