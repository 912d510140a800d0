#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/base_ui_view.h"

namespace thornvale {

// Widgets made from UI templates outside a view, from the same pool that views take their cells
// from. What it makes belongs to the caller, who returns it to the pool or keeps it.
class TemplateLoader {
 public:
  static Handle<Node> GetGoByPool(const std::string& path, Handle<Node> parent) {
    return BaseUIView::GetGoByPool(path, parent);
  }

  // The object's component T, added when missing, with the object shown at the parent's origin.
  template <class T>
  static Handle<T> AddItem(Handle<Node> object, Handle<Node> parent, bool autoScaleOne) {
    if (!object) return {};
    const Handle<T> component = object->GetOrAdd<T>();
    object->SetParent(parent, Keep::Local);
    object->SetLocalPosition({0, 0, 0});
    if (autoScaleOne) object->SetLocalScale(1);
    object->SetActive(true);
    return component;
  }

  template <class T>
  static Handle<T> AddItem(const std::string& path, Handle<Node> parent, bool autoScaleOne) {
    return AddItem<T>(GetGoByPool(path, parent), parent, autoScaleOne);
  }
};

}  // namespace thornvale
