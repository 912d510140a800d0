#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

namespace thornvale::ViewTools {

// `root` and all below it, active or not. Of two with one name, the later one depth first wins.
OrderedMap<std::string, Handle<Node>> collectAllGameObjects(Handle<Node> root);

// The node at "Child/Grandchild". Where a step is not a direct child it may lie deeper, so a path
// need not spell out the nodes that the kit puts in between. A missing root finds nothing.
Handle<Node> FindByPath(Handle<Node> root, std::string_view path);

// The widget of that type at the path; none where the node or the widget is missing. (`N` is
// Node: naming it as a parameter lets this header leave Node undefined.)
template <class T, class N>
Handle<T> FindByPath(const Handle<N>& root, std::string_view path) {
  const Handle<N> node = FindByPath(root, path);
  return node ? node->template Get<T>() : Handle<T>();
}

// A point of the world, from the canvas's centre in units of its reference resolution.
Vec3 WorldToUI(Vec3 worldPos);

void subscribeButtonEvent(Handle<Node> node, Callback<> action);
// Calls back every `timeInterval` seconds for as long as the button is held.
void addLongPressBtn(Handle<Node> button, Callback<> callBack, float timeInterval);
// Everything below the node, but not the node itself.
void setGameObjectLayer(Handle<Node> node, std::string_view layer);
void setToggleTab(const std::vector<Handle<Toggle>>& toggles, int index);

// Whether the pointer is on the right half of the screen, so that a tip belongs on its left.
bool isLeftShow();
void showTip(float bgWidth, Handle<Node> target);

// Whether the player holds every item that the next level of a building of that kind and level
// asks for; false at the top level and where a level asks for nothing.
bool IsUpLevel(int cid, int level);
// Of a building's record, which names its kind and level; false without one.
template <class Model>
bool IsUpLevel(const Ref<Model>& modelData) {
  return modelData && IsUpLevel(modelData->cid, modelData->level);
}

}  // namespace thornvale::ViewTools
