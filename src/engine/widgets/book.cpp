/*
 * Plays a page turn by squeezing the width of child nodes. Turn only records the target and the
 * timing; Update then moves the fold on, and the current paper changes when the turn ends. Both
 * the end of a turn and its being cut short go through ShowOnly, which restores one active paper
 * and full widths.
 */
#include "engine/widgets/book.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace engine {

int Book::PaperCount() const { return static_cast<int>(GetNode()->Children().size()); }

int Book::First() const { return std::max(_first, 1); }

// Counted afresh at each call, so the large default of _last means every child there is now.
int Book::Last() const { return std::min(_last, PaperCount()); }

Handle<Node> Book::Paper(int paper) const {
  const auto papers = GetNode()->Children();
  return paper >= 1 && paper <= std::ssize(papers) ? papers[paper - 1] : Handle<Node>();
}

void Book::ShowOnly(int paper) {
  const auto papers = GetNode()->Children();
  for (int i = 0; i < std::ssize(papers); ++i) {
    papers[i]->SetActive(i + 1 == paper);
    Fold(i + 1, 1);
  }
}

// A paper `open` of the way out from its spine: 0 shut, 1 flat.
void Book::Fold(int paper, float open) {
  if (const Handle<Node> node = Paper(paper)) {
    const Vec3 scale = node->LocalScale();
    node->SetLocalScale({std::clamp(open, 0.f, 1.f), scale.y, scale.z});
  }
}

void Book::SetCurrentPaper(int paper) {
  // With no papers Last() is 0 and First() is 1; the inner max keeps the upper bound from falling
  // below the lower, which std::clamp requires.
  _current = std::clamp(paper, First(), std::max(First(), Last()));
  ShowOnly(_current);
}

void Book::SetFlipRange(int first, int last) {
  _first = first;
  _last = last;
}

bool Book::CanTurnLeft() const { return _current > First(); }

bool Book::CanTurnRight() const { return _current < Last(); }

bool Book::Turn(FlipDirection direction, float seconds, Callback<> done) {
  const bool back = direction == FlipDirection::LeftToRight;
  if (_turning || !(back ? CanTurnLeft() : CanTurnRight())) return false;
  _turning = true;
  _target = _current + (back ? -1 : 1);
  _elapsed = 0;
  _seconds = std::max(seconds, 0.f);
  _done = std::move(done);
  _announced = false;
  return true;
}

void Book::Update() {
  if (!_turning) return;
  if (!std::exchange(_announced, true)) onTurnBegin.Invoke();
  _elapsed += unscaled ? Clock::RealDeltaTime() : Clock::DeltaTime();
  // A turn of zero seconds is complete in its first update, without dividing by zero.
  const float share = _seconds > 0 ? std::min(_elapsed / _seconds, 1.f) : 1;
  const bool secondHalf = share >= 0.5f;
  if (const Handle<Node> leaving = Paper(_current)) leaving->SetActive(!secondHalf);
  if (const Handle<Node> coming = Paper(_target)) coming->SetActive(secondHalf);
  // At a share of 0.25 the leaving paper is half open and the coming one gets -0.5, which Fold
  // clamps to 0; at 0.75 the roles are swapped.
  Fold(_current, 1 - share * 2);
  Fold(_target, share * 2 - 1);
  if (share < 1) return;
  _turning = false;
  _current = _target;
  ShowOnly(_current);
  onTurnComplete.Invoke();
  // Emptied before the call, so that a turn begun inside the callback can store its own.
  if (const Callback<> done = std::exchange(_done, {})) done();
}

void Book::OnEnable() { ShowOnly(_current); }

void Book::OnDisable() {
  if (!_turning) return;
  _turning = false;
  // The callback of a cut turn is dropped uncalled; only onTurnFallBack tells of it.
  _done = {};
  ShowOnly(_current);
  onTurnFallBack.Invoke();
}

}  // namespace engine
