#pragma once

#include <vector>

#include "ui/layer_bases.h"

// Overlays that draw the eye to a world position of the interface.
namespace thornvale {

struct EventObject;

// Darkens the screen and closes a hole around the point.
class CommonMaskTip : public BaseToast {
 public:
  static constexpr float DEFAULT_SIZE_DELTA = 5000;
  static constexpr float MIN_SIZE_DELTA = 150;

  void CutMaskHole(Vec2 position, float width, float height);
  float Alpha() const;
  void SetAlpha(float alpha);
  // Whether the screen point is in the hole.
  bool IncludeRect(Vec2 screenPoint) const;

 private:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  Task<> Shrink(float side);
};

// A highlight that outlasts the mask, until a tap or a window over it.
class CommonMaskEffTip : public BaseToast {
 public:
  void CutMaskHole(Vec2 position);

 private:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnViewOpened(const EventObject& event);

  std::vector<Handle<Node>> _windowsBelow;  // Open when it came: it may point into them.
};

}  // namespace thornvale
