#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace thornvale {

enum class ScrollDirectionEnum { Vertical = 0, Horizontal = 1 };

// Beside a scroll view: jumps to a cell, pages, shows arrows and tells when it moves.
class ScrollRectDecorator : public Component {
 public:
  struct Jump {
    float scrollerOffset = 0;  // Where in the view the cell lands: 0 is the top, 1 the bottom.
    float cellOffset = 0;      // Which point of the cell: 0 is its start, 1 its end.
    float bottom = 0;          // Extra room below the last cell, up to 200.
    bool useSpacing = false;
    float tweenTime = 0;
    Callback<> jumpCallBack;
  };

  Callback<void(bool)> onScrollingChangedCallBack;

  // Measures the cells; call it after making them.
  void UpdateItem(std::span<const Handle<Node>> rectTransforms);
  // Gives the distance that it will travel.
  float JumpToIndex(int index, const Jump& jump);
  float GetScrollPositionForIndex(int index) const;
  // Glides to a normalized position, unless it is gliding already.
  void MoveTo(float endValue);
  void SetLeftAndRightArrow(Handle<Node> leftArrow, Handle<Node> rightArrow);

  // Vertical unless the view's vertical scrolling is off.
  ScrollDirectionEnum ScrollDirection() const;
  bool HasLayGroup() const { return static_cast<bool>(_layoutGroup); }
  // How far the content is scrolled from its start, read from the view as it stands: a position
  // kept aside would lag behind a drag, or cut short at the last cell's start, and send a jump
  // gliding from where the list no longer is.
  float ScrollPosition() const { return _scrollRect->Offset()[Axis()]; }
  void SetScrollPosition(float position);
  float ScrollSize() const { return _scrollRect->MaxOffset()[Axis()]; }
  float ScrollRectSize() const;
  float Spacing() const;
  float LinearVelocity() const { return _scrollRect->velocity[Axis()]; }
  bool IsTweening() const { return _isTweening; }
  bool IsScrolling() const { return _isScrolling; }

 protected:
  void Awake() override;

 private:
  void Update() override;
  int Axis() const { return ScrollDirection() == ScrollDirectionEnum::Vertical ? kAxisY : kAxisX; }
  float CellShift(int index, const Jump& jump) const;
  void SetExtraBottom(float bottom);
  Task<> Glide(float target, float seconds, Callback<> done);
  void AnnounceScrolling(bool scrolling);

  Handle<ScrollView> _scrollRect;
  Handle<Node> _scrollContent;
  Handle<LayoutGroup> _layoutGroup;
  Handle<Node> _leftArrow;
  Handle<Node> _rightArrow;
  std::vector<float> _cellViewSizeArray;  // Each with the spacing before it.
  std::vector<float> _cellViewOffsetArray;
  int _numberOfCells = 0;
  float baseBottom = 0;  // The content's own room below its last cell.
  bool _isTweening = false;
  bool _isScrolling = false;
};

// Scales a cell by how far it is from the middle of the scroll view around it.
class CenterOnScale : public Component {
 public:
  float m_CenterScale = 1;
  float m_BorderScale = 1;
  Curve m_ScalingCurve;  // From the distance to the weight of the centre's scale.

  void Fields(auto& visit) {
    visit("m_CenterScale", m_CenterScale);
    visit("m_BorderScale", m_BorderScale);
    visit("m_ScalingCurve", m_ScalingCurve);
  }

 private:
  void Update() override;
};

}  // namespace thornvale
