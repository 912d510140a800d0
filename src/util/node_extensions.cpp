/*
 * Switches, layers, sorts and places scene nodes, keeping no state between calls. The layer
 * setters and HideChildObject walk the list from InActivePart, which is empty for a missing or
 * inactive node, so for such a node they do nothing. The child helpers read Children(), which also
 * holds inactive children, and ArcArrangeChild therefore filters them out itself.
 */
#include "util/node_extensions.h"

#include <algorithm>

#include "core/log.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace thornvale {

void SelfSetActive(Handle<Node> node, bool isActive) {
  if (node && node->ActiveSelf() != isActive) node->SetActive(isActive);
}

void SetActive(Handle<Component> component, bool isActive) {
  if (!component) return Log::Warning("SetActive by Component Error");
  component->GetNode()->SetActive(isActive);
}

void ActivityChildAndHideOtherHide(Handle<Node> parent, int index) {
  if (index >= parent->ChildCount()) return;
  for (int i = 0; const Handle<Node>& child : parent->Children())
    SelfSetActive(child, i++ == index);
}

void ActivityChild(Handle<Node> parent, int lastShown) {
  if (lastShown >= parent->ChildCount()) return;
  for (int i = 0; const Handle<Node>& child : parent->Children()) {
    // The count moves on after the comparison, so a lastShown of 1 leaves children 0 and 1 on and
    // turns the rest off.
    SelfSetActive(child, i++ <= lastShown);
  }
}

void HideChildObject(Handle<Node> node, std::string_view childName) {
  for (const Handle<Node>& part : InActivePart<Node>(node)) {
    if (part->name == childName) return part->SetActive(false);
  }
}

void CollectNames(const Handle<Node>& node, std::map<std::string, Handle<Node>>& names) {
  for (const Handle<Node>& child : node->Children()) {
    // A name already in the map keeps its handle, also one the caller put there before the call.
    // Storing the child before descending lets it win over its own descendants.
    names.try_emplace(child->name, child);
    CollectNames(child, names);
  }
}

void SetLayer(Handle<Node> node, int layer) {
  for (const Handle<Node>& part : InActivePart<Node>(node)) part->layer = layer;
}

void SetLayer(Handle<Node> node, std::string_view layerName) {
  if (!layerName.empty()) SetLayer(node, LayerNamed(layerName));
}

void SetSortLayer(Handle<Node> node, const std::string& layerName) {
  for (const auto& renderer : InActivePart<Renderer>(node)) renderer->sortingLayer = layerName;
}

void PriorityUGUi(Handle<Node> parent) {
  std::vector<Handle<Node>> drawn = parent->Children();
  std::erase_if(drawn, [](const Handle<Node>& child) { return !child->Get<Renderer>(); });
  // Stable, so children of equal sortingOrder keep their present order among themselves.
  std::ranges::stable_sort(
      drawn, {}, [](const Handle<Node>& child) { return child->Get<Renderer>()->sortingOrder; });
  // Indices are given out from 0 upwards, which pushes the children without a renderer behind the
  // sorted ones.
  for (int i = 0; const Handle<Node>& child : drawn) child->SetSiblingIndex(i++);
}

void ArcArrangeChild(Handle<Node> parent, float startAngle, float angle, float radius) {
  struct Fan {
    float start, step;
  };
  // Indexed by the number of shown children minus one. Three children start at -135 with a step of
  // 45 and so stand at -135, -90 and -45.
  constexpr Fan kFans[] = {{-90, 0}, {-115, 50}, {-135, 45}, {-150, 40}, {-165, 38}};

  std::vector<Handle<Node>> shown = parent->Children();
  std::erase_if(shown, [](const Handle<Node>& child) { return !child->ActiveSelf(); });
  // Must come before the lookup below, where size() - 1 would wrap round for an empty list.
  if (shown.empty()) return;
  const Fan fan =
      shown.size() <= std::size(kFans) ? kFans[shown.size() - 1] : Fan{startAngle, angle};
  for (int i = 0; const Handle<Node>& child : shown) {
    child->SetAnchoredPosition(GetCurPosByIndex(i++, fan.start, fan.step, radius));
  }
}

Vec2 GetCurPosByIndex(int index, float startAngle, float angle, float radius) {
  const float radians = glm::radians(static_cast<float>(index) * angle + startAngle);
  return Vec2(std::cos(radians), std::sin(radians)) * radius;
}

std::string StringArrayData::GetOneData() const {
  return Data.empty() ? "" : Data[Random::Range(0, static_cast<int>(Data.size()))];
}

}  // namespace thornvale
