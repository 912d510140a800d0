/*
 * Scrolls a strip of cards and keeps one of them chosen. Each card measures its distance from the
 * middle every frame, scales itself by it and reports through Choose when it comes close enough.
 * The strip slides to the chosen card after a tap, a step or a scroll that has slowed down. Two
 * flags guard this: scrolling refuses new selections during a fling or a marked slide, and
 * isSnapping keeps scroll events from starting another slide. Init must supply the content before
 * a card can be selected.
 */
#include "social/prosperity/views/banner_view.h"

#include <cmath>

#include "core/log.h"
#include "engine/widgets/scroll_view.h"
#include "ui/view_kit.h"

namespace thornvale {

void BannerView::Awake() {
  baseObject::Awake();
  scrollT = GetNode()->Get<ScrollView>();
  scrollT->onDragBegin.Add({this, [this] {
                              isPressed = true;
                              Stop();
                            }});
  scrollT->onDragEnd.Add({this, [this] { isPressed = false; }});
  scrollT->onValueChanged.Add({this, [this](Vec2) { OnScrolled(); }});
}

void BannerView::Init(int max, Handle<Node> content) {
  numMax = max;
  scrolling = false;
  contentT = content;
  viewWidth = GetNode()->Size().x * 0.5f;
  selectedIndex = -1;
  selectedItem = {};
}

int BannerView::ChildCount() const { return contentT ? contentT->ChildCount() : 0; }

float BannerView::OffsetFromMiddle(Handle<Node> card) const {
  return GetNode()->WorldToLocal(card->Position()).x;
}

void BannerView::OnScrolled() {
  if (isPressed) return;
  // A fling is left to run, and selections are refused meanwhile. Once it drops below the
  // threshold, the slide started below clears the flag when it ends.
  if (std::abs(scrollT->velocity.x) >= kFlingSpeed) {
    scrolling = true;
    return;
  }
  if (isSnapping || !selectedItem) return;
  MoveTo(kSnapSeconds, false);
}

void BannerView::SelectIndex(int index, bool animate) {
  if (scrolling) return;
  // With no children the upper bound is -1, so every index is refused.
  if (index < 0 || index > ChildCount() - 1) return Log::Error("Index Out of Bound!");
  selectedIndex = index;
  animate ? Move() : SetPosition();
}

void BannerView::Move() { MoveTo(axisSlideDuration, true); }

void BannerView::SetPosition() { MoveTo(kSnapSeconds, false); }

// Slides the content until the chosen card stands in the middle.
void BannerView::MoveTo(float seconds, bool marksScrolling) {
  selectedItem = contentT->Children().at(selectedIndex);
  if (marksScrolling) scrolling = true;
  scrollT->StopMovement();
  isSnapping = true;
  // The target is fixed here from the card's present offset, so later changes of selection do not
  // redirect this slide.
  const Vec2 target = scrollT->Offset() + Vec2(OffsetFromMiddle(selectedItem), 0);
  scrollT->ScrollTo(target, seconds, {this, [this] {
                                        isSnapping = false;
                                        scrolling = false;
                                      }});
}

void BannerView::Stop() {
  if (!isSnapping) return;
  scrollT->StopMovement();
  isSnapping = false;
}

// A player with no building reached yet sees the first card, not a fixed child before it.
void BannerView::TweenToFocus(int index) {
  // Building 3 becomes child 5, and -1 becomes child 2, the first card.
  _routines.Start(FocusAtEndOfFrame(std::max(index, 0) + kLeadingChildren));
}

Task<> BannerView::FocusAtEndOfFrame(int childIndex) {
  // The index is checked against the children only at the end of the frame, so cards added earlier
  // in that frame count.
  co_await EndOfFrame();
  SelectIndex(childIndex, false);
}

void BannerView::Next() {
  if (scrolling || selectedIndex >= ChildCount() - 1) return;
  ++selectedIndex;
  Move();
}

void BannerView::Previous() {
  if (scrolling || selectedIndex <= 0) return;
  --selectedIndex;
  Move();
}

void BannerView::Choose(int index, Handle<Node> card) {
  selectedIndex = index;
  selectedItem = std::move(card);
}

void BannerItem::InitUI(Handle<BannerView> view, Ref<ProsperityBuildInfo> info,
                        Callback<void(Ref<ProsperityBuildInfo>)> onChange) {
  bannerView = std::move(view);
  buildInfo = std::move(info);
  onBuildChange = std::move(onChange);
  selectionMargin = GetNode()->Size().x * 0.5f;
  OnClick(".", {this, [this] {
                  if (bannerView) bannerView->OnItemClick(ChildIndex());
                }});
  UpdateView();
}

int BannerItem::ChildIndex() const { return GetNode()->SiblingIndex(); }

void BannerItem::UpdateView() {
  _routines.Start(LoadSprite(Find<Image>("ElementImage"), buildInfo->GetBannerIcon()));
  Find("ElementEffect")->SetActive(buildInfo->AvailableForCollection());
  Find("Mask")->SetActive(!buildInfo->IsAchieved());
  SetContent(Find<Text>("txtNum"), buildInfo->GetAchieveNum());
}

void BannerItem::LateUpdate() {
  if (!bannerView || !buildInfo) return;
  const float offset = bannerView->OffsetFromMiddle(GetNode());
  const float rightLimit = bannerView->HalfWidth();
  const float ratio =
      rightLimit > 0 ? (bannerView->maxScale - bannerView->minScale) / rightLimit : 0;
  // With a half width of 300 and scales 0.7 to 1, a card at offset 0 gets 1, at 150 gets 0.85 and
  // at 300 gets 0.7. Farther out it keeps shrinking below minScale.
  const float scale = bannerView->minScale + ratio * (rightLimit - std::abs(offset));
  GetNode()->SetLocalScale(Vec3(scale, scale, 1));
  // The index test keeps the callback from running every frame. After Next, the card being left
  // may still be within its margin and choose itself again; the new card then reports itself when
  // the slide brings it in.
  if (std::abs(offset) > selectionMargin || ChildIndex() == bannerView->GetCurrentItem()) return;
  bannerView->Choose(ChildIndex(), GetNode());
  onBuildChange(buildInfo);
}

void BannerItem::Release() { GetNode()->Destroy(); }

}  // namespace thornvale
