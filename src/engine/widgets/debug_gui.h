#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/alignment.h"

namespace engine {

class Slider;
class Text;

// How an overlay's text is set: by default small, on the left and white.
struct DebugGuiStyle {
  float fontSize = 28;
  Alignment align{0, 0.5f};
  Color color = kWhite;
};

// An immediate-mode overlay for developer tools. Once a frame, after the updates, it runs a pass:
// its listeners name what is shown, in order, and the overlay keeps one widget for each call of
// the pass, made the first time and hidden again on a pass that no longer names it.
//
// It covers its node's rectangle; boxes are measured from the top left of that rectangle, with y
// growing downward, in the rectangle's units.
class DebugGui : public Component {
 public:
  using Style = DebugGuiStyle;
  // Larger centred text in one colour, for labels that stand over what they name.
  static Style Centred(float fontSize, Color color) { return {fontSize, {0.5f, 0.5f}, color}; }

  Signal<> onPass;

  // The overlay's width and height.
  Vec2 ScreenSize() const;

  void Label(const Rect& box, std::string text, const Style& style = {});
  // The value that the developer moved it to since the last pass, or else `value`, which it then
  // shows.
  float Slider(const Rect& box, float value, float min, float max);
  // Whether it was pressed since the last pass.
  bool Button(const Rect& box, std::string text, const Style& style = {});
  // The calls up to EndHorizontal are drawn as one group, side by side as their boxes place them.
  void BeginHorizontal();
  void EndHorizontal();

  // One pass, as each frame runs it.
  void Pass();

 protected:
  void LateUpdate() override { Pass(); }

 private:
  enum class Kind { kLabel, kSlider, kButton, kGroup };
  struct Item {
    Kind kind;
    Handle<Node> node;
    bool pressed = false;
    bool moved = false;
    float movedTo = 0;
  };

  Item& Next(Kind kind, const Rect& box);
  Handle<Node> MakeNode(Kind kind);
  void Place(Node& node, const Rect& box) const;
  // On one line. A label is set at its size, what is longer running past its box sideways, as
  // debug labels go; a button's text shrinks to fit the button.
  static void Dress(Text& text, std::string words, const Style& style, bool fit);

  std::vector<Item> _items;
  std::vector<Handle<Node>> _groups;
  size_t _used = 0;
};

}  // namespace engine
