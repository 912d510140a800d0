#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/base/run_local.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

RunLocal<SceneGraph> graph;
// The graph being torn down: destructors that it runs must still reach it, not a new one.
thread_local SceneGraph* closing = nullptr;

template <class Call>
void CallGuarded(Component& component, const char* what, Call call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogException(error, ShortTypeName(typeid(component)) + "::" + what);
  }
}

// Unlike std::erase it stops at the match, which matters when thousands of siblings go in order.
void Unlist(std::vector<Node*>& siblings, const Node& node) {
  const auto found = std::ranges::find(siblings, &node);
  if (found != siblings.end()) siblings.erase(found);
}

void CollectComponents(const Node& node, std::vector<Component*>& all) {
  all.insert(all.end(), node.RawComponents().begin(), node.RawComponents().end());
  for (const Node* child : node.RawChildren()) CollectComponents(*child, all);
}

// The first other component of its node: a figure's picture, which its step writes.
const Component* NeighbourOf(const Node& node, const Component& component) {
  for (const Component* other : node.RawComponents()) {
    if (other != &component) return other;
  }
  return nullptr;
}

}  // namespace

SceneGraph& SceneGraph::Get() { return closing ? *closing : *graph; }

SceneGraph::~SceneGraph() {
  // A Runtime has destroyed the scene by now. Anything left goes without its life-cycle calls,
  // since what those use may be gone.
  SceneGraph* outer = std::exchange(closing, this);
  do {
    for (Node* root : std::exchange(_roots, {})) Bury(*root);
    for (Node* root : std::exchange(_templates, {})) Bury(*root);
    FreeDestroyed();
  } while (!_roots.empty() || !_templates.empty());
  closing = outer;
}

Node* SceneGraph::NewNode(std::string name, Node* parent, int scene) {
  auto* node = new Node();
  node->name = std::move(name);
  node->_parent = parent;
  node->_scene = scene;
  node->_activeInTree = parent ? parent->_activeInTree : scene != kTemplates;
  if (parent) node->layer = parent->layer;
  Siblings(*node).push_back(node);
  return node;
}

std::vector<Node*>& SceneGraph::Siblings(const Node& node) {
  if (node._parent) return node._parent->_children;
  return node._scene == kTemplates ? _templates : _roots;
}

void SceneGraph::Link(Node& node, Node* parent, int scene) {
  Unlist(Siblings(node), node);
  node._parent = parent;
  node._scene = scene;
  Siblings(node).push_back(&node);
}

int SceneGraph::IndexOf(const Node& node) {
  const std::vector<Node*>& siblings = Siblings(node);
  return static_cast<int>(std::ranges::find(siblings, &node) - siblings.begin());
}

void SceneGraph::Reorder(Node& node, int index) {
  std::vector<Node*>& siblings = Siblings(node);
  const int last = static_cast<int>(siblings.size()) - 1;
  if (index < 0 || index > last) index = last;
  if (node.IsDestroyed() || siblings[index] == &node) return;
  Unlist(siblings, node);
  siblings.insert(siblings.begin() + index, &node);
  if (node._parent) node._parent->Notify(&Component::OnChildrenChanged);
}

std::vector<Handle<Node>> SceneGraph::Roots() const { return {_roots.begin(), _roots.end()}; }

Node* SceneGraph::CopyTree(Node& original, Node* parent, std::vector<Copied>& components,
                           std::vector<std::pair<Node*, Node*>>& nodes) {
  Node* copy = NewNode(original.name, parent, kTemplates);
  nodes.emplace_back(&original, copy);
  copy->layer = original.layer;
  copy->_activeSelf = original._activeSelf;
  copy->_hasRect = original._hasRect;
  copy->_position = original._position;
  copy->_scale = original._scale;
  copy->_angles = original._angles;
  copy->_anchorMin = original._anchorMin;
  copy->_anchorMax = original._anchorMax;
  copy->_pivot = original._pivot;
  copy->_sizeDelta = original._sizeDelta;
  copy->_size = original._size;
  for (size_t i = 0; i < original._components.size(); ++i) {
    Component* from = original._components[i];
    // An earlier component's OnAttach may have added this one already.
    const bool present = i < copy->_components.size() && copy->_components[i]->_kind == from->_kind;
    Component* to =
        present ? copy->_components[i] : copy->Attach(ComponentKindMaker(from->_kind)).get();
    to->_enabled = from->_enabled;
    components.push_back({from, to});
  }
  for (Node* child : original._children) CopyTree(*child, copy, components, nodes);
  return copy;
}

// The copy is put together outside the scene, so that nothing wakes half made.
Node* SceneGraph::CopyAside(Node& original) {
  std::vector<Copied> components;
  std::vector<std::pair<Node*, Node*>> nodes;
  Node* copy = CopyTree(original, nullptr, components, nodes);

  CopyMap copies;
  for (const auto& [from, to] : nodes) copies.emplace(from->liveness().get(), to);
  for (const auto& [from, to] : components) copies.emplace(from->liveness().get(), to);
  for (const auto& [from, to] : components) {
    const ComponentType* type = FindComponentType(*from);
    if (type && type->copy) type->copy(*from, *to, copies);
  }
  return copy;
}

void SceneGraph::CopyAsScene(Node& original, int scene) {
  Node* holder = CopyAside(original);
  std::vector<Component*> affected;
  for (Node* root : std::vector(holder->_children)) {
    Link(*root, nullptr, scene);
    UpdateActivity(*root, affected);
  }
  Destroy(*holder);
  for (Component* component : affected) Refresh(*component);
}

Handle<Node> SceneGraph::Copy(Node& original, Node* parent, Keep keep, std::string name) {
  Node* copy = CopyAside(original);
  copy->name = std::move(name);
  Link(*copy, parent, currentScene);
  copy->Moved();
  copy->RefreshSize();
  if (keep == Keep::World)
    copy->Place(original.Position(), original.WorldScale(), original.Angles());
  const Handle<Node> result = copy;
  Refresh(*copy);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return result;
}

void SceneGraph::UpdateActivity(Node& node, std::vector<Component*>& affected) {
  const bool inScene = node._parent ? node._parent->_activeInTree : node._scene != kTemplates;
  const bool active = inScene && node._activeSelf && !node._dying;
  if (active == node._activeInTree) return;
  node._activeInTree = active;
  affected.insert(affected.end(), node._components.begin(), node._components.end());
  for (Node* child : node._children) UpdateActivity(*child, affected);
}

void SceneGraph::Refresh(Node& node) {
  std::vector<Component*> affected;
  UpdateActivity(node, affected);
  for (Component* component : affected) Refresh(*component);
}

// Looks at the state afresh after each call, which may have changed anything.
void SceneGraph::Refresh(Component& component) {
  const Node& node = *component.RawNode();
  if (!component._awake && node._activeInTree && !component._dying) {
    component._awake = true;
    CallGuarded(component, "Awake", [&] { component.Awake(); });
  }
  const bool run = node._activeInTree && component._enabled && !component._dying;
  if (run != component._running) {
    component._running = run;
    if (run) {
      Enlist(component);
      CallGuarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
      _listsHaveIdle = true;
      CallGuarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
  }
  if (!node._activeInTree) component.StopRoutines();
}

void SceneGraph::Enlist(Component& component) {
  for (const Tick tick : {kUpdate, kLateUpdate, kFixedUpdate, kStart}) {
    if ((component._idleIn | component._listedIn) & Bit(tick)) continue;
    component._listedIn |= Bit(tick);
    _lists[tick].push_back(
        {&component, component.RawNode(), NeighbourOf(*component.RawNode(), component)});
  }
}

void SceneGraph::StartWaiting() {
  std::vector<Listed>& waiting = _lists[kStart];
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component& component = *waiting[i].component;
    component._listedIn &= ~Bit(kStart);
    if (!component._running || component._idleIn & Bit(kStart)) continue;
    component._idleIn |= Bit(kStart);
    CallGuarded(component, "Start", [&] { component.Start(); });
  }
  waiting.clear();
}

void SceneGraph::Run(Tick tick) {
  StartWaiting();
  if (tick == kUpdate) RunEach<&Component::Update>(_lists[kUpdate], "Update");
  if (tick == kLateUpdate) RunEach<&Component::LateUpdate>(_lists[kLateUpdate], "LateUpdate");
  if (tick == kFixedUpdate) RunEach<&Component::FixedUpdate>(_lists[kFixedUpdate], "FixedUpdate");
}

// One loop for each call, so that a step of thousands of figures asks which call it makes once.
template <void (Component::*kCall)()>
void SceneGraph::RunEach(const std::vector<Listed>& list, const char* what) {
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    PrefetchAhead(list, i, count);
    Component& component = *list[i].component;
    const bool started = component._idleIn & Bit(kStart);
    if (component._running && started) CallGuarded(component, what, [&] { (component.*kCall)(); });
  }
}

// The component and its node's first line come straight from the list, with the line past the
// base of its neighbour, where a figure's step sets its picture's draw order; a stage later the
// node's liveness record, which the component's handle to it reads, and beside which those of its
// components lie. A step within the node's fence, or one that moves a node whose transform has not
// been read since its last move, reads nothing else of it and tells no one, so the components that
// hear moves are not asked for.
void SceneGraph::PrefetchAhead(const std::vector<Listed>& list, size_t i, size_t count) {
  constexpr size_t kStage = 4;
  const Listed* ahead = list.data() + i;
  if (i + 2 * kStage < count) {
    Prefetch(ahead[2 * kStage].component);
    Prefetch(ahead[2 * kStage].node);
    if (const Component* neighbour = ahead[2 * kStage].neighbour) {
      Prefetch(reinterpret_cast<const char*>(neighbour) + kCacheLine);
    }
  }
  if (i + kStage < count) Prefetch(ahead[kStage].component->_nodeHandle.liveness().get());
}

void SceneGraph::Idled(Component& component, Tick tick) {
  component._idleIn |= Bit(tick);
  _listsHaveIdle = true;
}

void SceneGraph::PruneLists() {
  if (!std::exchange(_listsHaveIdle, false)) return;
  for (const Tick tick : {kUpdate, kLateUpdate, kFixedUpdate, kStart}) {
    std::erase_if(_lists[tick], [tick](const Listed& listed) {
      Component* component = listed.component;
      if (component->_running && !(component->_idleIn & Bit(tick))) return false;
      component->_listedIn &= ~Bit(tick);
      return true;
    });
  }
}

template <class Call>
void SceneGraph::Broadcast(const char* what, Call call) {
  std::vector<Component*> all;
  for (const Node* root : _roots) CollectComponents(*root, all);
  for (Component* component : all) {
    if (component->_running) CallGuarded(*component, what, [&] { call(*component); });
  }
}

void SceneGraph::SendPause(bool paused) {
  Broadcast("OnApplicationPause", [=](Component& each) { each.OnApplicationPause(paused); });
}

void SceneGraph::SendFocus(bool focused) {
  Broadcast("OnApplicationFocus", [=](Component& each) { each.OnApplicationFocus(focused); });
}

void SceneGraph::SendQuit() {
  Broadcast("OnApplicationQuit", [](Component& each) { each.OnApplicationQuit(); });
}

void SceneGraph::DestroyLater(Handle<Tracked> object, float delaySeconds) {
  _doomed.push_back({std::move(object), Clock::Time() + delaySeconds});
}

void SceneGraph::DestroyDue() {
  const auto isDue = [](const Doomed& doomed) { return !(doomed.time > Clock::Time()); };
  // Destroying one may doom more.
  for (size_t i = 0; i < _doomed.size(); ++i) {
    if (!isDue(_doomed[i])) continue;
    Tracked* object = _doomed[i].object.get();
    if (auto* node = dynamic_cast<Node*>(object)) Destroy(*node);
    if (auto* component = dynamic_cast<Component*>(object)) Destroy(*component);
  }
  std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void SceneGraph::Farewell(Component& component) {
  component._dying = true;
  Refresh(component);
  if (component._awake) CallGuarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void SceneGraph::Destroy(Component& component) {
  if (component._dying) return;
  Farewell(component);
  if (component.IsDestroyed()) return;
  std::erase(component.RawNode()->_components, &component);
  // The components after it moved up: each may want word of moves again.
  component.RawNode()->_hearers = ~0u;
  component.RawNode()->LiftFence();
  Bury(component);
  component.StopRoutines();
}

void SceneGraph::Destroy(Node& node) {
  if (node._dying) return;
  node._dying = node._doomed = true;
  Refresh(node);
  // The calls may rescue nodes from the tree, add others to it, or destroy an ancestor.
  for (bool called = true; called && !node.IsDestroyed();) {
    called = false;
    std::vector<Component*> all;
    CollectComponents(node, all);
    for (Component* component : all) {
      if (component->_dying || !component->RawNode()->IsWithin(&node)) continue;
      called = true;
      Farewell(*component);
    }
  }
  if (node.IsDestroyed()) return;
  Unlist(Siblings(node), node);
  Node* parent = std::exchange(node._parent, nullptr);
  Bury(node);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneGraph::Bury(Node& node) {
  node._dying = node._doomed = true;
  node._activeInTree = false;
  node.MarkDestroyed();
  for (Component* component : node._components) Bury(*component);
  for (Node* child : node._children) Bury(*child);
  _deadNodes.emplace_back(&node);
}

void SceneGraph::Bury(Component& component) {
  component._dying = true;
  component._running = false;
  _listsHaveIdle = true;
  component.MarkDestroyed();
  _deadComponents.emplace_back(&component);
}

void SceneGraph::DestroyScene(int scene) {
  for (const Handle<Node>& root : Roots()) {
    if (root && !root->_parent && root->_scene == scene) Destroy(*root);
  }
}

void SceneGraph::DestroyAll() {
  // Twice, for what the first round's OnDestroy calls brought to life.
  for (int round = 0; round < 2; ++round) {
    for (const Handle<Node>& root : Roots()) {
      if (root) Destroy(*root);
    }
  }
  FreeDestroyed();
}

void SceneGraph::FreeDestroyed() {
  // A destructor may let go of something that destroys further nodes.
  do {
    PruneLists();
    const auto nodes = std::exchange(_deadNodes, {});
    const auto components = std::exchange(_deadComponents, {});
  } while (!_deadNodes.empty() || !_deadComponents.empty());
}

}  // namespace engine
