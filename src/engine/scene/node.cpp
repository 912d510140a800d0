/*
 * Implements the tree side of a node: creation, search by path or name, change of parent,
 * attaching components and destruction. Links, scenes and the order of siblings are changed
 * through the scene graph, while the node checks the request and then tells the components
 * concerned. Those calls run outside code that may change the tree, so they come after the node's
 * own state is settled, and the loops around them go by index.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

// A parent that is absent is no parent; one that was destroyed is a mistake.
Node* AsParent(const Handle<Node>& parent) { return parent.liveness() ? &*parent : nullptr; }

// Depth first, the node before its children. The rest of the path may lead through or to a node
// that is switched off, so the result is checked again; if it fails, the search goes on below.
Handle<Node> FindActive(const Node& node, std::string_view first, std::string_view rest) {
  if (!node.ActiveInTree()) return {};
  if (node.name == first) {
    const Handle<Node> found = node.Find(rest);
    if (found && found->ActiveInTree()) return found;
  }
  for (const Node* child : node.RawChildren()) {
    if (Handle<Node> found = FindActive(*child, first, rest)) return found;
  }
  return {};
}

}  // namespace

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
  SceneGraph& graph = SceneGraph::Get();
  const Handle<Node> node = graph.NewNode(std::move(name), AsParent(parent), graph.currentScene);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return node;
}

Handle<Node> Node::CreateRect(std::string name, Handle<Node> parent) {
  const Handle<Node> node = Create(std::move(name), std::move(parent));
  node->MakeRect();
  node->SetAnchoredPosition({0, 0});
  return node;
}

Handle<Node> Node::FindInScene(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  // "/Menu/Panel/Title" looks for an active "Menu" at any depth, then "Panel/Title" under it. An
  // empty rest stands for the node itself.
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (const Handle<Node>& root : SceneRoots()) {
    if (Handle<Node> found = FindActive(*root, path.substr(0, slash), rest)) return found;
  }
  return {};
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  SceneGraph::Get().Refresh(*this);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

Handle<Node> Node::Parent() const { return _parent; }

Handle<Node> Node::Root() const { return _parent ? _parent->Root() : Get<Node>(); }

void Node::SetParent(Handle<Node> parent, Keep keep) {
  Node* const next = AsParent(parent);
  Node* const previous = _parent;
  if (next == previous || _dying) return;
  // All checks come before the first change, so a throw leaves the tree as it was.
  if (next && next->IsWithin(this)) throw std::logic_error("cannot put " + Path() + " in itself");
  // No parent counts as the scene, so a child inside a template cannot be made a root.
  if (IsTemplate() != (next && next->IsTemplate())) {
    throw std::logic_error("cannot move " + Path() + " between a template and the scene");
  }

  // Read before the link changes, as afterwards they would be worked out from the new parent.
  const Vec3 position = Position();
  const Vec3 scale = WorldScale();
  const Vec3 angles = Angles();
  SceneGraph& graph = SceneGraph::Get();
  // Root() is asked before the link too, so this is the scene of the old tree.
  graph.Link(*this, next, Root()->_scene);
  Moved();
  if (keep == Keep::World) Place(position, scale, angles);
  RefreshSize();
  graph.Refresh(*this);
  ParentChanged();
  if (previous) previous->Notify(&Component::OnChildrenChanged);
  if (next) next->Notify(&Component::OnChildrenChanged);
}

void Node::ParentChanged() {
  if (!_activeInTree) return;
  Notify(&Component::OnParentChanged);
  // By index, as a callback may add children and so move the list's storage. An inactive child
  // ends the walk for its whole branch.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->ParentChanged();
}

void Node::Notify(void (Component::*call)()) {
  // The size is read anew each time, so a component added by a call is reached as well if it is
  // running.
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_running) (_components[i]->*call)();
  }
}

Handle<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(Path() + " has no child " + std::to_string(index));
  }
  return _children[index];
}

std::vector<Handle<Node>> Node::Children() const { return {_children.begin(), _children.end()}; }

int Node::SiblingIndex() const { return SceneGraph::Get().IndexOf(*this); }

void Node::SetSiblingIndex(int index) { SceneGraph::Get().Reorder(*this, index); }

bool Node::IsWithin(Handle<Node> ancestor) const {
  for (const Node* node = this; node; node = node->_parent) {
    if (node == ancestor.get()) return true;
  }
  return false;
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

Handle<Node> Node::FindNode(std::string_view path) const {
  if (path.empty() || path == ".") return Get<Node>();
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (first == "..") return _parent ? _parent->FindNode(rest) : Handle<Node>();
  // Siblings may share a name: for "A/B", a first A without a B does not end the search, and the
  // next A is tried.
  for (const Node* child : _children) {
    if (child->name != first) continue;
    if (Handle<Node> found = child->FindNode(rest)) return found;
  }
  return {};
}

// Direct children go first, then each child's whole branch in turn. With A/X/T and B/T below this
// node, the T under X is found, although the other is nearer. The node itself is not considered.
Handle<Node> Node::FindNodeDeep(std::string_view wanted) const {
  for (Node* child : _children) {
    if (child->name == wanted) return child;
  }
  for (const Node* child : _children) {
    if (Handle<Node> found = child->FindNodeDeep(wanted)) return found;
  }
  return {};
}

Handle<Component> Node::Attach(ComponentMaker make) {
  if (IsDestroyed()) ThrowNullReference(typeid(Node*));
  // Asked before the component is made, since it can throw and nothing would yet own the new
  // object.
  const uint16_t kind = ComponentKind(make);
  Component* component = make();
  component->_nodeHandle = this;
  component->_kind = kind;
  _components.push_back(component);
  // The newcomer may want word of moves that the fence would keep from it.
  LiftFence();
  // Taken before the calls below, which may destroy the component; the caller then gets a handle
  // that tells so.
  const Handle<Component> added = component;
  component->OnAttach();
  SceneGraph::Get().Refresh(*component);
  return added;
}

void Node::Destroy(float delaySeconds) {
  // With a delay the node is not doomed yet, so IsDoomed stays false for now.
  if (delaySeconds <= 0) _doomed = true;
  SceneGraph::Get().DestroyLater(this, delaySeconds);
}

void Node::DestroyNow() { SceneGraph::Get().Destroy(*this); }

void Node::DestroyChildren() {
  // Safe to walk directly, as the children stay in the list until the end of the frame.
  for (Node* child : _children) child->Destroy();
}

void Node::KeepAcrossScenes() {
  // The scene number counts on the root, so calling this on a child keeps the whole tree. A
  // template is left alone because that number is what marks it as one.
  if (!IsTemplate()) Root()->_scene = SceneGraph::kKept;
}

bool Node::IsTemplate() const {
  return _parent ? _parent->IsTemplate() : _scene == SceneGraph::kTemplates;
}

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent, Keep keep) {
  return SceneGraph::Get().Copy(*original, AsParent(parent), keep, original->name + "(Clone)");
}

std::vector<Handle<Node>> SceneRoots() { return SceneGraph::Get().Roots(); }

}  // namespace engine
