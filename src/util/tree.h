/*
 * Keeps values in a tree of named nodes that are reached by paths. Tree splits a path into names
 * and walks from node to node through GetChild or GetOrAddChild, so writing creates the nodes that
 * are lacking, while reading a value from an absent node throws. A parent owns its children
 * through Ref, and they point back with a plain pointer. Nodes that are removed are taken apart
 * with all that is below them, even if someone still holds them.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace thornvale {

// Names may not contain these characters, or a path could not reach the node.
inline constexpr std::string_view PathSplitSeparator = "./\\";

// A named node with one value and its children in the order of their adding.
template <class T>
class TreeNode : public RefCounted {
 public:
  explicit TreeNode(std::string name, TreeNode* parent = nullptr)
      : _name(std::move(name)), _parent(parent) {
    // Tests the member, since `name` has already been moved from.
    if (!IsValidName(_name)) throw std::invalid_argument("Name of data node is invalid.");
  }
  // Children may outlive this node through a Ref held elsewhere; clearing resets their pointer to
  // it.
  ~TreeNode() override { Clear(); }

  static bool IsValidName(std::string_view name) {
    return !name.empty() && name.find_first_of(PathSplitSeparator) == std::string_view::npos;
  }

  const std::string& Name() const { return _name; }
  Ref<TreeNode> Parent() const { return _parent; }
  const T& GetData() const { return _data; }
  void SetData(T data) { _data = std::move(data); }

  int ChildCount() const { return static_cast<int>(_children.size()); }
  std::vector<Ref<TreeNode>> GetAllChild() const { return _children; }
  bool HasChild(const auto& indexOrName) const { return GetChild(indexOrName) != nullptr; }

  Ref<TreeNode> GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
  }

  // An invalid name throws, whereas an index out of range gives null. HasChild and RemoveChild
  // share this: asking for "a.b" throws instead of finding nothing.
  Ref<TreeNode> GetChild(std::string_view name) const {
    if (!IsValidName(name)) throw std::invalid_argument("Name is invalid.");
    for (const Ref<TreeNode>& child : _children) {
      if (child->_name == name) return child;
    }
    return nullptr;
  }

  Ref<TreeNode> GetOrAddChild(std::string_view name) {
    if (const Ref<TreeNode> child = GetChild(name)) return child;
    return _children.emplace_back(MakeRef<TreeNode>(std::string(name), this));
  }

  void RemoveChild(const auto& indexOrName) {
    // This Ref keeps the child alive after it leaves the list, so that Dispose can still run on
    // it. `indexOrName` may refer to the child's own name, as in Tree::RemoveNode, so it must not
    // be read after Dispose has emptied that name.
    const Ref<TreeNode> child = GetChild(indexOrName);
    if (!child) return;
    std::erase(_children, child);
    child->Dispose();
  }

  void Clear() {
    _data = {};
    // Empties the list first, then takes apart the former children one by one. The node's own name
    // and parent stay.
    for (const Ref<TreeNode>& child : std::exchange(_children, {})) child->Dispose();
  }

 private:
  // Calls itself down the subtree through Clear. Whoever still holds such a node finds it without
  // name, parent or children, and with a default value.
  void Dispose() {
    _name.clear();
    _parent = nullptr;
    Clear();
  }

  std::string _name;
  // A plain pointer, because a Ref here would form a cycle with `_children` and neither side would
  // ever be freed.
  TreeNode* _parent;  // A parent clears this when it lets go of the child.
  T _data{};
  std::vector<Ref<TreeNode>> _children;
};

// Values addressed by paths such as "a.b/c". A walk starts at the root unless `start` is given.
template <class T>
class Tree {
 public:
  using NodeRef = Ref<TreeNode<T>>;

  static std::vector<std::string> GetSplitedPath(std::string_view path) {
    // Skipping empty parts makes "/a//b/" the same as "a/b", and an empty path gives no names at
    // all, which leads to the starting node itself.
    return SplitAny(path, PathSplitSeparator, EmptyParts::kSkip);
  }

  const NodeRef& Root() const { return _root; }

  NodeRef GetNode(std::string_view path, const NodeRef& start = {}) const {
    NodeRef node = start ? start : _root;
    for (const std::string& name : GetSplitedPath(path)) {
      // After the first missing name `node` stays null, and the remaining names are passed over.
      if (node) node = node->GetChild(name);
    }
    return node;
  }

  NodeRef GetOrAddNode(std::string_view path, const NodeRef& start = {}) {
    NodeRef node = start ? start : _root;
    for (const std::string& name : GetSplitedPath(path)) node = node->GetOrAddChild(name);
    return node;
  }

  T GetData(std::string_view path, const NodeRef& start = {}) const {
    if (const NodeRef node = GetNode(path, start)) return node->GetData();
    throw std::out_of_range(Format("Data node is not exist, path '{0}', node '{1}'.", path,
                                   start ? start->Name() : ""));
  }

  void SetData(std::string_view path, T data, const NodeRef& start = {}) {
    GetOrAddNode(path, start)->SetData(std::move(data));
  }

  void RemoveNode(std::string_view path, const NodeRef& start = {}) {
    const NodeRef node = GetNode(path, start);
    // The root has no parent and is therefore never removed. An empty path with `start` given
    // removes `start` itself.
    if (node && node->Parent()) node->Parent()->RemoveChild(node->Name());
  }

  // The root node stays in place and loses its value and children, so a Ref to it remains usable.
  void Clear() { _root->Clear(); }

 private:
  NodeRef _root = MakeRef<TreeNode<T>>("<Root>");
};

}  // namespace thornvale
