#pragma once

#include "engine/render/renderer.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text/text_block.h"

namespace engine {

// A label on a canvas. TextBlock has SetText, GetText and the style.
class Text : public Graphic, public TextBlock, public Measurable {
 public:
  Text() { passive = true; }

  void Fields(auto& visit) {
    Graphic::Fields(visit);
    TextBlock::Fields(visit);
  }

  // The text as it is set in the rectangle: its characters, line count and fitted font size.
  const TextLayout& Layout();
  float PreferredWidth() { return PreferredLength(kAxisX); }
  float PreferredHeight() { return PreferredLength(kAxisY); }

  float PreferredLength(int axis) override;
  void Paint(Painter& painter) override;
  // Over its letters, not over the rest of its rectangle.
  bool Shows(Vec2 local) override;

 protected:
  void OnTextChanged() override;
};

// A label in the world, sorted among sprites. It never wraps; `align` says which of its points
// lies on the node.
class WorldText : public Renderer, public TextBlock {
 public:
  static constexpr float kPixelsPerUnit = 100;

  WorldText() { wrap = shrink = false; }

  Color color;

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    TextBlock::Fields(visit);
    visit("color", color);
  }

  void Paint(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 protected:
  void OnTextChanged() override { BoundsChanged(); }
};

}  // namespace engine
