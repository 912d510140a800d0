#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/task.h"

namespace engine {

class Node;

// Behaviour or data attached to a node with Node::Add. Include node.h to use one.
//
// A component is default-constructed and meets its node in Awake. Members that templates set and
// Instantiate copies go in `void Fields(auto& visit)`; see component_registry.h. An exception from
// a life-cycle call is logged and the frame goes on.
class Component : public Tracked {
 public:
  // Kept with the component, so that the many calls a frame make count no references.
  const Handle<Node>& GetNode() const { return _nodeHandle; }
  // Short for GetNode()->Find and GetNode()->Get.
  template <class T = Node>
  Handle<T> Find(std::string_view path) const;
  template <class T>
  Handle<T> Get() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an active node: between OnEnable and OnDisable.
  bool IsRunning() const { return _running; }

  // Keeps the task until it ends; it is cancelled when the node goes inactive or this is destroyed.
  Task<> StartRoutine(Task<> routine);
  void StopRoutines();

  // Remove this component, not its node: at the end of the frame, or at once.
  void Destroy(float delaySeconds = 0);
  void DestroyNow();

 protected:
  // Once, when the node is first active in the scene, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that woke. Its node's whole tree is still there.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Right after joining a node, before its fields are set; also in templates and when inactive.
  virtual void OnAttach() {}
  // The following reach running components only.
  virtual void OnRectChanged() {}      // The size or the pivot.
  virtual void OnParentChanged() {}    // Of this node or of an ancestor.
  virtual void OnChildrenChanged() {}  // One came, left, changed place or was switched on or off.
  // The world transform went stale; not repeated until it has been read. Only set a flag here.
  // The default tells the node that this one needs no more word of moves; an override does not
  // call it.
  virtual void OnMoved();

 private:
  friend class Node;
  friend class SceneGraph;

  // Override these freely. They are private as the defaults must not be called: they take the
  // component off the frame's lists, so that those without per-frame work cost nothing.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();

  // Its node, also while the scene frees it.
  Node* RawNode() const { return _nodeHandle.unchecked(); }

  // What a frame's calls read lies in the first cache line, with the table of virtual calls. The
  // rest is kept small, so that a small subclass, such as a walking figure, takes two lines.
  Handle<Node> _nodeHandle;
  uint8_t _idleIn = 0;    // A bit for each call it needs no more: not overridden, or Start.
  uint8_t _listedIn = 0;  // A bit for each per-frame list that holds it.
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _dying = false;
  bool _hearsMoves = true;  // False once the default OnMoved has run.
  uint16_t _kind = 0;       // The maker that made it; see ComponentKind.
  Routines _routines;
};

static_assert(sizeof(Component) <= 72, "a small component takes two cache lines");

using ComponentMaker = Component* (*)();

// A maker makes one class.
template <class T>
Component* MakeComponent() {
  return new T();
}

// A small number for each maker, and so for each class, given in the order of their first use.
uint16_t ComponentKind(ComponentMaker make);
ComponentMaker ComponentKindMaker(uint16_t kind);

// Kinds of component, one bit each.
class ComponentKinds {
 public:
  bool Holds(uint16_t kind) const {
    const size_t word = kind / 64;
    return word < _words.size() && (_words[word] >> kind % 64 & 1);
  }
  void Add(uint16_t kind);

 private:
  std::vector<uint64_t> _words;
};

}  // namespace engine
