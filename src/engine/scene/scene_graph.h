#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Owns every node and component of the run and makes their life-cycle calls. For the engine's own
// use. What is destroyed stays in memory until FreeDestroyed, so a walk may hold plain pointers
// across calls that change the tree.
class SceneGraph {
 public:
  // The scenes that are not loaded ones; those count up from zero.
  static constexpr int kTemplates = -1;
  static constexpr int kKept = -2;

  enum Tick : uint8_t { kUpdate, kLateUpdate, kFixedUpdate, kStart, kTickCount };
  static constexpr uint8_t Bit(Tick tick) { return 1 << tick; }

  static SceneGraph& Get();
  ~SceneGraph();

  // A listed component needs a call no more, so the frame's lists are pruned when it ends.
  void Idled(Component& component, Tick tick);

  int currentScene = 0;

  Node* NewNode(std::string name, Node* parent, int scene);
  // Moves a node in the tree without touching its transform or telling anyone.
  void Link(Node& node, Node* parent, int scene);
  void Reorder(Node& node, int index);
  int IndexOf(const Node& node);
  std::vector<Handle<Node>> Roots() const;
  Handle<Node> Copy(Node& original, Node* parent, Keep keep, std::string name);
  // Copies the children of `original` as roots of a scene.
  void CopyAsScene(Node& original, int scene);

  // Brings activity and life cycle of a tree in line with its flags.
  void Refresh(Node& node);
  void Refresh(Component& component);

  void DestroyLater(Handle<Tracked> object, float delaySeconds);
  void Destroy(Node& node);
  void Destroy(Component& component);
  void DestroyScene(int scene);
  void DestroyAll();
  void DestroyDue();
  void FreeDestroyed();

  // Starts the components that wait for it, then makes the call on those that have it.
  void Run(Tick tick);
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

 private:
  struct Doomed {
    Handle<Tracked> object;
    double time;
  };
  struct Copied {
    Component* from;
    Component* to;
  };

  std::vector<Node*>& Siblings(const Node& node);
  void UpdateActivity(Node& node, std::vector<Component*>& affected);
  void Enlist(Component& component);
  void StartWaiting();
  // An entry of a frame's list: the node beside its component, so that a walk asks for both at
  // once, not one after the other, and the node's first other component when it was listed, whose
  // fields a step often writes. That one is only asked for, never read: it may be gone since.
  struct Listed {
    Component* component;
    Node* node;
    const Component* neighbour;
  };

  static void PrefetchAhead(const std::vector<Listed>& list, size_t i, size_t count);
  template <void (Component::*kCall)()>
  static void RunEach(const std::vector<Listed>& list, const char* what);
  void PruneLists();
  void Farewell(Component& component);
  void Bury(Node& node);
  void Bury(Component& component);
  Node* CopyAside(Node& original);
  Node* CopyTree(Node& original, Node* parent, std::vector<Copied>& components,
                 std::vector<std::pair<Node*, Node*>>& nodes);
  template <class Call>
  void Broadcast(const char* what, Call call);

  std::vector<Node*> _roots;
  std::vector<Node*> _templates;
  std::array<std::vector<Listed>, kTickCount> _lists;
  // Whether one on the lists has stopped or idled since they were pruned.
  bool _listsHaveIdle = false;
  std::vector<Doomed> _doomed;
  std::vector<std::unique_ptr<Component>> _deadComponents;
  std::vector<std::unique_ptr<Node>> _deadNodes;
};

}  // namespace engine
