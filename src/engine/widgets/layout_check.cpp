/*
 * Walks the active nodes below the given roots and reports layout trouble that can be seen. The
 * public functions first run RebuildDirtyLayouts, because outdated rectangles would give false
 * answers. The walks then carry a clip or a clipped flag downwards, and a node's own ClipMask
 * affects only its children. Buttons and texts are compared in screen pixels, a text by the extent
 * of its glyphs from InkOf, while members are held against their group in the group's own space.
 */
#include "engine/widgets/layout_check.h"

#include <limits>
#include <optional>

#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

// A pixel of slack on each side keeps rounding from counting as a fault.
bool Encloses(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 1;
  return glm::all(glm::greaterThanEqual(inner.min(), outer.min() - kSlack)) &&
         glm::all(glm::lessThanEqual(inner.max(), outer.max() + kSlack));
}

// Brings a node's rectangle into the space of its parent's LocalRect. Only the position is added;
// scale and rotation do not count.
Rect RectInParent(const Node& node) {
  const Vec2 at = node.LocalPosition();
  return Rect::FromMinMax(at + node.LocalRect().min(), at + node.LocalRect().max());
}

// `clipped` says that a mask stands above. Scrolled content may then lie off the screen, but text
// fit and group bounds are still checked.
void Check(Handle<Node> node, bool clipped, std::vector<std::string>& faults) {
  const Handle<Text> text = node->Get<Text>();
  if (text && text->IsRunning() && !text->truncate && !text->Layout().fits) {
    faults.push_back(node->Path() + ": the text does not fit");
  }
  // What catches taps on all of the screen may be larger than it.
  const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
  if (!clipped && (text || node->Get<Control>()) && !Encloses(screen, ScreenRect(node)) &&
      !Encloses(ScreenRect(node), screen)) {
    faults.push_back(node->Path() + ": it is off the screen");
  }
  if (const Handle<LayoutGroup> group = node->Get<LayoutGroup>(); group && group->IsRunning()) {
    for (const Handle<Node>& member : group->Members()) {
      if (Encloses(node->LocalRect(), RectInParent(*member))) continue;
      faults.push_back(member->Path() + ": it sticks out of its group");
    }
  }
  for (const Handle<Node>& child : node->Children()) {
    if (child->ActiveSelf()) Check(child, clipped || node->Get<ClipMask>(), faults);
  }
}

// What a button shows on the screen, in pieces: a label's inked part rather than its rectangle.
struct Entrance {
  Handle<Node> button;
  // The first part is the button's own rectangle within the clips above it; FindOverlappingButtons
  // relies on that for the region test.
  std::vector<Rect> parts;
};

Rect Seen(const Rect& rect, const Rect& clip) { return rect.Intersection(clip); }

// Of a glyph's size, about how much lies below and above its baseline.
constexpr float kDescent = 0.25f;
constexpr float kAscent = 0.8f;

std::optional<Rect> InkOf(const Handle<Node>& node, Text& text) {
  const TextLayout& layout = text.Layout();
  if (layout.chars.empty()) return std::nullopt;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const PlacedChar& placed : layout.chars) {
    // A glyph of size 20 with its pen at height 30 reaches from 25 to 46.
    low = glm::min(low, placed.pen - Vec2(0, placed.size * kDescent));
    high = glm::max(high, placed.pen + Vec2(placed.advance, placed.size * kAscent));
  }
  if (high.x <= low.x) return std::nullopt;
  const Rect screen = ScreenRect(node);
  // Pens count from the lower left of the node's rectangle. If a node 100 by 100 is drawn 200 by
  // 200 pixels, the scale is 2 and ink at 10 starts 20 pixels in. A node without a size gets 1,
  // which avoids a division by zero.
  const Vec2 scale =
      node->Size().x > 0 && node->Size().y > 0 ? screen.size() / node->Size() : Vec2(1);
  return Rect::FromMinMax(screen.min() + low * scale, screen.min() + high * scale);
}

// A running text adds its ink and nothing else; another graphic counts only if it takes taps. The
// parts of buttons further down go to this entrance too.
void CollectParts(const Handle<Node>& node, const Rect& clip, Entrance& entrance) {
  if (const Handle<Text> text = node->Get<Text>(); text && text->IsRunning()) {
    if (const auto ink = InkOf(node, *text)) entrance.parts.push_back(Seen(*ink, clip));
  } else if (const Handle<Graphic> graphic = node->Get<Graphic>();
             graphic && graphic->IsRunning() && graphic->raycastTarget) {
    entrance.parts.push_back(Seen(ScreenRect(node), clip));
  }
  const Rect inner = node->Get<ClipMask>() ? Seen(ScreenRect(node), clip) : clip;
  for (const Handle<Node>& child : node->Children()) {
    if (child->ActiveSelf()) CollectParts(child, inner, entrance);
  }
}

void CollectEntrances(const Handle<Node>& node, const Rect& clip, std::vector<Entrance>& found) {
  if (const Handle<Button> button = node->Get<Button>(); button && button->IsRunning()) {
    Entrance entrance{node, {Seen(ScreenRect(node), clip)}};
    CollectParts(node, clip, entrance);
    found.push_back(std::move(entrance));
    // The search ends here, or a button inside this one would be paired with the one that already
    // holds its parts.
    return;
  }
  const Rect inner = node->Get<ClipMask>() ? Seen(ScreenRect(node), clip) : clip;
  for (const Handle<Node>& child : node->Children()) {
    if (child->ActiveSelf()) CollectEntrances(child, inner, found);
  }
}

// More than a pixel's sliver of both.
bool Shares(const Rect& one, const Rect& other) {
  constexpr float kSlack = 1;
  // Both sides must exceed the slack: an overlap of 40 by 1 pixels is a touching edge, one of 40
  // by 2 counts.
  const Rect shared = one.Intersection(other);
  return shared.width > kSlack && shared.height > kSlack;
}

bool Meet(const Entrance& a, const Entrance& b) {
  for (const Rect& one : a.parts) {
    for (const Rect& other : b.parts) {
      if (Shares(one, other)) return true;
    }
  }
  return false;
}

void CollectTextsUnder(const Handle<Node>& node, const Rect& area, const Rect& clip,
                       std::vector<Handle<Node>>& found) {
  if (const Handle<Text> text = node->Get<Text>(); text && text->IsRunning()) {
    const std::optional<Rect> ink = InkOf(node, *text);
    // The clip is applied first, so ink that is scrolled out of sight does not count even where it
    // lies in `area`.
    if (ink && Shares(Seen(*ink, clip), area)) found.push_back(node);
  }
  const Rect inner = node->Get<ClipMask>() ? Seen(ScreenRect(node), clip) : clip;
  for (const Handle<Node>& child : node->Children()) {
    if (child->ActiveSelf()) CollectTextsUnder(child, area, inner, found);
  }
}

}  // namespace

std::vector<Handle<Node>> FindTextsUnder(const Rect& area, const std::vector<Handle<Node>>& roots) {
  RebuildDirtyLayouts();
  // The screen is the outermost clip. A mask above a root is not applied, as the walk starts at
  // the root.
  const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
  std::vector<Handle<Node>> found;
  for (const Handle<Node>& root : roots) {
    if (root && root->ActiveInTree()) CollectTextsUnder(root, area, screen, found);
  }
  return found;
}

std::vector<std::string> FindOverlappingButtons(const std::vector<Handle<Node>>& roots,
                                                std::optional<Rect> region) {
  RebuildDirtyLayouts();
  const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
  std::vector<Entrance> entrances;
  for (const Handle<Node>& root : roots) {
    if (root && root->ActiveInTree()) CollectEntrances(root, screen, entrances);
  }
  // Buttons are dropped before the pairing, so both of a pair need their centre in the region. It
  // is the centre of the visible part: a button of which 60 pixels show is judged by the middle of
  // those 60.
  std::erase_if(entrances, [&](const Entrance& entrance) {
    return region && !region->Contains(entrance.parts.front().center());
  });
  std::vector<std::string> overlaps;
  for (size_t first = 0; first < entrances.size(); ++first) {
    for (size_t second = first + 1; second < entrances.size(); ++second) {
      if (!Meet(entrances[first], entrances[second])) continue;
      overlaps.push_back(entrances[first].button->Path() + " and " +
                         entrances[second].button->Path() + " overlap");
    }
  }
  return overlaps;
}

std::vector<std::string> FindLayoutFaults(Handle<Node> root) {
  RebuildDirtyLayouts();
  std::vector<std::string> faults;
  // Starts unclipped, so the screen test applies to a root even if a mask stands above it.
  Check(root, false, faults);
  return faults;
}

}  // namespace engine
