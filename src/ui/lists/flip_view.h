#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Tween;
}  // namespace engine

namespace thornvale {

ENGINE_ENUM(FlipType, Horizontal = 0, Vertical = 1, Both = 2);

// Pages side by side that slide one step at a press of the previous or the next button; the
// buttons show only where there is a page to go to.
class FlipView : public Component {
 public:
  FlipType type = FlipType::Horizontal;
  Handle<engine::Button> previewButton;
  Handle<engine::Button> nextButton;
  Vec2 position{};  // Of the current page.
  Vec2 cellSize{};  // From one page to the next.

  void Fields(auto& visit) {
    visit("type", type);
    visit("previewButton", previewButton);
    visit("nextButton", nextButton);
    visit("position", position);
    visit("cellSize", cellSize);
  }

  // Wires the buttons and makes the first page current.
  void Init();
  // A page held already stays where it is.
  void Add(Handle<Node> page);
  void Clear();
  int ItemIndex() const { return itemIndex; }
  bool IsSliding() const { return static_cast<bool>(mover); }

 protected:
  void LateUpdate() override;

 private:
  Vec2 Step() const;
  void DrawButtons();
  void Slide(int by);
  void EndSlide();

  std::vector<Handle<Node>> items;
  int itemIndex = 0;
  Handle<Node> mover;
  int moverIndex = 0;
  Ref<engine::Tween> _slide;
};

}  // namespace thornvale
