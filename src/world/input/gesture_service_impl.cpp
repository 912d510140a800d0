#include "world/input/gesture_service_impl.h"

#include <algorithm>

#include "core/game.h"
#include "core/timer.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "player/utility.h"
#include "services/entities/entity_service_extension.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr float kPanThreshold = 0.2f;
// A touch is a tap until this long, and a long press from then on.
constexpr float kHoldSeconds = 0.6f;

void ShowRipple() {
  if (!Utility::IsCityScene()) return;
  const Ref<IUIService> ui = Game::UI();
  const int ripple = ShowParticleEntity("Prefab/Effect/uitx_shouzhidianji", 1);
  const Handle<Node> node = Injected<IEntityService>()->GetEntity(ripple)->GetNode();
  node->SetParent(ui->ToastNode());
  node->SetPosition(UIUtil::ScreenPos2WorldPos(Input::PointerPosition(), ui->GetCanvas()));
  node->SetLocalScale(1);
}

// A view's nodes keep the layer of their template, so what lies on a canvas counts too.
bool IsInterface(const Hit& hit) {
  return hit.object && (hit.object->layer == kUiLayer || hit.object->GetInParents<Canvas>());
}

}  // namespace

bool LandsOnTheInterface(Vec2 screenPoint) {
  return std::ranges::any_of(PointerDispatcher::Current().HitTest(screenPoint), IsInterface);
}

namespace {

template <class T>
bool Is(const GestureRecognizer& gesture) {
  return dynamic_cast<const T*>(&gesture) != nullptr;
}

}  // namespace

template <class T>
Ref<T> GestureServiceImpl::AddGesture() {
  const Ref<T> gesture = MakeRef<T>();
  _allGestures.push_back(gesture);
  gesture->stateUpdated.Add({this, &GestureServiceImpl::OnGesture});
  Gestures::Add(gesture);
  return gesture;
}

void GestureServiceImpl::SetUp() {
  AddGesture<PanRecognizer>()->thresholdUnits = kPanThreshold;
  AddGesture<TapRecognizer>()->thresholdSeconds = kHoldSeconds;
  AddGesture<PinchRecognizer>();
  AddGesture<LongPressRecognizer>()->minimumSeconds = kHoldSeconds;
}

void GestureServiceImpl::Update(float, float) {
  if (Input::TouchCount() != 1 || WorldIsClosed()) return;
  const TouchPhase phase = Input::GetTouch(0).phase;
  if (phase == TouchPhase::Ended) {
    Broadcast(LocalMessageType::EVENT_UP_GESTURE);
  } else if (phase == TouchPhase::Began && !PressLandedOnInterface()) {
    Broadcast(LocalMessageType::EVENT_DOWN_GESTURE, Input::PointerPosition());
  }
}

void GestureServiceImpl::ShutDown() {
  _lock = {};
  for (const Ref<GestureRecognizer>& gesture : std::exchange(_allGestures, {})) {
    gesture->stateUpdated.RemoveAll(this);
    Gestures::Remove(gesture);
  }
}

PointerDispatcher& GestureServiceImpl::CurEventSystem() const {
  return PointerDispatcher::Current();
}

bool GestureServiceImpl::IsGLockUI() const { return !CurEventSystem().Enabled(); }

void GestureServiceImpl::LockScreen(LockType type, float time) {
  ++_lock.at(Slot(type));
  if (time > 0) Timer::OpenOneTimerWithSecond(time, {this, [this, type] { UnlockScreen(type); }});
  Switch(type, true);
}

void GestureServiceImpl::UnlockScreen(LockType type) {
  if (IsLockScreen(type) && --_lock.at(Slot(type)) == 0) Switch(type, false);
}

// A lock on everything has the last word on both switches.
void GestureServiceImpl::Switch(LockType type, bool locked) {
  if (type == LockType::All) {
    _isLockAll = locked;
  } else if (_isLockAll) {
    return;
  }
  if (type != LockType::OnlyUI) IsLockWorld = locked;
  if (type != LockType::OnlyWorld) CurEventSystem().SetEnabled(!locked);
}

bool GestureServiceImpl::WorldIsClosed() const {
  return IsLockScreen(LockType::OnlyWorld) || IsLockScreen(LockType::All);
}

// The second click of a double click on a button that the first took away is no press at all.
bool GestureServiceImpl::TouchBegins() const {
  return !IsLockWorld && Input::TouchCount() == 1 &&
         Input::GetTouch(0).phase == TouchPhase::Began && !CurEventSystem().PressIsStray();
}

bool GestureServiceImpl::GetClickedAnyPos(Handle<Node>& selected) const {
  if (!TouchBegins()) return false;
  selected = ReturnIsTouchOnUGUi() ? CurEventSystem().Selected() : Handle<Node>();
  return true;
}

bool GestureServiceImpl::GetClickedAnyPos(std::vector<Handle<Node>>& hits) const {
  if (!TouchBegins()) return false;
  const std::vector<Hit> found = CurEventSystem().HitTest(Input::PointerPosition());
  if (!found.empty()) hits.clear();
  for (const Hit& hit : found) hits.push_back(hit.object);
  return true;
}

// The tap's landing was judged before this frame's views had their turn: a tap outside a popup
// lands on its veil and shuts it, and the veil is gone by now, yet the press was not the world's.
// Nor is the second click of a double click on a button that the first took away.
bool GestureServiceImpl::PressLandedOnInterface() const {
  return _tapLandedOnUI || CurEventSystem().PressIsStray() || ReturnIsTouchOnUGUi();
}

bool GestureServiceImpl::ReturnIsTouchOnUGUi() const {
  return LandsOnTheInterface(Input::PointerPosition());
}

Ref<GestureRecognizer> GestureServiceImpl::FindGesture(const std::type_info& kind) const {
  for (const Ref<GestureRecognizer>& gesture : _allGestures) {
    const GestureRecognizer& candidate = *gesture;
    if (typeid(candidate) == kind) return gesture;
  }
  return nullptr;
}

void GestureServiceImpl::OnGesture(GestureRecognizer& gesture) {
  // A tap that begins while the world is locked is not the world's, even when a view that it
  // closes lifts the lock before the finger does.
  if (IsLockWorld && Is<TapRecognizer>(gesture) && gesture.State() == GestureState::Possible)
    _tapLandedOnUI = true;
  if (IsLockWorld || gesture.State() == GestureState::Failed) return;
  if (Is<TapRecognizer>(gesture)) return OnTap(gesture);
  if (WorldIsClosed()) return;
  if (Is<PinchRecognizer>(gesture)) {
    Broadcast(LocalMessageType::EVENT_SCALE_GESTURE, &gesture);
  } else if (Is<LongPressRecognizer>(gesture)) {
    if (!ReturnIsTouchOnUGUi()) Broadcast(LocalMessageType::EVENT_LONG_PRESS_GESTURE, &gesture);
  } else if (gesture.State() != GestureState::Began || !ReturnIsTouchOnUGUi()) {
    Broadcast(LocalMessageType::EVENT_PAN_GESTURE, &gesture);
  }
}

// A button's click comes first in the frame and may close the view under the finger, so a tap
// counts as the interface's from the moment that it lands on it.
void GestureServiceImpl::OnTap(GestureRecognizer& tap) {
  if (tap.TouchCount() != 1) return;
  if (tap.State() == GestureState::Possible) {
    const bool stray = CurEventSystem().PressIsStray();
    _tapLandedOnUI = stray || ReturnIsTouchOnUGUi();
    _tapPressedAt = PointerDispatcher::SeenClock();
    if (_tapLandedOnUI && !stray) ShowRipple();
  } else if (tap.State() == GestureState::Ended && !std::exchange(_tapLandedOnUI, false) &&
             !ReturnIsTouchOnUGUi() && !WorldIsClosed()) {
    ShowRipple();
    // What the tap opens may put a button under the pointer before a quick second click comes.
    CurEventSystem().NoteClickBehind(tap.StartFocus(), _tapPressedAt);
    Broadcast(LocalMessageType::EVENT_TAP_GESTURE, &tap);
  }
}

}  // namespace thornvale
