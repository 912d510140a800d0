/*
 * Builds a tree of tasks from XML and steps it once per Update. Parse turns the text into a source
 * with the root's settings and the variables' first values; SetSource builds tasks from it through
 * the registry, which must know their names by then. Each Tick goes down from the root through Run
 * and RunChildren, which call each other, and takes up running tasks where they were. Tasks may
 * stop the tree or replace its source from within a step, so the steps check for that after
 * calling them.
 */
#include "engine/behavior/behavior_tree.h"

#include <exception>

#include "engine/assets/component_registry.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/behavior/behavior_tasks.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Tasks keep pointers to their entries, which a map leaves in place as others are added.
std::map<std::string, BehaviorTaskType, std::less<>>& TaskTypes() {
  static std::map<std::string, BehaviorTaskType, std::less<>> types;
  return types;
}

// A variable that names no type is read as a float.
SharedValue ReadVariable(const Setting& setting) {
  const std::string type = setting.Get<std::string>("type", "float");
  if (type == "bool") return setting.Get<bool>("value");
  if (type == "int") return setting.Get<int>("value");
  if (type == "float") return setting.Get<float>("value");
  if (type == "string") return setting.Get<std::string>("value");
  if (type == "vector3") return setting.Get<Vec3>("value");
  setting.Fail("a variable is a bool, int, float, string or vector3");
}

}  // namespace

void RegisterBehaviorTask(std::string name, BehaviorTaskType type) {
  TaskTypes().insert_or_assign(std::move(name), std::move(type));
}

Handle<Node> BehaviorTask::GetNode() const { return _tree ? _tree->GetNode() : Handle<Node>(); }

Ref<BehaviorSource> BehaviorSource::Read(const std::string& path) {
  const Ref<TextAsset> text = LoadAsset<TextAsset>(path);
  return text ? Parse(text->text, path) : nullptr;
}

// Variables may stand before or after the root task, and the later of two with the same name wins.
// Children that are not elements are attributes and are passed over.
Ref<BehaviorSource> BehaviorSource::Parse(std::string_view xml, const std::string& origin) {
  const Setting document = Setting::Parse(xml, origin);
  auto source = MakeRef<BehaviorSource>();
  bool hasRoot = false;
  for (const Setting& child : document.children) {
    if (!child.isElement) continue;
    if (child.name == "Variable") {
      source->variables.insert_or_assign(child.Get<std::string>("name"), ReadVariable(child));
    } else if (hasRoot) {
      child.Fail("a tree has one root task");
    } else {
      source->root = child;
      hasRoot = true;
    }
  }
  if (!hasRoot) document.Fail("a tree needs a root task");
  return source;
}

void BehaviorTree::SetSource(const Ref<BehaviorSource>& source) {
  // The old tasks get their OnEnd while the tree still holds them and their variables.
  if (_root) Stop(*_root);
  _root = nullptr;
  _source = source;
  _status = TaskStatus::Inactive;
  // A copy, so that the source keeps the first values for Reset.
  _variables = source ? source->variables : decltype(_variables)();
  if (!source) return;
  _root = Build(source->root);
  // Tasks awake after the whole tree is built, parents before their children.
  ForEachTask([](BehaviorTask& task) { task.OnAwake(); });
}

Ref<BehaviorTask> BehaviorTree::Build(const Setting& setting) {
  const auto type = TaskTypes().find(setting.name);
  if (type == TaskTypes().end()) setting.Fail(Format("there is no task '{0}'", setting.name));
  Ref<BehaviorTask> task = type->second.make();
  task->_tree = Handle<BehaviorTree>(this);
  // Points into the source, which _source keeps alive as long as the tree uses these tasks.
  task->_setting = &setting;
  task->_type = &type->second;
  task->_name = setting.Get<std::string>("name", setting.name);
  Apply(*task, setting);
  auto* parent = dynamic_cast<BehaviorParent*>(task.get());
  for (const Setting& child : setting.children) {
    if (!child.isElement) continue;
    if (!parent) child.Fail(Format("'{0}' takes no children", setting.name));
    parent->_children.push_back(Build(child));
  }
  return task;
}

void BehaviorTree::Apply(BehaviorTask& task, const Setting& setting) {
  for (const Setting& attribute : setting.children) {
    // Build has already read the name, which is no setting of the task's type.
    if (attribute.isElement || attribute.name == "name") continue;
    if (!task._type->set || !task._type->set(task, attribute, GetNode()))
      attribute.Fail(Format("'{0}' has no setting '{1}'", setting.name, attribute.name));
  }
}

void BehaviorTree::EnableBehavior() {
  // A tree that has ended becomes Inactive, so that Tick starts it even without
  // restartWhenComplete. One that was paused while running goes on instead.
  if (_status != TaskStatus::Running) _status = TaskStatus::Inactive;
  SetEnabled(true);
}

void BehaviorTree::DisableBehavior(bool pause) {
  if (!pause && _root) {
    Stop(*_root);
    // Set before the component is disabled, so that OnDisable finds nothing running to pause.
    _status = TaskStatus::Inactive;
  }
  SetEnabled(false);
}

void BehaviorTree::Update() { Tick(); }

void BehaviorTree::OnEnable() {
  if (_paused && _root) Pause(*_root, false);
  _paused = false;
}

void BehaviorTree::OnDisable() {
  if (_status == TaskStatus::Running && _root) Pause(*_root, true);
  // Remembers whether there was something to pause, so that OnEnable resumes just that.
  _paused = _status == TaskStatus::Running;
}

void BehaviorTree::OnDestroy() {
  if (_root) Stop(*_root);
}

void BehaviorTree::Tick() {
  if (!_root) return;
  // A finished tree has Success or Failure here. It rests unless it may restart, and Run then
  // starts the root anew.
  if (_status != TaskStatus::Running && _status != TaskStatus::Inactive) {
    if (!restartWhenComplete) return;
    if (resetValuesOnRestart) Reset();
  }
  ++_tick;
  // A task may replace the source or destroy the tree while it runs. The reference keeps the old
  // root alive until Run returns, and the checks below keep its status from being written to a new
  // tree or a dead one.
  const Ref<BehaviorTask> root = _root;
  const Handle<BehaviorTree> self(this);
  try {
    const TaskStatus status = Run(*root);
    if (self && root == _root) _status = status;
  } catch (const std::exception& error) {
    LogException(error, Format("behaviour tree '{0}' of {1}", behaviorName, GetNode()->name));
    if (!self || root != _root) return;
    // A broken tree would fail the same way every frame: it stays stopped.
    Stop(*root);
    _status = TaskStatus::Failure;
    restartWhenComplete = false;
  }
}

// Starts the task if it is not running, then updates it in the same step. OnStart may stop the
// tree, in which case the task is not updated.
TaskStatus BehaviorTree::Run(BehaviorTask& task) {
  if (!task._running) {
    task._running = true;
    task._enteredTick = _tick;
    task.OnStart();
  }
  TaskStatus status = TaskStatus::Running;
  if (task._running) {
    auto* parent = dynamic_cast<BehaviorParent*>(&task);
    status = parent ? RunChildren(*parent) : task.OnUpdate();
  }
  task._status = status;
  if (status != TaskStatus::Running && task._running) {
    // Cleared before OnEnd, so that a Stop from inside it does not end the task twice.
    task._running = false;
    task.OnEnd();
  }
  return status;
}

// Runs one child after another within a step until one keeps running or the parent is over. A
// sequence of three quick tasks ends in one step, whereas a Repeater with a count of 3 and a quick
// child takes three, as the same child is due again each time.
TaskStatus BehaviorTree::RunChildren(BehaviorParent& parent) {
  for (;;) {
    if (parent._activeChild < 0) {
      if (!parent.CanExecute()) return parent.Result();
      const int index =
          parent._pendingChild >= 0 ? parent._pendingChild : parent.CurrentChildIndex();
      parent._pendingChild = -1;
      // Tick catches this and stops the tree.
      if (index < 0 || index >= parent.ChildCount()) {
        throw ContentError(
            Format("'{0}' chose child {1} of {2}", parent.Name(), index, parent.ChildCount()));
      }
      // A child runs once a step, so a loop of quick tasks waits for the next frame.
      if (parent.Child(index)->_enteredTick == _tick) {
        // The choice is kept for the next step, so the parent is not asked for another index.
        parent._pendingChild = index;
        return TaskStatus::Running;
      }
      parent._activeChild = index;
    }
    const int index = parent._activeChild;
    const Ref<BehaviorTask> child = parent.Child(index);
    const TaskStatus status = Run(*child);
    // If the child stopped the tree, the parent has had its OnEnd and must not hear of the child's
    // result.
    if (status == TaskStatus::Running || !parent._running) return TaskStatus::Running;
    // The child's result is stored before the parent is told, since CanExecute and Result go by
    // it.
    parent._activeChild = -1;
    parent._lastChildStatus = status;
    parent.OnChildExecuted(index, status);
  }
}

// Ends the running tasks from the innermost outwards, so a child's OnEnd comes before its
// parent's. A task that threw still counts as running and gets its OnEnd here too.
void BehaviorTree::Stop(BehaviorTask& task) {
  if (auto* parent = dynamic_cast<BehaviorParent*>(&task)) {
    if (parent->_activeChild >= 0) Stop(*parent->Child(parent->_activeChild));
    parent->_activeChild = -1;
    parent->_pendingChild = -1;
  }
  if (!task._running) return;
  task._running = false;
  task._status = TaskStatus::Inactive;
  task.OnEnd();
}

// Follows the active children down and tells the innermost task first. Tasks that are not running
// hear nothing.
void BehaviorTree::Pause(BehaviorTask& task, bool paused) {
  if (!task._running) return;
  if (auto* parent = dynamic_cast<BehaviorParent*>(&task); parent && parent->_activeChild >= 0)
    Pause(*parent->Child(parent->_activeChild), paused);
  task.OnPause(paused);
}

// Needs a source. Variables that were added by SetVariable and are not in the source disappear.
void BehaviorTree::Reset() {
  _variables = _source->variables;
  ForEachTask([this](BehaviorTask& task) {
    // Clearing comes first, so that the values applied from the source are the ones that stay.
    if (task._type->clear) task._type->clear(task);
    Apply(task, *task._setting);
    task.OnReset();
  });
}

// Visits parents before children and siblings in order, with a stack in place of recursion. It
// holds plain pointers, so `visit` must not replace the tree.
void BehaviorTree::ForEachTask(const std::function<void(BehaviorTask&)>& visit) const {
  std::vector<BehaviorTask*> pending;
  if (_root) pending.push_back(_root.get());
  while (!pending.empty()) {
    BehaviorTask* task = pending.back();
    pending.pop_back();
    visit(*task);
    if (auto* parent = dynamic_cast<BehaviorParent*>(task)) {
      // Pushed from last to first, so that the first child is popped next.
      for (int i = parent->ChildCount() - 1; i >= 0; --i) pending.push_back(parent->Child(i).get());
    }
  }
}

void BehaviorTree::SetVariable(std::string_view name, SharedValue value) {
  const auto at = _variables.find(name);
  if (at != _variables.end()) {
    at->second = std::move(value);
  } else {
    _variables.emplace(std::string(name), std::move(value));
  }
}

// The pointer leads into the tree's own map: SetVariable changes the value behind it, while
// SetSource and Reset may leave it dangling.
const SharedValue* BehaviorTree::FindVariable(std::string_view name) const {
  const auto at = _variables.find(name);
  return at == _variables.end() ? nullptr : &at->second;
}

// The names are those of the XML elements, so this must run before a tree that uses them is built.
void InstallBehaviorTrees() {
  RegisterComponent<BehaviorTree>("BehaviorTree");
  RegisterBehaviorTask<behavior::Sequence>("Sequence");
  RegisterBehaviorTask<behavior::Selector>("Selector");
  RegisterBehaviorTask<behavior::Inverter>("Inverter");
  RegisterBehaviorTask<behavior::ReturnSuccess>("ReturnSuccess");
  RegisterBehaviorTask<behavior::Repeater>("Repeater");
  RegisterBehaviorTask<behavior::Wait>("Wait");
  RegisterBehaviorTask<behavior::Idle>("Idle");
}

}  // namespace engine
