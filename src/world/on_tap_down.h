#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/base_item.h"

namespace engine {
class Camera;
}  // namespace engine

namespace thornvale {

class BuildingEvent;

// Makes a map object tappable through the colliders on and below its node. It must have a parent.
class OnTapDown : public baseObject {
 public:
  // Gives the object a plain handler unless it has one. `isFirst` counts only for a fresh handler.
  static void RegisterTapDown(Handle<Node> object, bool isFirst, Callback<> mouseDown);
  static void UnRegisterTapDown(Handle<Node> object);
  // What stood under the pointer went: the second click of a double click there, meant for it,
  // reaches nothing behind.
  static void NoteGoneFromUnderThePointer();
  // The pointer's spot, with the reach of a hand that stays on it.
  static Rect AreaUnderThePointer();

  void UnRegist();
  // A tap, which the guide or the edit mode may refuse.
  void PreOnMouseDown();
  void PreOnLongMouseDown() { OnMyLongMouseDown(); }

  // The first ones take a tap before all others, wherever they are drawn.
  virtual bool IsFirst() const { return _isFirst; }
  virtual bool CanTapOnEditMode() const { return false; }
  virtual void OnMyMouseDown();
  virtual void OnMyLongMouseDown() {}
  virtual bool CheckCanClickByGuide() { return true; }
  // Whether a tap at a point of the screen goes past this object to what lies behind, as one on a
  // walker that has only just come there, a moment too soon to have been aimed at it.
  virtual bool LetsTapPass(Vec2) const { return false; }

 protected:
  // Registers the object. An override calls the one here.
  void Start() override;
  void PressCursorButton();

  Callback<> _mouseDown;
  bool _isFirst = false;
};

// Which handler answers for each tappable node.
class RegistTapDown {
 public:
  using Handlers = std::unordered_map<Handle<Node>, Handle<OnTapDown>>;

  static void RegistGameobject(Handle<Node> object, bool isFirst);
  static void UnRegistGameobject(Handle<Node> object);
  static const Handlers& GetTapGameobjects(bool isFirst);
  static std::vector<Handle<Node>> GetChildCollider2D(Handle<Node> object);
  // The handler of the frontmost registered object at a point of the screen, those of the first
  // map before all others: the one that a tap there reaches. Nothing while the ground is painted.
  static std::optional<Handle<OnTapDown>> TakerAt(const Handle<Camera>& camera, Vec2 screenPoint);
  // The same for a tap made there now, which goes past the objects that let it pass.
  static std::optional<Handle<OnTapDown>> TakerOfATapNowAt(const Handle<Camera>& camera,
                                                           Vec2 screenPoint);
  // The handler registered for the object itself; none while it takes no taps.
  static std::optional<Handle<OnTapDown>> HandlerOf(const Handle<Node>& object);

 private:
  static std::optional<Handle<OnTapDown>> FrontTaker(const Handle<Camera>& camera, Vec2 screenPoint,
                                                     bool now);
};

// Where on a map object a tap reaches it, for a pointer that shows the player where to tap it:
// things drawn in front of it, another character or a bubble, take the taps where they stand.
class TapSpot {
 public:
  explicit TapSpot(Handle<Node> object);
  // The same for an object made of parts, such as a building, on the upright line through a point
  // of it, which is the first spot: a tap on any of its parts reaches it.
  TapSpot(Handle<Node> object, Vec3 first);

  // A point on the upright line through the object's feet (or its first point): the spot chosen
  // before while a tap there still reaches the object, else the middle of the longest stretch of
  // that line that a tap reaches, with room below for a finger and a pointer that bobs where it has
  // it. Its feet (or its first point) while nothing of it can be tapped; nothing once the object
  // has gone.
  std::optional<Vec3> Now();
  // Whether, at the last call of Now, nothing of the object could be tapped.
  bool Covered() const { return _idle > 0; }

 private:
  // Whether a tap reaches the object at the point so high above its feet, and so many pixels of
  // the screen below it.
  bool Reaches(float rise, float below) const;
  std::optional<float> Uncovered(float below) const;
  void Choose();

  bool Takes(const Handle<Node>& taker) const;
  Vec3 Foot() const;

  Handle<Node> _object;
  Vec3 _foot{0};  // From the object's position to the foot of the line.
  float _highest;
  bool _anyPart = false;
  float _firstRise = 0;
  std::optional<float> _rise;  // Above the feet, in world units.
  float _below = 0;
  int _idle = 0;  // Calls left before an object that is all covered is searched again.
};

// A button on the map, which also works in the edit mode.
class WorldGameObject : public OnTapDown {
 public:
  bool SetCanClick(bool flag) { return _isCanClick = flag; }
  void SetClickCb(Callback<> action) { _clickCb = std::move(action); }

  bool IsFirst() const override { return true; }
  bool CanTapOnEditMode() const override { return true; }
  void OnMyMouseDown() override;

 private:
  Callback<> _clickCb;
  bool _isCanClick = true;
};

// Turns touches on a building's picture into touches on its cell.
class BuildingOnTap : public OnTapDown {
 public:
  static constexpr float TAP_LOCK_TIME = 5;

  // Also gives the node a collider if it has none.
  void SetParent(Handle<BuildingEvent> building);
  // Taps that were switched off come back by themselves after TAP_LOCK_TIME.
  void SetEnableTap(bool istap);

  bool CanTapOnEditMode() const override { return true; }
  void OnMyMouseDown() override;
  void OnMyLongMouseDown() override;
  bool CheckCanClickByGuide() override;

  Handle<BuildingEvent> parent;
  bool isTap = true;

 protected:
  void OnDestroy() override;

 private:
  void EndTapLock();

  int TimerStart = 0;
};

class BuildingUpdateOnTap : public OnTapDown {
 public:
  void Init(Callback<> action) { _action = std::move(action); }
  void OnMyMouseDown() override { _action(); }

 private:
  Callback<> _action;
};

// Two levels below a ruin, passes taps on to its repair.
class RepairBuildingGiftOnTap : public OnTapDown {
 public:
  void OnMyMouseDown() override;
};

// A bubble that is away during the edit mode.
class AutoHideBubble : public OnTapDown {
 public:
  void handleEvent(const EventObject& event) override;

 protected:
  void Start() override;

 private:
  Vec3 _scale{1, 1, 1};
};

}  // namespace thornvale
