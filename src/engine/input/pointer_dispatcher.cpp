#include "engine/input/pointer_dispatcher.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/input/input.h"
#include "engine/input/wheel_cover.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kLongestDragStep = 20;  // Pixels.

RunLocal<PointerDispatcher> dispatcher;

// How far in front a hit is drawn: by its camera, then its canvas. What no camera shows is laid
// over all that one does.
std::pair<float, int64_t> Depth(const Hit& hit) {
  return {hit.camera ? hit.camera->depth : INFINITY, hit.order};
}

bool IsUnder(Handle<Node> object, const Handle<Node>& root) {
  for (; object; object = object->Parent()) {
    if (object == root) return true;
  }
  return false;
}

}  // namespace

PointerDispatcher& PointerDispatcher::Current() { return *dispatcher; }

void PointerDispatcher::AddProvider(Component& provider) {
  std::erase_if(_providers, [&](const auto& other) { return !other || other == &provider; });
  _providers.emplace_back(&provider);
}

std::vector<Hit> PointerDispatcher::HitTest(Vec2 screenPoint, HitFor purpose) {
  std::vector<Hit> hits;
  for (const auto& provider : std::vector(_providers)) {
    if (!provider || !provider->IsRunning()) continue;
    dynamic_cast<HitProvider&>(*provider).CollectHits(screenPoint, hits, purpose);
  }
  std::ranges::stable_sort(hits, std::greater(), &Depth);
  if (purpose == HitFor::Tap && _tapsPass)
    std::erase_if(hits, [&](const Hit& hit) { return _tapsPass(hit.object, screenPoint); });
  return hits;
}

bool PointerDispatcher::IsPointerOverObject() { return !HitTest(Input::PointerPosition()).empty(); }

Hit PointerDispatcher::FrontHit(Vec2 screenPoint, HitFor purpose) {
  const std::vector<Hit> hits = HitTest(screenPoint, purpose);
  return hits.empty() ? Hit() : hits.front();
}

void PointerDispatcher::AnswerWhileOff(Handle<Node> root) {
  std::erase_if(_answeringWhileOff, [&](const auto& other) { return !other || other == root; });
  _answeringWhileOff.push_back(root);
}

bool PointerDispatcher::AnswersWhileOff(Handle<Node> object) const {
  for (; object; object = object->Parent()) {
    if (std::ranges::count(_answeringWhileOff, object) > 0) return true;
  }
  return false;
}

void PointerDispatcher::Select(Handle<Node> object) {
  if (object == _selected) return;
  Send(std::exchange(_selected, object), &SelectHandler::OnDeselect);
  if (object == _selected) Send(object, &SelectHandler::OnSelect);
}

bool PointerDispatcher::Visit(Handle<Node> object, Test test,
                              const std::function<void(Component&)>& call) {
  if (!object) return false;
  bool heard = false;
  for (const auto& component : object->GetAll<Component>()) {
    if (!component || !component->IsRunning() || !test(*component)) continue;
    heard = true;
    Guarded("a pointer event", [&] { call(*component); });
  }
  return heard;
}

Handle<Node> PointerDispatcher::FindNearest(Handle<Node> object, Test test) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->RawComponents()) {
      if (component->IsRunning() && test(*component)) return object;
    }
  }
  return {};
}

void PointerDispatcher::Update() {
  _seenClock += std::min<double>(Clock::RealDeltaTime(), kLongestFrameSeen);
  for (Opening& opening : _openings) {
    if (!opening.shownAt) opening.shownAt = _seenClock;
  }
  std::erase_if(_openings, [this](const Opening& opening) {
    return !StillOpening(opening) && _seenClock - opening.notedAt >= kSlowRepeatClickSeconds;
  });
  for (const Touch& touch : Input::Touches()) Follow(touch);
  if (_enabled && Input::Wheel() != 0) Scroll();
}

void PointerDispatcher::Follow(const Touch& touch) {
  const bool began = touch.phase == TouchPhase::Began;
  if (!began && _strayFinger == touch.fingerId) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
      _strayFinger.reset();
    return;
  }
  if (began && (RepeatsAGoneClick(touch.position) || LandsWhereSomethingWent(touch.position) ||
                LandsOnWhatIsOpening(touch.position) || LandsBesideWhatGrows(touch.position))) {
    _strayFinger = touch.fingerId;
    return;
  }
  const bool answers = began && !_enabled && AnswersWhileOff(FrontHit(touch.position).object);
  if (began ? !_enabled && !answers : !_pointers.contains(touch.fingerId)) return;
  Pointer& pointer = _pointers[touch.fingerId];
  if (began) pointer.answersWhileOff = answers;
  PointerEvent& event = pointer.event;
  event.pointerId = touch.fingerId;
  event.position = touch.position;
  event.delta = touch.delta;

  const bool cancelled =
      (!_enabled && !pointer.answersWhileOff) || touch.phase == TouchPhase::Canceled;
  if (!cancelled) {
    // Each point passed is a step of its own, so that a drag crosses what lay between.
    Vec2 from = touch.position - touch.delta;
    for (const Vec2 point : touch.passed) from = Pass(pointer, from, point);
    if (began) {
      pointer.pressedAt = touch.time;
      Reach(pointer, touch.position, {}, true);
    } else if (!CameWithThePress(pointer, touch)) {
      Pass(pointer, from, touch.position);
    }
  }
  if (cancelled || touch.phase == TouchPhase::Ended) {
    Release(pointer, cancelled);
    _pointers.erase(touch.fingerId);
  }
}

// A click that shuts a view or slides a list leaves something else under the pointer, and the
// second click of a quick double click would act on it unseen.
bool PointerDispatcher::RepeatsAGoneClick(Vec2 position) {
  if (SeenClock() - _lastClickPressTime >= kSlowRepeatClickSeconds) return false;
  if (glm::distance(position, _lastClickPosition) >= kDragThreshold) return false;
  const Handle<Node> object = FrontHit(position).object;
  const Handle<Node> clickable = FindHandler<PointerClickHandler>(object);
  if (!WithinRepeatClick(_lastClickPressTime)) return clickable && CameSinceTheLastClick(object);
  if (_lastClickWasBehind) return static_cast<bool>(clickable);
  return !_lastClicked || clickable != _lastClicked;
}

// A question that a click opened over its own spot, as the price of what is missing, was not yet
// read when a slow hand's second click comes to rest on its button.
bool PointerDispatcher::CameSinceTheLastClick(Handle<Node> object) const {
  return std::ranges::any_of(_openings, [&](const Opening& opening) {
    return opening.root && opening.notedAt >= _lastClickPressTime && IsUnder(object, opening.root);
  });
}

// A quick click is handed over whole between two frames and shown over two, yet the finger came up
// on what the screen showed before the press's frame: the release lands where the press found it,
// though that frame moved or covered it, as a column that turns its order over may.
bool PointerDispatcher::CameWithThePress(const Pointer& pointer, const Touch& touch) {
  return touch.phase == TouchPhase::Ended && touch.delta == Vec2{} &&
         touch.time <= pointer.pressedAt;
}

// A quick click's release lands where its press found the pointer, but a view that opened there in
// between, as the answer to a click a moment before may open one, takes it: the click was made on
// what the view now covers, unseen, and would act on it behind the view's back. A view that the
// press itself opened, as a held tip, was asked for by this click, which keeps it. Both may come
// in the frame of the press, so their order tells them apart, not their time.
bool PointerDispatcher::OpenedOverSinceThePress(const Pointer& pointer) {
  if (_openings.empty()) return false;
  const Handle<Node> object = FrontHit(pointer.event.position).object;
  return std::ranges::any_of(_openings, [&](const Opening& opening) {
    return opening.root && opening.order > pointer.openingsBefore && IsUnder(object, opening.root);
  });
}

// A quick mouse is seen at points far apart; what is dragged crosses the stretch between two in
// short steps, so that it passes over each plot on the way.
Vec2 PointerDispatcher::Pass(Pointer& pointer, Vec2 from, Vec2 to) {
  const float stretch = glm::distance(from, to);
  const int steps = pointer.event.dragged ? std::max(1, CeilToInt(stretch / kLongestDragStep)) : 1;
  for (int step = 1; step <= steps; ++step) {
    const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
    Reach(pointer, point, point - from, false);
    from = point;
  }
  return to;
}

void PointerDispatcher::Reach(Pointer& pointer, Vec2 position, Vec2 delta, bool began) {
  PointerEvent& event = pointer.event;
  event.position = position;
  event.delta = delta;
  event.hit = FrontHit(position);
  Hover(pointer, event.hit.object);
  began ? Press(pointer) : Drag(event);
}

void PointerDispatcher::Hover(Pointer& pointer, Handle<Node> object) {
  std::vector<Handle<Node>> under;
  for (; object; object = object->Parent()) under.push_back(object);
  const auto before = std::exchange(pointer.entered, under);
  for (const auto& node : before) {
    if (std::ranges::count(under, node) == 0) {
      Send(node, &PointerExitHandler::OnPointerExit, pointer.event);
    }
  }
  for (const auto& node : under) {
    if (std::ranges::count(before, node) == 0) {
      Send(node, &PointerEnterHandler::OnPointerEnter, pointer.event);
    }
  }
}

double PointerDispatcher::SeenClock() { return Current()._seenClock; }

bool PointerDispatcher::WithinRepeatClick(double firstAt) {
  return SeenClock() - firstAt < kRepeatClickSeconds;
}

void PointerDispatcher::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  const Handle<Node> object = event.hit.object;
  event.down = event.eligibleForClick = true;
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  pointer.clickable = FindHandler<PointerClickHandler>(object);
  event.dragged = FindHandler<DragHandler>(object);
  event.pressed = FindHandler<PointerDownHandler>(object);
  if (!event.pressed) event.pressed = pointer.clickable;
  if (!event.pressed) event.pressed = FindHandler<PointerUpHandler>(object);

  const bool repeated = event.pressed == _lastPressed && WithinRepeatClick(_lastPressTime);
  event.clickCount = _clickCount = repeated ? _clickCount + 1 : 1;
  _lastPressed = event.pressed;
  _lastPressTime = pointer.dealtAt = SeenClock();

  Select(FindHandler<SelectHandler>(object));
  Send(event.pressed, &PointerDownHandler::OnPointerDown, event);
  Send(event.dragged, &DragHandler::OnPotentialDrag, event);
  pointer.openingsBefore = _openingsNoted;
}

void PointerDispatcher::Drag(PointerEvent& event) {
  if (!event.dragged || event.delta == Vec2{}) return;
  if (!event.dragging) {
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
    event.dragging = true;
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
  }
  // A button inside a list lets go once the list scrolls.
  if (event.pressed != event.dragged) {
    event.eligibleForClick = false;
    Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
    event.pressed = nullptr;
  }
  Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Release(Pointer& pointer, bool cancelled) {
  PointerEvent& event = pointer.event;
  const Handle<Node> object = cancelled ? nullptr : event.hit.object;
  event.down = false;
  if (cancelled) event.eligibleForClick = false;
  Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
  if (event.eligibleForClick && pointer.clickable &&
      FindHandler<PointerClickHandler>(object) == pointer.clickable &&
      !OpenedOverSinceThePress(pointer)) {
    NoteClick(pointer);
    Send(pointer.clickable, &PointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) {
    Send(FindHandler<DropHandler>(object), &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
  }
  Hover(pointer, nullptr);
}

void PointerDispatcher::NoteClick(const Pointer& pointer) {
  _clickedInFrame = _lastClicked = pointer.clickable;
  _clickFrame = Clock::FrameCount();
  _lastClickWasBehind = false;
  _lastClickPosition = pointer.event.pressPosition;
  _lastClickPressTime = pointer.dealtAt;
}

Handle<Node> PointerDispatcher::ClickedInThisFrame() const {
  return _clickFrame == Clock::FrameCount() ? _clickedInFrame : Handle<Node>();
}

void PointerDispatcher::NoteRepurposed(Handle<Node> clickable) {
  if (clickable && _lastClicked == clickable) _lastClicked = {};
}

void PointerDispatcher::NoteGoneFromUnder(Rect area) {
  std::erase_if(
      _gone, [this](const Gone& gone) { return _seenClock - gone.at >= kSlowRepeatClickSeconds; });
  _gone.push_back({.area = area, .at = _seenClock});
  TakeBackPressesDealtIn(area);
}

// What went may go in the frame of a quick second click, after that press was dealt and before the
// world behind has heard of it, as an answer that takes away the button that the first click
// pressed: the press ends here without a click and is stray from then on.
void PointerDispatcher::TakeBackPressesDealtIn(Rect area) {
  std::vector<int> fingers;
  for (const auto& [finger, pointer] : _pointers) {
    if (pointer.dealtAt == _seenClock && area.Contains(pointer.event.pressPosition))
      fingers.push_back(finger);
  }
  // Its handlers hear it end, and may note more as they do.
  for (const int finger : fingers) {
    const auto pointer = _pointers.find(finger);
    if (pointer == _pointers.end()) continue;
    _strayFinger = finger;
    Release(pointer->second, true);
    _pointers.erase(finger);
  }
}

bool PointerDispatcher::LandsWhereSomethingWent(Vec2 position) const {
  return std::ranges::any_of(_gone, [position](const Gone& gone) {
    if (!gone.area.Contains(position)) return false;
    if (WithinRepeatClick(gone.at)) return true;
    return gone.replaced && SeenClock() - gone.at < kSlowRepeatClickSeconds;
  });
}

void PointerDispatcher::NoteComeInItsPlace(Rect area) {
  for (Gone& gone : _gone) {
    if (gone.area.Overlaps(area)) gone.replaced = true;
  }
}

void PointerDispatcher::NoteOpening(Handle<Node> root, double seconds) {
  _openings.push_back({.root = std::move(root),
                       .seconds = seconds,
                       .notedAt = _seenClock,
                       .order = ++_openingsNoted});
}

// The frame that first shows it deals what came while it was being drawn: a press then counts as
// one made at the start of its opening. Seen whole, it is not yet aimed at: a click on the order
// board's Delete made a moment after the board's button threw an order away unseen.
bool PointerDispatcher::StillOpening(const Opening& opening) const {
  return opening.root && opening.seconds > 0 &&
         (!opening.shownAt || _seenClock - *opening.shownAt <= opening.seconds + kAimSeconds);
}

bool PointerDispatcher::LandsOnWhatIsOpening(Vec2 position) {
  if (_openings.empty()) return false;
  const Handle<Node> object = FrontHit(position).object;
  return std::ranges::any_of(_openings, [&](const Opening& opening) {
    return StillOpening(opening) && IsUnder(object, opening.root);
  });
}

void PointerDispatcher::NoteGrowingOver(Handle<Node> root, Rect area) {
  std::erase_if(_growing, [&root](const Growing& growing) { return growing.root == root; });
  _growing.push_back({.root = std::move(root), .area = area, .notedInFrame = Clock::FrameCount()});
}

// Its note holds for the presses that the next frame deals, which came while it was drawn at the
// size that it had grown to.
bool PointerDispatcher::LandsBesideWhatGrows(Vec2 position) {
  std::erase_if(_growing, [](const Growing& growing) {
    return !growing.root || Clock::FrameCount() - growing.notedInFrame > 1;
  });
  for (const Growing& growing : _growing) {
    if (!growing.area.Contains(position)) continue;
    const Hit front = FrontHit(position);
    if (front.object && front.object->IsWithin(growing.root)) continue;
    if (!DrawnOver(front, growing.root)) return true;
  }
  return false;
}

// What its own canvas draws it beside is told apart by their sheets; what another canvas that
// sorts alike draws is not known to be in front.
bool PointerDispatcher::DrawnOver(const Hit& hit, const Handle<Node>& root) {
  if (!hit.object) return false;
  for (const auto& provider : _providers) {
    if (!provider || !provider->IsRunning()) continue;
    auto& drawer = dynamic_cast<HitProvider&>(*provider);
    const std::optional<Hit> place = drawer.PlaceOf(root);
    if (!place) continue;
    if (Depth(hit) != Depth(*place)) return Depth(hit) > Depth(*place);
    const std::optional<Hit> beside = drawer.PlaceOf(hit.object);
    return beside && beside->sheet > place->sheet;
  }
  return false;
}

void PointerDispatcher::NoteClickBehind(Vec2 position, double pressedAt) {
  _lastClicked = {};
  _lastClickWasBehind = true;
  _lastClickPosition = position;
  _lastClickPressTime = pressedAt;
}

void PointerDispatcher::Scroll() {
  PointerEvent event;
  event.position = Input::PointerPosition();
  event.scrollDelta = {0, Input::Wheel()};
  event.hit = FrontHit(event.position, HitFor::Wheel);
  const Handle<Node> object = event.hit.object;
  // A label or a bar of the interface lets taps through to the world, but not the wheel.
  const bool covered = WheelCover::Covers(object) ||
                       WheelCover::Covers(FrontHit(event.position, HitFor::Sight).object);
  if (Send(FindHandler<ScrollHandler>(object), &ScrollHandler::OnScroll, event) || covered) {
    Input::ConsumeWheel();
  }
}

}  // namespace engine
