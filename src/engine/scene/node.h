#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/affine.h"
#include "engine/scene/component.h"

namespace engine {

// Which placement survives a change of parent.
enum class Keep { World, Local };
// Whether a search through the tree looks at nodes that are switched off.
enum class Include { Active, Inactive };

// An object of the scene: a name, a place in the tree, a transform, and components. Interface
// nodes also have a rectangle. In all spaces x runs right and y up; a greater z is farther away.
//
// Every search that takes a type accepts a component class, an interface of one, or Node itself.
class Node final : public Tracked {
  // A step reads and writes these alone, in the node's first cache line: a walking figure's move
  // within its fence touches nothing else of it.
  Node* _parent = nullptr;
  mutable bool _worldStale = true;
  bool _hasRect = false;
  bool _fenced = false;
  bool _activeSelf = true;
  Vec3 _position{0, 0, 0};  // From the anchor point when the node has a rectangle.
  Vec2 _fenceMin{0, 0};
  Vec2 _fenceMax{0, 0};
  // What telling of a move and working out the world transform read and write, in the second.
  bool _activeInTree = false;
  bool _doomed = false;
  bool _dying = false;
  // A bit for each of the first 32 components that may want word of a move.
  uint32_t _hearers = ~0u;
  Vec3 _scale{1, 1, 1};
  Vec3 _angles{0, 0, 0};
  mutable float _worldZ = 0;
  mutable float _worldScaleZ = 1;
  mutable Affine _world;
  std::vector<Component*> _components;
  std::vector<Node*> _children;

 public:
  // A new active node at its parent's origin, on its parent's layer.
  static Handle<Node> Create(std::string name = "Node", Handle<Node> parent = {});
  // The same, with a centred rectangle of 100 by 100.
  static Handle<Node> CreateRect(std::string name, Handle<Node> parent = {});
  // The first active node of the loaded scenes with that name ("Name" or "Name/Child").
  static Handle<Node> FindInScene(std::string_view path);

  std::string name;
  int layer = 0;  // Cameras and picking choose nodes by it; see layers.h.

  // Activity. Waking, enabling and disabling of components happen inside SetActive.
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInTree() const { return _activeInTree; }
  void SetActive(bool active);

  // The tree.
  Handle<Node> Parent() const;
  Handle<Node> Root() const;
  // Throws if that would make a cycle. No parent makes it a root of the current scene.
  void SetParent(Handle<Node> parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Handle<Node> Child(int index) const;  // Throws when out of range.
  // A copy, so the tree may change while it is walked.
  std::vector<Handle<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Out of range means last.
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  bool IsWithin(Handle<Node> ancestor) const;  // A node is within itself.
  std::string Path() const;                    // "Root/Panel/Button"

  // The node at "Child/Grandchild" (".." goes up), active or not, or its component.
  template <class T = Node>
  Handle<T> Find(std::string_view path) const;
  // The first node of that name at any depth below, active or not, or its component.
  template <class T = Node>
  Handle<T> FindDeep(std::string_view name) const;

  // Components. Add wakes the new component at once when the node is active.
  template <class T>
  Handle<T> Add();
  template <class T>
  Handle<T> Get() const;
  template <class T>
  Handle<T> GetOrAdd();
  template <class T>
  std::vector<Handle<T>> GetAll() const;
  // These look at this node first, then depth first below it. Include::Active skips descendants
  // that are switched off themselves, with all below them.
  template <class T>
  Handle<T> GetInChildren(Include include = Include::Active) const;
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Include include = Include::Active) const;
  // This node first, then its ancestors, active or not.
  template <class T>
  Handle<T> GetInParents() const;
  Handle<Component> Attach(ComponentMaker make);

  // The transform. Angles are degrees; turning about x or y only foreshortens (180 mirrors).
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale, scale, scale)); }
  Vec3 LocalAngles() const { return _angles; }
  void SetLocalAngles(Vec3 angles);
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 WorldScale() const;
  Vec3 Angles() const;
  void SetAngles(Vec3 angles);
  // Local position and angles zero, scale one.
  void ResetTransform();
  const Affine& WorldTransform() const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;

  // A box of the parent's space, in x and y, within which the node's local position may change
  // without a word to its components: the render index fences a walking figure in the squares
  // where it is filed, so that its steps there cost no more than the step. Its position reads as
  // ever. A move out of the box, any other change to its placement or an ancestor's, and a
  // component that comes or goes lift the fence and tell as a move does. A node with a rectangle
  // takes none.
  void Fence(Vec2 min, Vec2 max);
  bool IsFenced() const { return _fenced; }
  // Without a word to anyone, for the one that set it.
  void Unfence() { _fenced = false; }
  // Whether, of its components, only this one may want word of its moves.
  bool HearsMovesOnlyThrough(const Component& component) const;

  // The rectangle. Anchors are fractions of the parent's rectangle; the size is the span between
  // them plus SizeDelta. Any of these setters gives the node a rectangle if it had none.
  bool HasRect() const { return _hasRect; }
  void MakeRect();
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return {_position.x, _position.y}; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  // The corners' distances from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);
  // The actual size, whatever the anchors.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, _size.y}); }
  void SetHeight(float height) { SetSize({_size.x, height}); }
  // Covers the parent's rectangle.
  void Stretch();
  Rect LocalRect() const;  // About the pivot.
  Rect WorldRect() const;

  // Lifetime. Destroy takes effect at the end of the frame: until then the node stays in the
  // tree. After DestroyNow its handles test false at once. Memory is freed after the frame.
  void Destroy(float delaySeconds = 0);
  void DestroyNow();
  void DestroyChildren();
  bool IsDoomed() const { return _doomed; }  // Destroy was called, or it is being destroyed.
  // Spares this node's tree when scenes are loaded and unloaded.
  void KeepAcrossScenes();
  // Part of a loaded template: it belongs to no scene and its components never wake.
  bool IsTemplate() const;

  // For walks that run no outside code; these do not survive a change of the tree.
  const std::vector<Node*>& RawChildren() const { return _children; }
  const std::vector<Component*>& RawComponents() const { return _components; }
  Node* RawParent() const { return _parent; }

 private:
  friend class Component;
  friend class SceneGraph;

  Node() = default;
  template <class T>
  static T* Cast(Component& component);
  Handle<Node> FindNode(std::string_view path) const;
  Handle<Node> FindNodeDeep(std::string_view name) const;
  template <class T>
  void Collect(Include include, std::vector<Handle<T>>& found) const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void RefreshSize(bool pivotChanged = false);
  void RefreshWorld() const;
  void Place(Vec3 position, Vec3 worldScale, Vec3 angles);
  void Moved();
  void MovedWithinFence();
  void LiftFence();
  void TellMoved();
  void ParentChanged();
  void Notify(void (Component::*call)());

  int _scene = 0;  // Meaningful on roots.
  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta{0, 0};
  Vec2 _size{0, 0};
};

// A deep copy named "<name>(Clone)". Components copy the members their Fields list; references
// into the copied tree are redirected to the copy. The copy keeps the original's local placement.
Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent = {}, Keep keep = Keep::Local);

// Copies the component's node and gives the copy's component.
template <class T>
  requires std::is_base_of_v<Component, T>
Handle<T> Instantiate(Handle<T> original, Handle<Node> parent = {}, Keep keep = Keep::Local) {
  return Instantiate(original->GetNode(), parent, keep)->template Get<T>();
}

// Every T on the active nodes of the loaded scenes. Slow: it walks everything.
template <class T>
std::vector<Handle<T>> FindAllInScene();
std::vector<Handle<Node>> SceneRoots();

namespace detail {

// The kinds of component that are known to be no T.
template <class T>
inline ComponentKinds kindsThatAreNo;

// An empty handle for one that is destroyed, as HandleCast gives.
template <class T>
Handle<T> HandleOf(T* cast, const Component& component) {
  return Handle<T>(component.IsDestroyed() ? nullptr : cast, component.liveness());
}

}  // namespace detail

// A cast that fails costs the most, and searches ask the same of the same classes again and
// again, so the failures are remembered. One in its destructor has lost its class for the while and
// teaches nothing.
template <class T>
T* Node::Cast(Component& component) {
  ComponentKinds& no = detail::kindsThatAreNo<T>;
  if (no.Holds(component._kind)) return nullptr;
  T* cast = dynamic_cast<T*>(&component);
  if (!cast && !component.IsDestroyed()) no.Add(component._kind);
  return cast;
}

template <class T>
Handle<T> Node::Find(std::string_view path) const {
  const Handle<Node> node = FindNode(path);
  return node ? node->template Get<T>() : Handle<T>();
}

template <class T>
Handle<T> Node::FindDeep(std::string_view wanted) const {
  const Handle<Node> node = FindNodeDeep(wanted);
  return node ? node->template Get<T>() : Handle<T>();
}

template <class T>
Handle<T> Node::Add() {
  return HandleCast<T>(Attach(&MakeComponent<T>));
}

template <class T>
Handle<T> Node::Get() const {
  if constexpr (std::is_same_v<T, Node>) {
    return Handle<Node>(const_cast<Node*>(this));
  } else {
    for (Component* component : _components) {
      if (T* found = Cast<T>(*component)) return detail::HandleOf(found, *component);
    }
    return {};
  }
}

template <class T>
Handle<T> Node::GetOrAdd() {
  const Handle<T> found = Get<T>();
  return found ? found : Add<T>();
}

template <class T>
std::vector<Handle<T>> Node::GetAll() const {
  if constexpr (std::is_same_v<T, Node>) {
    return {Get<Node>()};
  } else {
    std::vector<Handle<T>> found;
    for (Component* component : _components) {
      if (T* one = Cast<T>(*component)) found.push_back(detail::HandleOf(one, *component));
    }
    return found;
  }
}

template <class T>
Handle<T> Node::GetInChildren(Include include) const {
  if (Handle<T> own = Get<T>()) return own;
  for (const Node* child : _children) {
    if (include == Include::Active && !child->_activeSelf) continue;
    if (Handle<T> found = child->GetInChildren<T>(include)) return found;
  }
  return {};
}

template <class T>
void Node::Collect(Include include, std::vector<Handle<T>>& found) const {
  for (Handle<T>& own : GetAll<T>()) found.push_back(std::move(own));
  for (const Node* child : _children) {
    if (include == Include::Inactive || child->_activeSelf) child->Collect(include, found);
  }
}

template <class T>
std::vector<Handle<T>> Node::GetAllInChildren(Include include) const {
  std::vector<Handle<T>> found;
  Collect(include, found);
  return found;
}

template <class T>
Handle<T> Node::GetInParents() const {
  for (const Node* node = this; node; node = node->_parent) {
    if (Handle<T> found = node->Get<T>()) return found;
  }
  return {};
}

template <class T>
std::vector<Handle<T>> FindAllInScene() {
  std::vector<Handle<T>> found;
  for (const Handle<Node>& root : SceneRoots()) {
    if (!root->ActiveSelf()) continue;
    for (Handle<T>& one : root->GetAllInChildren<T>()) found.push_back(std::move(one));
  }
  return found;
}

template <class T>
Handle<T> Component::Find(std::string_view path) const {
  return RawNode()->Find<T>(path);
}

template <class T>
Handle<T> Component::Get() const {
  return RawNode()->Get<T>();
}

}  // namespace engine
