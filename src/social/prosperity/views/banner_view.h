#pragma once

#include "social/prosperity/prosperity_data.h"
#include "ui/base_item.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace thornvale {

// The strip of prosperity buildings: the card nearest the middle is drawn largest and is the
// one chosen, and after a drag the strip comes to rest with the chosen card in the middle. Its
// content holds two fixed children ahead of the cards.
class BannerView : public baseObject {
 public:
  static constexpr int kLeadingChildren = 2;
  static constexpr float kFlingSpeed = 500;
  static constexpr float kSnapSeconds = 0.1f;

  float maxScale = 1;
  float minScale = 0.7f;
  float axisSlideDuration = 0.1f;

  void Fields(auto& visit) {
    visit("maxScale", maxScale);
    visit("minScale", minScale);
    visit("axisSlideDuration", axisSlideDuration);
  }

  void Init(int max, Handle<Node> content);
  void SelectIndex(int index, bool animate);
  // `index` counts the buildings; one before the first centres the first.
  void TweenToFocus(int index);
  void SetFocusBanner(int index) { TweenToFocus(index); }
  void Next();
  void Previous();
  void Move();
  void SetPosition();
  int GetCurrentItem() const { return selectedIndex; }
  void Stop();

  // Where a card stands from the middle of the strip, and half the strip's width.
  float OffsetFromMiddle(Handle<Node> card) const;
  float HalfWidth() const { return viewWidth; }
  // Told by a card that has come to the middle.
  void Choose(int index, Handle<Node> card);
  void OnItemClick(int index) { SelectIndex(index, true); }

 protected:
  void Awake() override;

 private:
  void OnScrolled();
  void MoveTo(float seconds, bool marksScrolling);
  Task<> FocusAtEndOfFrame(int childIndex);
  int ChildCount() const;

  Handle<ScrollView> scrollT;
  Handle<Node> contentT;
  bool isPressed = false;
  bool isSnapping = false;
  bool scrolling = false;
  float viewWidth = 0;
  int selectedIndex = -1;
  Handle<Node> selectedItem;
  int numMax = 0;
  Routines _routines;
};

// One card of the strip: a prosperity building, shaded until it is reached and glowing while its
// gift waits. It grows towards the middle of the strip.
class BannerItem : public BaseItem {
 public:
  void InitUI(Handle<BannerView> bannerView, Ref<ProsperityBuildInfo> info,
              Callback<void(Ref<ProsperityBuildInfo>)> onBuildChange);
  void UpdateView();
  void Release();

 protected:
  void LateUpdate() override;

 private:
  int ChildIndex() const;

  Handle<BannerView> bannerView;
  Ref<ProsperityBuildInfo> buildInfo;
  Callback<void(Ref<ProsperityBuildInfo>)> onBuildChange;
  float selectionMargin = 50;
  Routines _routines;
};

}  // namespace thornvale
