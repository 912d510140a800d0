#include "world/input/c_world_controller.h"

#include <array>
#include <optional>

#include "core/constants/c_const.h"
#include "core/game_app.h"
#include "engine/input/gesture.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "guide/arrow_helper.h"
#include "services/input/gesture_service.h"
#include "world/camera_controller.h"
#include "world/on_tap_down.h"

namespace thornvale {
namespace {

constexpr std::array kGestureEvents = {
    LocalMessageType::EVENT_TAP_GESTURE, LocalMessageType::EVENT_LONG_PRESS_GESTURE,
    LocalMessageType::EVENT_PAN_GESTURE, LocalMessageType::EVENT_SCALE_GESTURE,
    LocalMessageType::EVENT_UP_GESTURE,  LocalMessageType::EVENT_DOWN_GESTURE,
};

// The recognizer that an event carries, if it is of that kind.
template <class T>
Ref<T> Carried(const EventObject& event) {
  return event.m_eventData.As<T>();
}

Vec3 Flat(Vec2 point) { return {point.x, point.y, 0}; }

// Where a touch at a point of the screen counts: a touch on the go-to hand's picture counts at its
// fingertip, for the hand's palm lies over the ground below what it points at.
Vec2 Aimed(Vec2 screenPoint) {
  return ArrowHelper::FingertipOfTheHandAt(screenPoint).value_or(screenPoint);
}

// The handler that a tap at the pointer reaches.
std::optional<Handle<OnTapDown>> HandlerUnderPointer(const Handle<Camera>& camera) {
  return RegistTapDown::TakerOfATapNowAt(camera, Input::PointerPosition());
}

// A building takes its taps through the handler that one of its parts carries.
std::optional<Handle<OnTapDown>> HandlerOfTheBuilding(const Handle<Node>& building) {
  if (const auto own = RegistTapDown::HandlerOf(building)) return own;
  for (const Handle<OnTapDown>& part : building->GetAllInChildren<OnTapDown>()) {
    if (const auto handler = RegistTapDown::HandlerOf(part->GetNode())) return handler;
  }
  return std::nullopt;
}

// The handler that a touch at a point of the screen reaches where it counts: a touch on the go-to
// hand reaches the walker or the building that it points at, whatever stands over it under the
// fingertip. An elf that stopped in front of the coop took the tap there and opened its food.
std::optional<Handle<OnTapDown>> TakerFor(const Handle<Camera>& camera, Vec2 screenPoint) {
  if (const Handle<Node> walker = ArrowHelper::WalkerUnderTheHandAt(screenPoint)) {
    if (const auto handler = RegistTapDown::HandlerOf(walker)) return handler;
  }
  if (const Handle<Node> building = ArrowHelper::BuildingUnderTheHandAt(screenPoint)) {
    if (const auto handler = HandlerOfTheBuilding(building)) return handler;
  }
  return RegistTapDown::TakerOfATapNowAt(camera, Aimed(screenPoint));
}

}  // namespace

void CBaseController::Start() {
  on_init();
  for (const LocalMessageType id : kGestureEvents) BindEvent(id);
}

void CBaseController::OnDestroy() {
  for (const LocalMessageType id : kGestureEvents) UnBindEvent(id);
  baseObject::OnDestroy();
}

void CBaseController::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::EVENT_DOWN_GESTURE:
      return on_down(event.m_eventData.GetOr<Vec2>());
    case LocalMessageType::EVENT_TAP_GESTURE:
      if (const Ref<TapRecognizer> tap = Carried<TapRecognizer>(event)) TakeTap(*tap);
      return;
    case LocalMessageType::EVENT_LONG_PRESS_GESTURE:
      if (const Ref<LongPressRecognizer> press = Carried<LongPressRecognizer>(event))
        TakeLongPress(*press);
      return;
    case LocalMessageType::EVENT_PAN_GESTURE:
      if (const Ref<PanRecognizer> pan = Carried<PanRecognizer>(event)) TakePan(*pan);
      return;
    case LocalMessageType::EVENT_SCALE_GESTURE:
      if (const Ref<PinchRecognizer> pinch = Carried<PinchRecognizer>(event)) TakeScale(*pinch);
      return;
    case LocalMessageType::EVENT_UP_GESTURE:
      return on_gesture_up();
    default:
      return;
  }
}

bool CBaseController::Available(GestureRecognizer& gesture) {
  if (check_avaliable()) return true;
  gesture.Reset();
  return false;
}

void CBaseController::TakeTap(TapRecognizer& tap) {
  if (!Available(tap) || tap.State() != GestureState::Ended) return;
  on_detach();
  on_tap(tap);
}

void CBaseController::TakeLongPress(LongPressRecognizer& press) {
  if (Available(press) && on_filter(press) && press.State() == GestureState::Began)
    on_longPress(press);
}

void CBaseController::TakePan(PanRecognizer& pan) {
  if (!Available(pan) || !on_filter(pan)) return;
  switch (pan.State()) {
    case GestureState::Possible:
      return SaveState(TAG_MOVE, pan);
    case GestureState::Began:
      return on_detach();
    case GestureState::Executing:
      if (savedState.contains(TAG_MOVE)) on_move(savedState.at(TAG_MOVE), pan);
      return;
    case GestureState::Ended:
      if (savedState.contains(TAG_MOVE)) on_flick(savedState.at(TAG_MOVE), pan);
      return ClearSavedStates();
    default:
      return;
  }
}

void CBaseController::TakeScale(PinchRecognizer& pinch) {
  if (!Available(pinch) || !on_filter(pinch)) return;
  switch (pinch.State()) {
    case GestureState::Began:
      on_detach();
      return SaveState(TAG_ZOOM, pinch);
    case GestureState::Executing:
      return on_zoom(pinch);
    case GestureState::Ended:
      return ClearSavedStates();
    default:
      return;
  }
}

void CBaseController::get_state_value(const std::string&, Vec3& position, float& value) {
  position = Vec3(0);
  value = 0;
}

void CBaseController::SaveState(const std::string& tag, const GestureRecognizer& gesture) {
  if (!check_avaliable()) return savedState.clear();
  SavedState state;
  get_state_value(tag, state.Position, state.Value);
  state.Focus = Flat(gesture.StartFocus());
  savedState.insert_or_assign(tag, state);
}

// Not while another gesture still runs on what was saved.
void CBaseController::ClearSavedStates() {
  const Ref<IGestureService> gestures = GameApp::Resolve<IGestureService>();
  auto running = [](const Ref<GestureRecognizer>& gesture) {
    return gesture && gesture->State() == GestureState::Executing;
  };
  if (running(gestures->GetGesture<PanRecognizer>()) ||
      running(gestures->GetGesture<TapRecognizer>()) ||
      running(gestures->GetGesture<PinchRecognizer>()))
    return;
  savedState.clear();
}

Handle<Camera> CBaseController::GetCamera() {
  if (!_camera) _camera = Camera::Main();
  return _camera;
}

void CWorldController::on_init() { moveSpeed = CConst::CameraMoveSpeed; }

Vec3 CWorldController::WorldPoint(Vec2 screenPoint) {
  return GetCamera()->ScreenToGround(screenPoint);
}

void CWorldController::on_tap(TapRecognizer& tap) {
  const std::optional<Vec2> fingertip = ArrowHelper::FingertipOfTheHandAt(Input::PointerPosition());
  const Vec3 point = WorldPoint(fingertip.value_or(tap.StartFocus()));
  if (PressedWhatWent(tap)) return;
  if (_onPreTap) _onPreTap(point);
  if (TapHandler(TakerFor(GetCamera(), Input::PointerPosition()), false)) return;
  if (onTap) onTap(point);
}

// The buttons of a building in hand go when the answer to their tick comes, which may fall between
// the press and the release of a quick second click: that tap was meant for what went, and reaches
// nothing of what it left under the pointer.
bool CWorldController::PressedWhatWent(const TapRecognizer& tap) const {
  if (!_pressedATaker || tap.StartFocus() != _pressedAt) return false;
  return !_pressed || !_pressed->GetNode()->ActiveInTree();
}

void CWorldController::on_down(Vec2 position) {
  const Vec3 point = WorldPoint(Aimed(position));
  const std::optional<Handle<OnTapDown>> pressed = TakerFor(GetCamera(), position);
  _pressed = pressed.value_or(Handle<OnTapDown>());
  _pressedATaker = static_cast<bool>(_pressed);
  _pressedAt = position;
  if (pressed) return;
  if (downAction) downAction(point);
}

void CWorldController::on_longPress(LongPressRecognizer& press) {
  if (TapGameobject(GetCamera(), true)) return;
  if (onLongPress) onLongPress(WorldPoint(press.StartFocus()));
}

void CWorldController::on_move(const SavedState& saved, PanRecognizer& pan) {
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera || !camera->MainCamera() || !onMove) return;
  const Vec2 focus = pan.Focus();
  const Vec3 worldpos = camera->MainCamera()->ScreenToGround(focus);
  const float k = (inverseDrag ? moveSpeed : -moveSpeed) * COEFFICIENT_MOVE;
  const Vec3 worldpoint(saved.Position.x + (focus.x - saved.Focus.x) * k,
                        saved.Position.y + (focus.y - saved.Focus.y) * k, 0);
  onMove(worldpoint, focus, worldpos);
}

void CWorldController::on_flick(const SavedState&, PanRecognizer&) {
  if (_upAction) _upAction();
}

void CWorldController::on_gesture_up() {
  if (_upAction) _upAction();
}

void CWorldController::on_zoom(PinchRecognizer& pinch) {
  const float factor = pinch.ScaleMultiplier();
  if (onZoom) onZoom(inversePinch ? factor : 1 / factor);
}

void CWorldController::on_detach() {
  if (onDetach) onDetach();
}

bool CWorldController::IsTapToGameObject(Handle<Camera> camera) const {
  return HandlerUnderPointer(camera).has_value();
}

bool CWorldController::TapGameobject(Handle<Camera> camera, bool longPress) const {
  return TapHandler(HandlerUnderPointer(camera), longPress);
}

bool CWorldController::TapHandler(std::optional<Handle<OnTapDown>> found, bool longPress) const {
  if (!found && _pressed) found = _pressed;
  if (!found) return false;
  const Handle<OnTapDown>& handler = *found;
  if (!handler) return true;
  if (longPress) {
    handler->OnMyLongMouseDown();
  } else {
    handler->PreOnMouseDown();
  }
  return true;
}

}  // namespace thornvale
