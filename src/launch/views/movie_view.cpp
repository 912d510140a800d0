/*
 * Moves two bars in when the view opens and out again when it closes. InitUI measures both end
 * positions once, and the slides reuse them.
 */
#include "launch/views/movie_view.h"

#include "engine/anim/tween.h"
#include "ui/view_kit.h"

namespace thornvale {

void MovieView::InitUI() {
  _bars.clear();
  for (const auto& [name, direction] : {std::pair{"Up", -1.f}, {"Down", 1.f}}) {
    const Handle<Node> node = Find(name);
    if (!node) continue;
    const float resting = node->AnchoredPosition().y;
    // The shown position is one bar height away: for a height of 120 and a rest at 0, "Up" goes to
    // -120 and "Down" to 120.
    _bars.push_back({node, resting, resting + direction * node->Size().y});
  }
}

void MovieView::Slide(const Bar& bar, float from, float to) {
  // A slide still running would fight the new one over the same position.
  KillTweens(bar.node);
  bar.node->SetAnchoredPosition({bar.node->AnchoredPosition().x, from});
  TweenAnchoredMoveY(bar.node, to, MoveTime)->SetEase(Ease::Linear);
}

void MovieView::onOpen(const Payload&) {
  if (_bars.size() < 2) return CloseView();
  for (const Bar& bar : _bars) Slide(bar, bar.resting, bar.shown);
}

float MovieView::PlayOverAnimator() {
  for (const Bar& bar : _bars) Slide(bar, bar.shown, bar.resting);
  return MoveTime;
}

void MovieView::onClose() {
  for (const Bar& bar : _bars) KillTweens(bar.node);
  BaseToast::onClose();
}

}  // namespace thornvale
