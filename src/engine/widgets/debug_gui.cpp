/*
 * Offers widgets that are asked for anew in each pass, over nodes that are kept between passes.
 * Pass starts again at the first item and invokes onPass; each widget call made there takes the
 * next item through Next. Items are matched by order and kind alone, so a widget keeps its node
 * while the calls before it stay the same. Input marks an item through a callback, and the next
 * call that takes the item reports the mark and clears it.
 */
#include "engine/widgets/debug_gui.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

constexpr Color kTrack{0.16f, 0.16f, 0.18f, 0.75f};
constexpr Color kFill{0.35f, 0.68f, 0.95f, 1};
constexpr Color kKnob{0.96f, 0.96f, 0.96f, 1};
constexpr Color kFace{0.92f, 0.92f, 0.9f, 0.9f};
constexpr Vec2 kTopLeft{0, 1};

Handle<Node> Child(const char* name, Handle<Node> parent, Color color) {
  const Handle<Node> node = Node::CreateRect(name, parent);
  node->Add<Image>()->color = color;
  return node;
}

void Stretch(Node& node) {
  node.SetAnchors({0, 0}, {1, 1});
  node.SetSizeDelta({0, 0});
  node.SetAnchoredPosition({0, 0});
}

}  // namespace

Vec2 DebugGui::ScreenSize() const { return GetNode()->Size(); }

void DebugGui::Pass() {
  _used = 0;
  // Drops any group that the last pass left open, so it cannot take in this pass's widgets.
  _groups.clear();
  onPass.Invoke();
  // Items that this pass did not reach are hidden, not destroyed, and serve again when a later
  // pass asks for them.
  for (size_t i = _used; i < _items.size(); ++i) _items[i].node->SetActive(false);
}

void DebugGui::BeginHorizontal() {
  Item& group = Next(Kind::kGroup, {});
  // Fills the parent, so boxes inside the group are measured from the same corner as those
  // outside.
  Stretch(*group.node);
  _groups.push_back(group.node);
}

void DebugGui::EndHorizontal() {
  if (!_groups.empty()) _groups.pop_back();
}

void DebugGui::Label(const Rect& box, std::string text, const Style& style) {
  Dress(*Next(Kind::kLabel, box).node->Get<Text>(), std::move(text), style, false);
}

float DebugGui::Slider(const Rect& box, float value, float min, float max) {
  Item& item = Next(Kind::kSlider, box);
  const auto slider = item.node->Get<engine::Slider>();
  if (slider->MinValue() != min || slider->MaxValue() != max) {
    slider->SetValueSilently(min);
    slider->SetRange(min, max);
  }
  slider->handleRect->SetSizeDelta({box.height, box.height});
  // A move by the player wins over the caller's value for this one call. The caller must keep the
  // result and pass it in next time, or the slider goes back to the old value.
  if (std::exchange(item.moved, false)) return item.movedTo;
  slider->SetValueSilently(value);
  return value;
}

bool DebugGui::Button(const Rect& box, std::string text, const Style& style) {
  Item& item = Next(Kind::kButton, box);
  // Finds the child by the name that MakeNode gives it; the two must agree.
  Dress(*item.node->Find<Text>("Text"), std::move(text), style, true);
  // True once after a click; several clicks before this call count as one.
  return std::exchange(item.pressed, false);
}

DebugGui::Item& DebugGui::Next(Kind kind, const Rect& box) {
  // On a change of kind, this item and all after it are destroyed and made anew as they are asked
  // for. If label, button, slider becomes label, slider, the slider call meets the button, and
  // both old nodes go, with any input they had not yet reported.
  if (_used < _items.size() && _items[_used].kind != kind) {
    for (size_t i = _used; i < _items.size(); ++i) _items[i].node->Destroy();
    _items.resize(_used);
  }
  if (_used == _items.size()) {
    // The entry goes in before its node is made, because MakeNode takes the last index as that of
    // the new item.
    _items.push_back({kind, {}});
    _items.back().node = MakeNode(kind);
  }
  Item& item = _items[_used++];
  const Handle<Node> parent = _groups.empty() ? GetNode() : _groups.back();
  // New nodes start directly under this one, and a kept item may now be asked for inside another
  // group, so the parent is checked every time.
  if (item.node->Parent() != parent) item.node->SetParent(parent, Keep::Local);
  item.node->SetActive(true);
  if (kind != Kind::kGroup) Place(*item.node, box);
  return item;
}

Handle<Node> DebugGui::MakeNode(Kind kind) {
  const size_t index = _items.size() - 1;
  switch (kind) {
    case Kind::kGroup:
      return Node::CreateRect("Horizontal", GetNode());
    case Kind::kLabel: {
      const Handle<Node> node = Node::CreateRect("Label", GetNode());
      node->Add<Text>();
      return node;
    }
    case Kind::kButton: {
      const Handle<Node> node = Child("Button", GetNode(), kFace);
      // The callback holds an index and checks it against the size, since Next may have shortened
      // the list after the node was made.
      node->Add<engine::Button>()->onClick.Add({this, [this, index] {
                                                  if (index < _items.size())
                                                    _items[index].pressed = true;
                                                }});
      const Handle<Node> text = Node::CreateRect("Text", node);
      Stretch(*text);
      text->Add<Text>();
      return node;
    }
    case Kind::kSlider: {
      const Handle<Node> node = Child("Slider", GetNode(), kTrack);
      const auto slider = node->Add<engine::Slider>();
      const Handle<Node> fill = Child("Fill", node, kFill);
      Stretch(*fill);
      const Handle<Node> travel = Node::CreateRect("Travel", node);
      Stretch(*travel);
      const Handle<Node> knob = Child("Handle", travel, kKnob);
      // Has no size of its own yet; Slider sets it from the box's height at each call.
      knob->SetSizeDelta({0, 0});
      slider->fillRect = fill;
      slider->handleRect = knob;
      slider->onValueChanged.Add({this, [this, index](float value) {
                                    if (index >= _items.size()) return;
                                    _items[index].moved = true;
                                    _items[index].movedTo = value;
                                  }});
      return node;
    }
  }
  return {};
}

void DebugGui::Place(Node& node, const Rect& box) const {
  node.SetAnchors(kTopLeft, kTopLeft);
  node.SetPivot(kTopLeft);
  node.SetSizeDelta(box.size());
  // Boxes count y downwards from the top, while anchored positions count it upwards: a box at y 30
  // is placed at -30.
  node.SetAnchoredPosition({box.x, -box.y});
}

void DebugGui::Dress(Text& text, std::string words, const Style& style, bool fit) {
  // Runs for each label and button in every pass, so the text and font size are set only when they
  // differ.
  if (text.GetText() != words) text.SetText(std::move(words));
  if (text.FontSize() != style.fontSize) text.SetFontSize(style.fontSize);
  text.align = style.align;
  text.color = style.color;
  text.wrap = false;
  // Words too long for their box are made smaller on a button and cut off in a label.
  text.shrink = fit;
  text.truncate = !fit;
}

}  // namespace engine
