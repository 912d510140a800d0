#include "engine/widgets/layout_check.h"

#include "engine/scene/screen.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 1;
  return glm::all(glm::greaterThanEqual(inner.min(), outer.min() - kSlack)) &&
         glm::all(glm::lessThanEqual(inner.max(), outer.max() + kSlack));
}

Rect RectInParent(const Node& node) {
  const Vec2 at = node.LocalPosition();
  return Rect::FromMinMax(at + node.LocalRect().min(), at + node.LocalRect().max());
}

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

}  // namespace

std::vector<std::string> FindLayoutFaults(Handle<Node> root) {
  RebuildDirtyLayouts();
  std::vector<std::string> faults;
  Check(root, false, faults);
  return faults;
}

}  // namespace engine
