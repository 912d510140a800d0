/*
 * Keeps a row of pages and moves it one step at a time. A press starts a tween on the current page
 * alone; LateUpdate lines the others up with it each frame, and EndSlide lays the whole row out
 * afresh. While `mover` is set a slide is running, and further presses are ignored.
 */
#include "ui/lists/flip_view.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

Vec2 FlipView::Step() const {
  switch (type) {
    case FlipType::Vertical:
      return {0, cellSize.y};
    case FlipType::Both:
      return cellSize;
    default:
      return {cellSize.x, 0};
  }
}

void FlipView::Init() {
  if (previewButton) previewButton->onClick.Set({this, [this] { Slide(-1); }});
  if (nextButton) nextButton->onClick.Set({this, [this] { Slide(1); }});
  itemIndex = 0;
  mover = nullptr;
  DrawButtons();
}

void FlipView::Add(Handle<Node> page) {
  if (!page || std::ranges::find(items, page) != items.end()) return;
  page->SetAnchoredPosition(items.empty() ? position : items.back()->AnchoredPosition() + Step());
  items.push_back(page);
  DrawButtons();
}

void FlipView::Clear() {
  items.clear();
  if (_slide) _slide->Kill(true);
  _slide = nullptr;
  mover = nullptr;
  DrawButtons();
}

void FlipView::DrawButtons() {
  const int count = static_cast<int>(items.size());
  if (previewButton) SelfSetActive(previewButton->GetNode(), count >= 2 && itemIndex > 0);
  if (nextButton) SelfSetActive(nextButton->GetNode(), count >= 2 && itemIndex < count - 1);
}

// The current page slides; the others follow it each frame.
void FlipView::Slide(int by) {
  const int to = itemIndex + by;
  if (mover || to < 0 || to >= static_cast<int>(items.size())) return;
  mover = items.at(itemIndex);
  // itemIndex names the target during the slide, so LateUpdate needs the mover's own index to
  // space the others.
  moverIndex = itemIndex;
  itemIndex = to;
  DrawButtons();
  // The row moves against the direction of travel: with cells 300 wide, going forward takes the
  // current page from 0 to -300 and brings the next to 0.
  const Vec2 target = mover->AnchoredPosition() - Step() * static_cast<float>(by);
  _slide = TweenAnchoredMove(mover, target, kSlideSeconds)
               ->SetEase(Ease::InQuad)
               ->SetTarget(GetNode())
               ->OnComplete({this, &FlipView::EndSlide});
}

void FlipView::LateUpdate() {
  if (!mover) return;
  const Vec2 at = mover->AnchoredPosition();
  for (int k = 0; k < static_cast<int>(items.size()); ++k) {
    if (items[k] != mover)
      items[k]->SetAnchoredPosition(at + Step() * static_cast<float>(k - moverIndex));
  }
}

void FlipView::EndSlide() {
  // Sets the final places from `position`, because LateUpdate stops following once `mover` is
  // cleared.
  for (int k = 0; k < static_cast<int>(items.size()); ++k)
    items[k]->SetAnchoredPosition(position + Step() * static_cast<float>(k - itemIndex));
  mover = nullptr;
  _slide = nullptr;
}

}  // namespace thornvale
