#pragma once

#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/node.h"

// Small operations on nodes. The active part of a node is the node and those below it that are
// active in the scene.
namespace thornvale {

// Does nothing to a node that is missing.
void SelfSetActive(Handle<Node> node, bool isActive);
// Of a component's node; warns when the component is missing.
void SetActive(Handle<Component> component, bool isActive);
// These do nothing for an index past the last child, and hide all for a negative one.
void ActivityChildAndHideOtherHide(Handle<Node> parent, int index);
void ActivityChild(Handle<Node> parent, int lastShown);

// Hides the first node of that name in the active part.
void HideChildObject(Handle<Node> node, std::string_view childName);
// Adds each node below `node` under its name; where names repeat, the first met depth first stays.
void CollectNames(const Handle<Node>& node, std::map<std::string, Handle<Node>>& names);

template <class T>
Handle<T> GetOrAddComponent(Handle<Node> node) {
  return node ? node->GetOrAdd<T>() : Handle<T>();
}

template <class T>
void RemoveComponent(Handle<Node> node) {
  if (const Handle<T> component = node ? node->Get<T>() : Handle<T>()) component->DestroyNow();
}

template <class T>
std::vector<Handle<T>> InActivePart(Handle<Node> node) {
  return node && node->ActiveInTree() ? node->GetAllInChildren<T>() : std::vector<Handle<T>>();
}

bool IsOutOfRange(const auto& list, int index) { return index < 0 || index >= std::ssize(list); }

inline std::string GetFullPath(Handle<Node> node) { return node ? node->Path() : ""; }
inline bool IsBelongToTarget(Handle<Node> node, Handle<Node> target) {
  return node && target && node->IsWithin(target);
}

// Of the active part.
void SetLayer(Handle<Node> node, int layer);
void SetLayer(Handle<Node> node, std::string_view layerName);
void SetSortLayer(Handle<Node> node, const std::string& layerName);
// Puts the children that have renderers first, from back to front, as a canvas must draw them.
void PriorityUGUi(Handle<Node> parent);

// Places the active children on an arc; angles are degrees. Up to five have angles of their own.
void ArcArrangeChild(Handle<Node> parent, float startAngle, float angle, float radius);
Vec2 GetCurPosByIndex(int index, float startAngle, float angle, float radius);

// One of several texts that a template gives, at random.
class StringArrayData : public Component {
 public:
  std::vector<std::string> Data;

  void Fields(auto& visit) { visit("Data", Data); }
  std::string GetOneData() const;
};

}  // namespace thornvale
