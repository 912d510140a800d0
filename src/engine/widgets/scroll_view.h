#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/widgets/slider.h"

namespace engine {

// Moves `content` within its parent, the viewport, by drags and the wheel.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
 public:
  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;  // Can be pulled past its ends, and springs back.
  bool inertia = true;
  bool centred = false;  // Content shorter than the view rests in its middle, not at its start.
  float decelerationRate = 0.135f;  // The part of its speed that is left after a second.
  Handle<Scrollbar> scrollbar;      // Hidden while all of the content is in view.
  Vec2 velocity{0, 0};              // Of the content, in units a second.

  Signal<Vec2> onValueChanged;  // With the normalized position.
  Signal<> onDragBegin;
  Signal<> onDragEnd;
  Signal<bool> onScrollingChanged;

  void Fields(auto& visit) {
    visit("content", content);
    visit("horizontal", horizontal);
    visit("vertical", vertical);
    visit("elastic", elastic);
    visit("inertia", inertia);
    visit("centred", centred);
    visit("decelerationRate", decelerationRate);
    visit("scrollbar", scrollbar);
  }

  Handle<Node> Viewport() const { return content->Parent(); }
  // How far it is scrolled from the left and from the top, and the most that this can be.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  void SetOffset(Vec2 offset);
  // (0, 0) shows the bottom left of the content and (1, 1) the top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }

  // Glides there in real time. `done` is also called when a drag or another move cuts it short.
  // `ease` maps 0..1 to 0..1; without one it starts and ends gently.
  void ScrollTo(Vec2 offset, float seconds, Callback<> done = {}, Callback<float(float)> ease = {});
  void StopMovement();
  // Starts the view past `cover`, a node pinned over its start, keeping the content where it
  // stands, so that nothing in view lies under the cover; none gives the whole view back.
  void StartPast(Handle<Node> cover);
  // How far in from its own the view starts, past a cover.
  float StartInset() const { return _startInset; }
  // Ends the view before `cover`, a node pinned over its end, in the same way.
  void EndPast(Handle<Node> cover);
  // Whether a world point lies over the shown part of the content, between its cells as on them.
  bool Spans(Vec2 worldPoint) const;
  bool IsDragging() const { return _dragging; }
  bool IsScrolling() const { return _scrolling; }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct Glide {
    Vec2 from, to;
    float seconds, elapsed;
    Callback<> done;
    Callback<float(float)> ease;
  };

  void LateUpdate() override;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Vec2 Overhang() const;
  Vec2 Rest() const;
  Vec2 Clamped(Vec2 offset) const;
  Vec2 Least() const;
  Vec2 Allowed(Vec2 offset) const;
  void FollowRest();
  void MoveTo(Vec2 offset);
  void SetNormalized(int axis, float position);
  bool HandOver(PointerEvent& event);
  void Coast(float seconds);
  void AdvanceGlide(float seconds);
  void EndGlide();
  void Report();
  void SetStartInset(float inset);
  void SetEndInset(float inset);
  // Moves the viewport's start and end edges in by these amounts.
  void MoveEdgesInPlace(float start, float end);

  bool _dragging = false;
  bool _scrolling = false;
  Vec2 _dragPoint{0, 0};
  Vec2 _pull{0, 0};  // How far the drag has gone past the ends.
  Vec2 _lastOffset{0, 0};
  Vec2 _rest{0, 0};       // Where short content rested when last seen, if centred.
  float _startInset = 0;  // How far the viewport's start edge stands in from its own.
  float _endInset = 0;
  bool _insetChanged = false;
  std::optional<Glide> _glide;
};

}  // namespace engine
