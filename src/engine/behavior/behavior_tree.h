#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/setting.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class TaskStatus { Inactive, Failure, Success, Running };

class BehaviorTree;

// A value that the tasks of one tree share by name.
using SharedValue = std::variant<bool, int, float, std::string, Vec3>;

// One task of a tree. The tree makes it when it loads its asset and keeps it while it lives: it
// enters it (OnStart), steps it every frame until it is no longer running (OnUpdate) and lets it
// go (OnEnd), also when the tree stops it early. Its settings are its `Fields`.
class BehaviorTask : public RefCounted {
 public:
  // Once, when the tree has been built.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  virtual void OnEnd() {}
  // The tree restarts with its values reset; its Fields are back to the asset's already.
  virtual void OnReset() {}
  // The tree was paused or resumed while this task ran.
  virtual void OnPause(bool /*paused*/) {}

  // The object that carries the tree.
  Handle<Node> GetNode() const;
  Handle<BehaviorTree> Owner() const { return _tree; }
  const std::string& Name() const { return _name; }
  bool IsRunning() const { return _running; }
  TaskStatus LastStatus() const { return _status; }

 private:
  friend class BehaviorTree;
  Handle<BehaviorTree> _tree;
  const Setting* _setting = nullptr;  // Of the tree's source, which outlives it.
  const struct BehaviorTaskType* _type = nullptr;
  std::string _name;
  int64_t _enteredTick = -1;
  TaskStatus _status = TaskStatus::Inactive;
  bool _running = false;
};

// A task that runs children: the tree asks it which child runs next, for as long as it may go on,
// and tells it how each child ended. It reports Result once it may go on no more.
class BehaviorParent : public BehaviorTask {
 public:
  virtual int CurrentChildIndex() { return 0; }
  virtual bool CanExecute() { return false; }
  virtual void OnChildExecuted(int /*index*/, TaskStatus /*status*/) {}
  virtual TaskStatus Result() const { return LastChildStatus(); }

  int ChildCount() const { return static_cast<int>(_children.size()); }
  const Ref<BehaviorTask>& Child(int index) const { return _children.at(index); }
  TaskStatus LastChildStatus() const { return _lastChildStatus; }

 protected:
  void OnStart() override { _lastChildStatus = TaskStatus::Inactive; }

 private:
  friend class BehaviorTree;
  std::vector<Ref<BehaviorTask>> _children;
  TaskStatus _lastChildStatus = TaskStatus::Inactive;
  int _activeChild = -1;
  // A child chosen but not entered, as it had run already in this step.
  int _pendingChild = -1;
};

// The tasks and shared variables of a tree, as an asset "Behavior/<name>":
//
//   <Behavior>
//     <Variable name="WaitTime" type="float" value="2"/>
//     <Repeater repeatForever="true">
//       <Sequence><Wander/><Wait waitTime="1"/></Sequence>
//     </Repeater>
//   </Behavior>
//
// Attributes of a task set its Fields, child elements are its children.
class BehaviorSource : public Asset {
 public:
  static Ref<BehaviorSource> Read(const std::string& path);
  static Ref<BehaviorSource> Parse(std::string_view xml, const std::string& origin);

  Setting root;
  std::map<std::string, SharedValue, std::less<>> variables;
};

// Runs a tree on its node. It steps while it is enabled: disabling it pauses the running tasks,
// enabling it again resumes them.
class BehaviorTree : public Component {
 public:
  void Fields(auto& visit) {
    visit("behaviorName", behaviorName);
    visit("restartWhenComplete", restartWhenComplete);
    visit("resetValuesOnRestart", resetValuesOnRestart);
  }

  std::string behaviorName;
  // Enter the tree again, in the next step, once it has ended.
  bool restartWhenComplete = false;
  // Reset every task and variable before entering it again.
  bool resetValuesOnRestart = false;

  // Builds the tasks of the asset in place of the ones before; throws ContentError for a task
  // that no one registered or a setting that it lacks.
  void SetSource(const Ref<BehaviorSource>& source);
  const Ref<BehaviorSource>& Source() const { return _source; }
  // Starts the tree anew, or resumes a paused one.
  void EnableBehavior();
  // Pauses the tree, or with `pause` false, ends its running tasks so that it starts anew.
  void DisableBehavior(bool pause);
  // Running while it runs, else how it last ended; Inactive before its first step.
  TaskStatus ExecutionStatus() const { return _status; }

  // One step; the frame's update does this while the tree is enabled.
  void Tick();

  void SetVariable(std::string_view name, SharedValue value);
  const SharedValue* FindVariable(std::string_view name) const;
  // The variable read as a T (numbers convert), or `fallback` when it is absent or another kind.
  template <class T>
  T GetVariable(std::string_view name, T fallback = {}) const;

  const Ref<BehaviorTask>& Root() const { return _root; }
  // The first task of that kind, depth first.
  template <class T>
  Ref<T> FindTask() const;

 private:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<BehaviorTask> Build(const Setting& setting);
  void Apply(BehaviorTask& task, const Setting& setting);
  TaskStatus Run(BehaviorTask& task);
  TaskStatus RunChildren(BehaviorParent& parent);
  void Stop(BehaviorTask& task);
  void Pause(BehaviorTask& task, bool paused);
  void Reset();
  void ForEachTask(const std::function<void(BehaviorTask&)>& visit) const;

  Ref<BehaviorSource> _source;
  Ref<BehaviorTask> _root;
  std::map<std::string, SharedValue, std::less<>> _variables;
  TaskStatus _status = TaskStatus::Inactive;
  int64_t _tick = 0;
  bool _paused = false;
};

// How a tree makes a kind of task and sets it.
struct BehaviorTaskType {
  std::function<Ref<BehaviorTask>()> make;
  // One setting; false when the task has no such field.
  std::function<bool(BehaviorTask&, const Setting&, Handle<Node>)> set;
  // Every field back to that of a new task.
  std::function<void(BehaviorTask&)> clear;
};

void RegisterBehaviorTask(std::string name, BehaviorTaskType type);

// Makes a task class known to tree assets under a name.
template <class T>
void RegisterBehaviorTask(std::string name) {
  BehaviorTaskType type{.make = [] { return Ref<BehaviorTask>(MakeRef<T>()); }};
  if constexpr (HasFields<T>) {
    type.set = [](BehaviorTask& task, const Setting& setting, Handle<Node> self) {
      detail::FieldReader reader{setting, self};
      static_cast<T&>(task).Fields(reader);
      return reader.found;
    };
    type.clear = [](BehaviorTask& task) {
      T fresh;
      detail::FieldAddresses sources;
      fresh.Fields(sources);
      size_t next = 0;
      auto copy = [&](std::string_view, auto& member) {
        using Member = std::remove_reference_t<decltype(member)>;
        member = *static_cast<const Member*>(sources.addresses.at(next++));
      };
      static_cast<T&>(task).Fields(copy);
    };
  }
  RegisterBehaviorTask(std::move(name), std::move(type));
}

// The runtime's own tasks: Sequence, Selector, Parallel... see behavior_tasks.h.
void InstallBehaviorTrees();

template <class T>
T BehaviorTree::GetVariable(std::string_view name, T fallback) const {
  const SharedValue* value = FindVariable(name);
  if (!value) return fallback;
  if (const T* exact = std::get_if<T>(value)) return *exact;
  if constexpr (std::is_arithmetic_v<T>) {
    if (const int* whole = std::get_if<int>(value)) return static_cast<T>(*whole);
    if (const float* real = std::get_if<float>(value)) return static_cast<T>(*real);
  }
  return fallback;
}

template <class T>
Ref<T> BehaviorTree::FindTask() const {
  Ref<T> found;
  ForEachTask([&found](BehaviorTask& task) {
    if (!found) found = Ref<T>(dynamic_cast<T*>(&task));
  });
  return found;
}

}  // namespace engine
