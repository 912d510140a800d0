#pragma once

#include <utility>

#include "ui/layer_bases.h"

namespace engine {
class HoleVeil;
}

namespace thornvale {

class HoleMask;

// The guide's dark mask with a hole over the one control or building to tap, which may first
// leave the screen lit and then close in on it.
class WorkNodeView_HoleMask2 : public BaseToast {
 public:
  static constexpr float OPEN_MAX_TIME = 3;
  static constexpr float DEFAULT_SIZE_DELTA = 10000;
  static constexpr float MIN_SIZE_DELTA = 150;
  static constexpr float MOVE_TIME = 0.8f;

  // The node's place in its canvas and its size; none without a node.
  static std::optional<std::pair<Vec2, Vec2>> CalculateUI_PosAndSize(Handle<Node> rect);
  // The lower edges are inside, the upper ones outside.
  static bool IncludeRect(Handle<Node> rect, Vec2 clickPosInScreen);
  // Whether the point is in the hole as it is drawn now.
  bool IncludeRect(Vec2 clickPosInScreen) const;
  void CutMaskHole(bool isHole, Vec2 centerInCanvas, float width, float height, float delayedTime);
  void CutMaskHole(bool isHole, Handle<Node> centerInCanvas, float width, float height,
                   float delayedTime);
  void SetPos(Vec3 pos);
  // The hole follows the node every frame; none stops it.
  void CanvasRealTimeUpdate(Handle<Node> trans, Vec3 offset);
  void OnBtnClicked();

  float Alpha() const;
  void SetAlpha(float alpha);
  bool IsClosingIn() const { return _timer != 0; }
  // The hole at its final size.
  Handle<Node> Hole() const { return _mask; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void PlaceHoles(Vec3 world);
  void FrameOutline(Handle<Node> control);
  void SizeHole(bool isHole, float width, float height, float delayedTime);
  void CloseIn(Vec2 target);

  Handle<Node> _maskAni;
  Handle<Node> _mask;
  Handle<Button> _otherPositionBtn;
  Handle<Node> _outlineOnMask;
  Handle<engine::HoleVeil> _maskImage;
  int _timer = 0;
};

// Keeps the hole of the mask over a moving node.
class WorkNodeView_HoleMaskWorldMono : public Component {
 public:
  Ref<WorkNodeView_HoleMask2> view;
  Handle<Node> target;

 private:
  void LateUpdate() override;
};

// The guide's even dark veil.
class WorkNodeView_CommonMask2 : public BaseToast {
 public:
  float Alpha() const;
  void SetAlpha(float alpha);

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;

 private:
  Handle<Image> Veil() const;
};

}  // namespace thornvale
