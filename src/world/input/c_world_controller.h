#pragma once

#include <map>
#include <string>

#include "ui/base_item.h"
#include "world/on_tap_down.h"

namespace engine {
class Camera;
class GestureRecognizer;
class LongPressRecognizer;
class PanRecognizer;
class PinchRecognizer;
class TapRecognizer;
}  // namespace engine

namespace thornvale {

// Takes the gesture events of IGestureService and hands them to hooks, keeping for each kind of
// gesture the state in which it started.
class CBaseController : public baseObject {
 public:
  static constexpr char TAG_MOVE[] = "move";
  static constexpr char TAG_DRAG[] = "drag";
  static constexpr char TAG_ZOOM[] = "zoom";
  static constexpr char TAG_TOUCH[] = "touch";
  static constexpr char TAG_SELECT[] = "select";
  // From screen pixels to world units, for a pan.
  static constexpr float COEFFICIENT_MOVE = 0.001f;

  struct SavedState {
    Vec3 Position{};
    float Value = 0;
    Vec3 Focus{};  // Where the gesture began, in screen pixels.
  };

  using TapAction = Callback<void(Vec3 worldPos)>;
  using DownAction = Callback<void(Vec3 worldPos)>;
  using UpAction = Callback<>;
  using PanAction = Callback<void(Vec3 worldpoint, Vec2 focus, Vec3 worldpos)>;
  using ScaleAction = Callback<void(float camDist)>;
  using LongPressAction = Callback<void(Vec3 worldPos)>;

  void handleEvent(const EventObject& event) override;

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual void on_init() {}
  virtual bool on_filter(GestureRecognizer&) { return true; }
  virtual bool check_avaliable() { return true; }
  virtual void on_tap(TapRecognizer&) {}
  virtual void on_down(Vec2) {}
  virtual void on_longPress(LongPressRecognizer&) {}
  virtual void on_gesture_up() {}
  virtual void on_move(const SavedState&, PanRecognizer&) {}
  virtual void on_flick(const SavedState&, PanRecognizer&) {}
  virtual void on_zoom(PinchRecognizer&) {}
  virtual void get_state_value(const std::string& tag, Vec3& position, float& value);
  virtual void on_detach() {}

  Handle<Camera> GetCamera();

  std::map<std::string, SavedState> savedState;

 private:
  void TakeTap(TapRecognizer& tap);
  void TakeLongPress(LongPressRecognizer& press);
  void TakePan(PanRecognizer& pan);
  void TakeScale(PinchRecognizer& pinch);
  // False, and the gesture dropped, while the controller takes no gestures.
  bool Available(GestureRecognizer& gesture);
  void SaveState(const std::string& tag, const GestureRecognizer& gesture);
  void ClearSavedStates();

  Handle<Camera> _camera;
};

// The island's gesture controller: map objects that were registered for taps get the first word,
// and the world input gets the rest as world positions on the ground.
class CWorldController : public CBaseController {
 public:
  void SetTapDelegate(TapAction action) { onTap = std::move(action); }
  void SetPreTapDelegate(TapAction action) { _onPreTap = std::move(action); }
  void SetDownDelegate(DownAction action) { downAction = std::move(action); }
  void SetUpDelegate(UpAction action) { _upAction = std::move(action); }
  void SetMoveDelegate(PanAction action) { onMove = std::move(action); }
  void SetZoomDelegate(ScaleAction action) { onZoom = std::move(action); }
  void SetLongPressDelegate(LongPressAction action) { onLongPress = std::move(action); }

  // Whether a registered object lies under the pointer.
  bool IsTapToGameObject(Handle<Camera> camera) const;
  // Hands the tap or long press to the registered object under the pointer, if there is one.
  bool TapGameobject(Handle<Camera> camera, bool longPress) const;

  float moveSpeed = 1;
  bool inverseDrag = false;
  bool inversePinch = false;
  Callback<> onDetach;
  TapAction onTap;
  TapAction _onPreTap;
  DownAction downAction;
  UpAction _upAction;
  PanAction onMove;
  ScaleAction onZoom;
  LongPressAction onLongPress;

 protected:
  void on_init() override;
  void on_tap(TapRecognizer& tap) override;
  void on_down(Vec2 position) override;
  void on_longPress(LongPressRecognizer& press) override;
  void on_gesture_up() override;
  void on_move(const SavedState& saved, PanRecognizer& pan) override;
  void on_flick(const SavedState& saved, PanRecognizer& pan) override;
  void on_zoom(PinchRecognizer& pinch) override;
  void on_detach() override;

 private:
  Vec3 WorldPoint(Vec2 screenPoint);
  // Hands the tap to the handler found, else to what the finger went down on.
  bool TapHandler(std::optional<Handle<OnTapDown>> found, bool longPress) const;
  bool PressedWhatWent(const TapRecognizer& tap) const;

  // What the finger went down on, which keeps the tap if it walks away before the finger lifts.
  Handle<OnTapDown> _pressed;
  bool _pressedATaker = false;
  Vec2 _pressedAt{};
};

}  // namespace thornvale
