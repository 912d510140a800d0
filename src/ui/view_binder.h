#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "ui/view_tools.h"

namespace thornvale {

// Gives the widgets below one node by path, searching for each once. The classes in ui/binders/
// name the widgets of particular templates.
class ViewBinder : public RefCounted {
 public:
  Handle<Node> Root() const { return _root; }
  void SetRootView(Handle<Node> root) {
    _root = std::move(root);
    _cache.clear();
  }

  // An empty path is the root. A missing node is absent; asking for a component of one throws.
  template <class T = Node>
  Handle<T> GetView(const std::string& path) {
    if (path.empty()) return _root->Get<T>();
    const auto [entry, isNew] = _cache.try_emplace(path);
    if (isNew) entry->second = ViewTools::FindByPath(_root, path);
    if (entry->second) return entry->second->template Get<T>();
    if (std::is_same_v<T, Node>) return {};
    throw NullReference(_root->Path() + " has no '" + path + "'");
  }

 private:
  Handle<Node> _root;
  std::unordered_map<std::string, Handle<Node>> _cache;
};

// The binders of one view or cell, one to a node.
class ViewBinders {
 public:
  // Empty when the node already has a binder of another class.
  template <class T>
  Ref<T> For(Handle<Node> root) {
    Ref<ViewBinder>& binder = _binders[root];
    if (!binder) {
      binder = MakeRef<T>();
      binder->SetRootView(root);
    }
    return RefCast<T>(binder);
  }
  void Clear() { _binders.clear(); }

 private:
  std::unordered_map<Handle<Node>, Ref<ViewBinder>> _binders;
};

}  // namespace thornvale
