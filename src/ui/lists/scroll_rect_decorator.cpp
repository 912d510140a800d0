/*
 * Drives a scroll view by cell index and scales cells by their distance from its middle.
 * UpdateItem measures the cells into two arrays, from which JumpToIndex works out an offset that
 * Glide then applies over frames or at once. Awake must have found the view and its content first,
 * and UpdateItem must run again whenever the cells change. Offsets are in content units along the
 * scrolling axis, while MoveTo and the arrows use the view's normalized position. Jumps and page
 * moves share the _isTweening flag.
 */
#include "ui/lists/scroll_rect_decorator.h"

#include "core/event_system.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr float kMaxExtraBottom = 200;
constexpr float kPageSeconds = 0.3f;
constexpr float kAlmostAtEnd = 0.99f;
constexpr float kLeastOverflow = 1;

}  // namespace

void ScrollRectDecorator::Awake() {
  _scrollRect = Get<ScrollView>();
  if (!_scrollRect) throw std::logic_error("This Decorator must add in ScrollRect Component.");
  _scrollContent = _scrollRect->content;
  if (!_scrollContent) throw std::logic_error("scroll content is null");
  _layoutGroup = _scrollContent->Get<LayoutGroup>();
  // A missing layout group is only logged: Spacing() then gives 0 and baseBottom keeps its 0.
  if (!_layoutGroup) return Log::Error(_scrollContent->name + "  的  LayoutGroup 组件获取不到");
  baseBottom = _layoutGroup->padding.bottom;
}

ScrollDirectionEnum ScrollRectDecorator::ScrollDirection() const {
  // Without a scroll view the answer is vertical, so the direction can be asked before Awake has
  // run.
  return !_scrollRect || _scrollRect->vertical ? ScrollDirectionEnum::Vertical
                                               : ScrollDirectionEnum::Horizontal;
}

float ScrollRectDecorator::ScrollRectSize() const {
  const Handle<Node> viewport = _scrollRect->Viewport();
  if (!viewport) throw std::logic_error("must need viewport.");
  return viewport->Size()[Axis()];
}

float ScrollRectDecorator::Spacing() const {
  if (!HasLayGroup()) return 0;
  // A linear layout has a single gap, a grid one for each axis; a layout of another kind counts as
  // having none.
  if (const auto line = HandleCast<LinearLayout>(_layoutGroup)) return line->gap;
  if (const auto grid = HandleCast<GridLayout>(_layoutGroup)) return grid->gap[Axis()];
  return 0;
}

// Fills both arrays afresh. The first cell has no spacing before it: three cells of 100 with a gap
// of 10 give sizes 100, 110, 110 and ends 100, 210, 320. The ends leave out the content's padding.
void ScrollRectDecorator::UpdateItem(std::span<const Handle<Node>> rectTransforms) {
  _cellViewSizeArray.clear();
  _cellViewOffsetArray.clear();
  _numberOfCells = static_cast<int>(rectTransforms.size());
  float end = 0;
  for (const Handle<Node>& cell : rectTransforms) {
    const float spacing = _cellViewSizeArray.empty() ? 0 : Spacing();
    _cellViewSizeArray.push_back(cell->Size()[Axis()] + spacing);
    _cellViewOffsetArray.push_back(end += _cellViewSizeArray.back());
  }
}

float ScrollRectDecorator::GetScrollPositionForIndex(int index) const {
  const int ends = static_cast<int>(_cellViewOffsetArray.size());
  if (index < 1 || _numberOfCells == 0) return 0;
  // An index past the last cell gives the end of the last cell but one, or of the sole cell: 210
  // for ends 100, 210, 320.
  if (index >= ends) return _cellViewOffsetArray[std::max(ends - 2, 0)];
  const Padding& padding = _layoutGroup->padding;
  // The end of the cell before, plus the gap and the leading padding, is where this cell starts.
  // With ends 100, 210, 320, a gap of 10 and no padding, index 2 gives 210 + 10 = 220.
  return _cellViewOffsetArray[index - 1] + Spacing() +
         (Axis() == kAxisY ? padding.top : padding.left);
}

void ScrollRectDecorator::SetScrollPosition(float position) {
  Vec2 offset = _scrollRect->Offset();
  offset[Axis()] = Clamp(position, 0, ScrollSize());
  _scrollRect->SetOffset(offset);
}

float ScrollRectDecorator::JumpToIndex(int index, const Jump& jump) {
  if (_numberOfCells < 1) return 0;
  // Only a positive cellOffset makes CellShift read the size array, so only then must the index be
  // one of the measured cells.
  if (jump.cellOffset > 0 && IsOutOfRange(_cellViewSizeArray, index)) {
    Log::Error("MainTaskView ScrollRectDecorator _cellViewSizeArray.Count{0}, index{1}",
               _cellViewSizeArray.size(), index);
    return 0;
  }
  // Taking off a share of the view's length moves the cell down the view. For cell 1 of three
  // cells of 100 with a gap of 10, a view of 200 and both offsets 0.5, the shift is 55 - 100 = -45
  // and the target 110 - 45 = 65.
  const float shift = CellShift(index, jump) - Clamp01(jump.scrollerOffset) * ScrollRectSize();
  // Comes before the clamps below, since the extra room changes how far the content can scroll.
  SetExtraBottom(jump.bottom);
  float target = Clamp(GetScrollPositionForIndex(index) + shift, 0, ScrollSize());
  if (jump.useSpacing) target = Clamp(target - Spacing(), 0, ScrollSize());

  // Signed: negative when the target lies nearer the start. At 0 the glide gets no time, so a jump
  // to the present place announces no scrolling but still calls back.
  const float distance = target - ScrollPosition();
  Glide(target, distance == 0 ? 0 : jump.tweenTime, jump.jumpCallBack);
  return distance;
}

float ScrollRectDecorator::CellShift(int index, const Jump& jump) const {
  float shift = jump.scrollerOffset >= 1 ? _layoutGroup->padding.bottom : 0;
  if (jump.cellOffset <= 0) return shift;
  const bool isInner = index >= 1 && index < _numberOfCells - 1;
  // An inner cell counts the gap on both sides, the first and last cell one. With a gap of 10,
  // half of an inner cell sized 110 is 0.5 * (110 + 20) = 65.
  const float spacing = jump.useSpacing ? Spacing() * (isInner ? 2 : 1) : 0;
  return shift + Clamp01(jump.cellOffset) * (_cellViewSizeArray[index] + spacing);
}

// Without extra room the content is laid out again only if a jump before gave it some: a cell
// that its owner is moving within the content stays where it is.
void ScrollRectDecorator::SetExtraBottom(float bottom) {
  float& padding = _layoutGroup->padding.bottom;
  if (bottom < 1) {
    if (padding == baseBottom) return;
    padding = baseBottom;
  } else {
    // Adds to baseBottom and not to the present padding, so repeated jumps don't pile up room.
    // With a base of 20, a bottom of 250 gives 20 + 200 = 220.
    padding = baseBottom + RoundToInt(std::min(bottom, kMaxExtraBottom));
  }
  RebuildLayout(_scrollContent);
}

// Moves by real time, so the pace doesn't hang on the frame rate. With no seconds it skips the
// loop and both announcements, sets the target and calls back without waiting for a frame.
Task<> ScrollRectDecorator::Glide(float target, float seconds, Callback<> done) {
  if (seconds > 0) {
    _isTweening = true;
    _scrollRect->StopMovement();
    AnnounceScrolling(true);
    const float start = ScrollPosition();
    for (float elapsed = 0; elapsed < seconds; elapsed += Clock::RealDeltaTime()) {
      SetScrollPosition(Lerp(start, target, elapsed / seconds));
      co_await NextFrame();
    }
  }
  // The loop ends before its ratio reaches 1, so this step lands exactly on the target.
  SetScrollPosition(target);
  if (seconds > 0) {
    _isTweening = false;
    AnnounceScrolling(false);
  }
  done();
}

void ScrollRectDecorator::MoveTo(float endValue) {
  // Sets the flag and tests its old value in one step: a call during a jump's glide or another
  // page move is dropped, not queued.
  if (std::exchange(_isTweening, true)) return;
  const auto setPosition =
      Axis() == kAxisY ? &ScrollView::SetVerticalPosition : &ScrollView::SetHorizontalPosition;
  TweenValue(_scrollRect->NormalizedPosition()[Axis()], endValue, kPageSeconds,
             {_scrollRect.get(), setPosition})
      ->OnComplete({this, [this] { _isTweening = false; }});
}

void ScrollRectDecorator::SetLeftAndRightArrow(Handle<Node> leftArrow, Handle<Node> rightArrow) {
  _leftArrow = leftArrow;
  _rightArrow = rightArrow;
}

void ScrollRectDecorator::Update() {
  const bool scrolling = LinearVelocity() != 0;
  // Announces only a change between moving and resting, not every frame of a drag.
  if (std::exchange(_isScrolling, scrolling) != scrolling) AnnounceScrolling(scrolling);
  // Content that the view holds whole has nothing on either side to point at, though its
  // position reads as the start.
  const bool overflows = ScrollSize() >= kLeastOverflow;
  const float position = _scrollRect->NormalizedPosition()[Axis()];
  SelfSetActive(_leftArrow, overflows && position > 0);
  // The right arrow goes at 0.99 already, so a position that stops just short of 1 still counts as
  // the end.
  SelfSetActive(_rightArrow, overflows && position < kAlmostAtEnd);
}

void ScrollRectDecorator::AnnounceScrolling(bool scrolling) {
  onScrollingChangedCallBack(scrolling);
  // Listeners of the event hear only the start of scrolling; the callback hears the stop too.
  if (scrolling) EventSystem::Instance().Dispatch(LocalMessageType::OnTaskRootScrollValueChange);
}

void CenterOnScale::Update() {
  const Rect view = GetNode()->GetInParents<ScrollView>()->GetNode()->WorldRect();
  // A view without width would make the division below divide by zero.
  if (view.width <= 0) return;
  // 0 at the middle of the view, 1 at its edge and more beyond: in a view 400 wide, a cell 100 off
  // the middle gives 0.5. The curve turns this into the weight, where 0 gives the border scale and
  // 1 the centre scale.
  const float distance = std::abs(GetNode()->Position().x - view.center().x) / (view.width / 2);
  GetNode()->SetLocalScale(
      std::lerp(m_BorderScale, m_CenterScale, m_ScalingCurve.Evaluate(distance)));
}

}  // namespace thornvale
