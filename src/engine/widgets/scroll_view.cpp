/*
 * Scrolls a content node within its parent by moving its anchored position; the offset is worked
 * out anew from where the two nodes stand. Drags, the wheel, glides, the scrollbar and direct
 * calls all go through MoveTo. Once a frame LateUpdate rebuilds layouts, then measures a drag's
 * speed, advances a glide or lets the content coast and spring back, and last reports the outcome
 * to the scrollbar and listeners. The x axis of an offset runs against the content's motion, so
 * kOffsetToMotion converts both ways.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

// Offsets grow as the content moves left and up.
constexpr Vec2 kOffsetToMotion(-1, 1);
constexpr float kWheelStep = 90;
constexpr float kSpringRate = 12;
constexpr float kLeastSpeed = 5;
constexpr float kLeastMove = 0.01f;

// How far the content follows a pull past its end: less and less.
Vec2 Stretch(Vec2 pull, Vec2 viewSize) {
  // The result keeps the sign of the pull and nears the view's size: in a view of 500, a pull of
  // 100 gives 49.5 and one of 1000 about 262. The floor of 1 keeps an empty view from dividing
  // zero by zero.
  return pull * 0.55f * viewSize / (glm::abs(pull) * 0.55f + glm::max(viewSize, 1.f));
}

}  // namespace

Vec2 ScrollView::Offset() const {
  const Rect view = Viewport()->LocalRect(), own = content->LocalRect();
  const Vec2 topLeft =
      Vec2(content->LocalPosition()) + Vec2(own.x, own.max().y) * Vec2(content->LocalScale());
  return (topLeft - Vec2(view.x, view.max().y)) * kOffsetToMotion;
}

Vec2 ScrollView::Overhang() const {
  return content->Size() * Vec2(content->LocalScale()) - Viewport()->Size();
}

Vec2 ScrollView::MaxOffset() const { return glm::max(Overhang(), 0.f); }

// Content that is smaller than the view rests in its middle if centred, else where its pivot says.
Vec2 ScrollView::Rest() const {
  const Vec2 share = centred ? Vec2(0.5f) : Vec2(content->Pivot().x, 1 - content->Pivot().y);
  // Content 300 high in a view of 500 overhangs by -200. Centred it rests at offset -100;
  // otherwise a pivot at its top gives 0 and one at its bottom -200.
  return glm::min(Overhang(), 0.f) * share * Axes();
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  // An axis that does not scroll keeps its present offset, so drags, the wheel and coasting cannot
  // shift the content along it.
  return glm::mix(Offset(), glm::clamp(offset, Rest(), Rest() + MaxOffset()), Axes());
}

// The start of the range that the game may put the content in: short centred content stays in
// the middle, and there reads as scrolled to its start.
Vec2 ScrollView::Least() const { return centred ? Rest() : Vec2(0); }

Vec2 ScrollView::Allowed(Vec2 offset) const {
  return glm::clamp(offset, Least(), Least() + MaxOffset());
}

// Once centred content or its view changes size, the content goes straight into its new range
// rather than springing there.
void ScrollView::FollowRest() {
  // During a drag _rest is left as it was, so the change is still noticed once the drag ends.
  if (!centred || _dragging) return;
  const Vec2 rest = Rest();
  const Vec2 changed = Vec2(glm::greaterThan(glm::abs(rest - _rest), Vec2(kLeastMove)));
  _rest = rest;
  if (changed != Vec2(0)) MoveTo(glm::mix(Offset(), Clamped(Offset()), changed));
}

void ScrollView::MoveTo(Vec2 offset) {
  const Vec2 motion = (offset - Offset()) * kOffsetToMotion;
  if (motion != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + motion);
}

void ScrollView::SetOffset(Vec2 offset) {
  RebuildDirtyLayouts();
  velocity = {0, 0};
  MoveTo(Allowed(offset));
}

Vec2 ScrollView::NormalizedPosition() const {
  // The floor of 1 avoids dividing by zero when nothing overhangs. With a range of 400, an offset
  // of 100 from the top gives a y of 0.75.
  const Vec2 part = (Offset() - Least()) / glm::max(MaxOffset(), 1.f);
  return {part.x, 1 - part.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalized(kAxisX, position.x);
  SetNormalized(kAxisY, position.y);
}

void ScrollView::SetNormalized(int axis, float position) {
  RebuildDirtyLayouts();
  if (Overhang()[axis] <= 0 || std::isnan(position)) return;
  Vec2 offset = Offset();
  // Least need not be added, as it is 0 on an axis where the content overhangs.
  offset[axis] = Clamp01(axis == kAxisX ? position : 1 - position) * MaxOffset()[axis];
  velocity[axis] = 0;
  MoveTo(offset);
}

void ScrollView::ScrollTo(Vec2 offset, float seconds, Callback<> done,
                          Callback<float(float)> ease) {
  StopMovement();
  RebuildDirtyLayouts();
  const Vec2 target = Allowed(offset);
  if (seconds > 0 && IsRunning()) {
    _glide = {Offset(), target, seconds, 0, std::move(done), std::move(ease)};
  } else {
    MoveTo(target);
    done();
  }
}

void ScrollView::StopMovement() {
  velocity = {0, 0};
  EndGlide();
}

void ScrollView::OnPotentialDrag(PointerEvent&) { velocity = {0, 0}; }

// A drag across this view belongs to a scroll view around it that moves that way.
bool ScrollView::HandOver(PointerEvent& event) {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  const int axis = travel.y > travel.x;
  const Handle<Node> parent = GetNode()->Parent();
  const Handle<ScrollView> outer = parent ? parent->GetInParents<ScrollView>() : nullptr;
  if (Axes()[axis] != 0 || !outer || !outer->IsRunning()) return false;
  event.dragged = outer->GetNode();
  // The outer view may pass the drag further out in turn. Here _dragging stays false, so OnDrag
  // and OnEndDrag do nothing in this view.
  outer->OnBeginDrag(event);
  return true;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (!content || HandOver(event)) return;
  _dragging = true;
  _dragPoint = ScreenToLocal(Viewport(), event.position);
  _pull = Offset() - Clamped(Offset());
  EndGlide();
  onDragBegin.Invoke();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!_dragging) return;
  const Vec2 point = ScreenToLocal(Viewport(), event.position);
  const Vec2 step = (point - std::exchange(_dragPoint, point)) * kOffsetToMotion * Axes();
  // The pull is kept unstretched, so stretching does not compound from one event to the next. At
  // the end of a range of 400 in a view of 500, a step of 100 makes the pull 100 and the offset
  // 449.5; a step of -100 then brings it back to 400.
  const Vec2 wanted = Clamped(Offset()) + _pull + step;
  const Vec2 within = Clamped(wanted);
  _pull = elastic ? wanted - within : Vec2(0);
  MoveTo(within + Stretch(_pull, Viewport()->Size()));
}

void ScrollView::OnEndDrag(PointerEvent&) {
  if (!std::exchange(_dragging, false)) return;
  if (!inertia) velocity = {0, 0};
  onDragEnd.Invoke();
}

bool ScrollView::Spans(Vec2 worldPoint) const {
  const auto holds = [worldPoint](const Handle<Node>& node) {
    return node->LocalRect().Contains(node->WorldTransform().Inverse().Apply(worldPoint));
  };
  return content && holds(content) && holds(Viewport());
}

void ScrollView::OnScroll(PointerEvent& event) {
  if (!content) return;
  Input::ConsumeWheel();
  const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);
  MoveTo(Clamped(Offset() - along * event.scrollDelta.y * kWheelStep));
  StopMovement();
}

void ScrollView::Awake() {
  if (!scrollbar) return;
  scrollbar->onValueChanged.Add(
      {this, [this](float value) { SetNormalized(scrollbar->vertical, value); }});
}

void ScrollView::OnDisable() {
  _dragging = _scrolling = false;
  // Stopping alone would leave the content partway, so it is put at the glide's target before
  // `done` runs.
  if (_glide && content) MoveTo(_glide->to);
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Clock::RealDeltaTime();
  if (!content || seconds <= 0) return;
  RebuildDirtyLayouts();
  FollowRest();
  if (_dragging) {
    constexpr float kSmoothing = 20;
    const Vec2 speed = (Offset() - _lastOffset) * kOffsetToMotion / seconds;
    // Blending over frames keeps one uneven step from deciding the speed of the fling; at 60
    // frames a second each new speed counts for a third.
    velocity = Lerp(velocity, speed, seconds * kSmoothing);
  } else if (_glide) {
    AdvanceGlide(seconds);
  } else {
    Coast(seconds);
  }
  if (content) Report();
}

void ScrollView::Coast(float seconds) {
  const Vec2 from = Offset();
  Vec2 offset = from + velocity * kOffsetToMotion * Axes() * seconds;
  const Vec2 within = Clamped(offset);
  // Without elasticity the factor is 0, which puts an overshoot back at the end and stops it
  // within this frame. At 60 frames a second the elastic factor is about 0.82, so 10 past becomes
  // 8.2.
  const float spring = elastic ? std::exp(-kSpringRate * seconds) : 0;
  for (int axis : {kAxisX, kAxisY}) {
    const float past = offset[axis] - within[axis];
    const bool outside = std::abs(past) > kLeastMove;
    velocity[axis] *= outside ? spring * spring : std::pow(decelerationRate, seconds);
    if (std::abs(velocity[axis]) < kLeastSpeed) velocity[axis] = 0;
    if (outside) offset[axis] = within[axis] + (std::abs(past) > 0.5f ? past * spring : 0);
  }
  MoveTo(offset);
}

void ScrollView::AdvanceGlide(float seconds) {
  _glide->elapsed += seconds;
  const float part = Clamp01(_glide->elapsed / _glide->seconds);
  const float eased = _glide->ease ? _glide->ease(part) : glm::smoothstep(0.f, 1.f, part);
  MoveTo(glm::mix(_glide->from, _glide->to, eased));
  if (part < 1) return;
  // Listeners, such as a list, catch up before the caller hears of the arrival.
  Report();
  // LateUpdate reports again after this, so the end of scrolling is announced after `done`, and
  // not at all if `done` starts another glide.
  EndGlide();
}

void ScrollView::EndGlide() {
  // The glide is taken out before `done` runs, so `done` is called once and may itself start the
  // next glide.
  if (const std::optional<Glide> glide = std::exchange(_glide, std::nullopt)) glide->done();
}

void ScrollView::StartPast(Handle<Node> cover) {
  const Handle<Node> view = content ? Viewport() : Handle<Node>{};
  if (!view || !view->Parent() || horizontal) return;
  float inset = 0;
  if (cover && cover->ActiveInTree()) {
    const Handle<Node> frame = view->Parent();
    // Adding the present inset gives the edge as it stands without a cover, so repeated calls
    // agree. With that edge at 500 and a cover ending at 440 the inset is 60; next time 440 + 60
    // is 500 again.
    const float start = view->LocalPosition().y + view->LocalRect().max().y + _startInset;
    const float coverEnd = frame->WorldToLocal(Vec3(0, cover->WorldRect().y, 0)).y;
    inset = std::max(start - coverEnd, 0.f);
  }
  SetStartInset(inset);
}

void ScrollView::EndPast(Handle<Node> cover) {
  const Handle<Node> view = content ? Viewport() : Handle<Node>{};
  if (!view || !view->Parent() || horizontal) return;
  float inset = 0;
  if (cover && cover->ActiveInTree()) {
    const Handle<Node> frame = view->Parent();
    const float end = view->LocalPosition().y + view->LocalRect().y - _endInset;
    const float coverStart = frame->WorldToLocal(Vec3(0, cover->WorldRect().max().y, 0)).y;
    inset = std::max(coverStart - end, 0.f);
  }
  SetEndInset(inset);
}

void ScrollView::SetStartInset(float inset) {
  const float change = inset - _startInset;
  if (std::abs(change) < kLeastMove) return;
  _startInset = inset;
  MoveEdgesInPlace(change, 0);
}

void ScrollView::SetEndInset(float inset) {
  const float change = inset - _endInset;
  if (std::abs(change) < kLeastMove) return;
  _endInset = inset;
  MoveEdgesInPlace(0, change);
}

// The content, a drag and a glide all stay where they stand on the screen.
void ScrollView::MoveEdgesInPlace(float start, float end) {
  const Handle<Node> view = Viewport();
  const Vec3 contentAt = content->Position();
  const Vec3 dragAt = view->LocalToWorld(Vec3(_dragPoint, 0));
  const Vec2 before = Offset();
  view->SetOffsets(view->OffsetMin() + Vec2(0, end), view->OffsetMax() - Vec2(0, start));
  content->SetPosition(contentAt);
  _dragPoint = Vec2(view->WorldToLocal(dragAt));
  // Lowering the top edge by 60 raises the offset by 60 though the content stands still. Shifting
  // _lastOffset as much keeps this out of a drag's measured speed, and shifting the glide keeps it
  // bound for the same spot.
  const Vec2 moved = Offset() - before;
  _lastOffset += moved;
  if (_glide) _glide->from += moved, _glide->to += moved;
  // The part in view has changed, though nothing on the screen moved. Listeners hear of it at the
  // frame's end, as a cover is often moved while a list fills its cells.
  _insetChanged = true;
}

void ScrollView::Report() {
  if (scrollbar) {
    const int axis = scrollbar->vertical;
    const float view = Viewport()->Size()[axis];
    scrollbar->GetNode()->SetActive(MaxOffset()[axis] > 1);
    scrollbar->SetSize(std::max(view / (view + MaxOffset()[axis]), 0.1f));
    // Were this not silent, the bar's signal would come back through SetNormalized and stop the
    // motion on that axis.
    scrollbar->SetValueSilently(NormalizedPosition()[axis]);
  }
  const bool moved =
      glm::distance(Offset(), _lastOffset) > kLeastMove || std::exchange(_insetChanged, false);
  _lastOffset = Offset();
  if (moved) onValueChanged.Invoke(NormalizedPosition());
  const bool scrolling = _dragging || _glide || velocity != Vec2(0);
  if (std::exchange(_scrolling, scrolling) != scrolling) onScrollingChanged.Invoke(scrolling);
}

}  // namespace engine
