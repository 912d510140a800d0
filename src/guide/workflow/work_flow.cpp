/*
 * Runs a tree of work nodes from the frame loop and takes it down again. A driver component on the
 * flow's object passes on updates, quitting and destruction; the flow ticks its root only while
 * its status is Running. Nodes can stop or destroy the flow from inside their own step, so status
 * and flags are set before the tree is called and checked again afterwards.
 */
#include "guide/work_flow.h"

#include "engine/scene/node.h"
#include "guide/nodes/work_node_action_function_base2.h"

namespace thornvale {
namespace {

// Ticks its flow in the frame loop, and destroys the flow's tree with the object.
class WorkFlowDriver final : public Component {
 public:
  Ref<WorkFlow> flow;

 private:
  void Update() override {
    // The copy keeps the flow alive through the tick, even if the driver's own reference is
    // cleared meanwhile.
    if (const Ref<WorkFlow> running = flow) running->Tick();
  }
  void OnDestroy() override {
    if (const Ref<WorkFlow> dying = std::exchange(flow, nullptr)) dying->OnObjectDestroyed();
  }
  void OnApplicationQuit() override {
    if (flow) flow->OnApplicationQuit();
  }
};

// Matches in a group's own list come before those inside its inner groups: for A, G holding B, and
// C, all matching, the result is A, G, C, B.
void CollectNodes(const WorkNodeGroup& group, std::vector<Ref<WorkNode>>& result,
                  const std::function<bool(const WorkNode&)>& match) {
  for (const Ref<WorkNode>& node : group.Nodes()) {
    if (match(*node)) result.push_back(node);
  }
  for (const Ref<WorkNode>& node : group.Nodes()) {
    if (const auto* inner = dynamic_cast<const WorkNodeGroup*>(node.get())) {
      CollectNodes(*inner, result, match);
    }
  }
}

}  // namespace

Ref<WorkFlow> WorkFlow::Create(std::string name) {
  const Ref<WorkFlow> flow = MakeRef<WorkFlow>();
  flow->_object = Node::Create(std::move(name));
  flow->_object->Add<WorkFlowDriver>()->flow = flow;
  return flow;
}

bool WorkFlow::IsDestroyed() const { return _destroyed || !_object; }

void WorkFlow::Bind(WorkNode& node) {
  node.SetWorkFlow(Ref(this));
  if (auto* group = dynamic_cast<WorkNodeGroup*>(&node)) {
    for (const Ref<WorkNode>& inner : group->Nodes()) Bind(*inner);
  }
}

void WorkFlow::InitAndStart(std::vector<Ref<WorkNode>> nodes) {
  if (mIsDontDestroyOnLoad && _object) _object->KeepAcrossScenes();
  for (Ref<WorkNode>& node : nodes) {
    Bind(*node);
    mRootNode->AddNode(std::move(node));
  }
  // The root needs its flow before RunOnStart, which may start the first step at once.
  mRootNode->SetWorkFlow(Ref(this));
  RunOnStart();
}

void WorkFlow::RunOnStart() {
  if (mIsRunOnStart) Start();
}

void WorkFlow::Start() {
  if (IsRunning() || IsDestroyed()) return;
  // Running while its first step starts, so that the step can stop the flow, which then stays
  // stopped.
  mStatus = WorkFlowStatus::Running;
  mRootNode->OnStart();
}

void WorkFlow::Stop(bool isDestroy) {
  // Cleared first, because StopReal does nothing while the flow still counts as running.
  mStatus = WorkFlowStatus::None;
  StopReal();
  if (isDestroy) {
    Destroy();
  } else if (mWhenFinishIsRestart) {
    Start();
  }
}

void WorkFlow::StopReal() {
  if (IsRunning()) return;
  mRootNode->OnStop();
  mRootNode->OnResetWorkFlow();
}

void WorkFlow::Destroy() {
  if (_destroyed) return;
  // Set before the tree is touched, so that a call coming back from a node or from the object's
  // end returns at once.
  _destroyed = true;
  mStatus = WorkFlowStatus::None;
  const Ref<WorkFlow> self(this);  // The tree's nodes may hold the last references.
  mRootNode->OnDestroy();
  mRootNode->OnResetWorkFlow();
  mRootNode->SetWorkFlow(nullptr);
  if (_object) _object->Destroy();
}

void WorkFlow::OnObjectDestroyed() { Destroy(); }

void WorkFlow::OnApplicationQuit() { mRootNode->OnApplicationQuit(); }

void WorkFlow::Tick() {
  if (!IsRunning() || _destroyed) return;
  const Ref<WorkFlow> self(this);
  const WorkFlowStatus status = mRootNode->OnUpdate();
  // A step that stopped the flow has set None; writing the root's result over it would set the
  // flow going again.
  if (!_destroyed && mStatus == WorkFlowStatus::Running) mStatus = status;
}

void WorkFlow::JoinInCurWorkNode(int index, const std::vector<Ref<WorkNode>>& nodes) {
  // The index names the node to follow: two nodes joined after index 4 land at 5 and 6, in their
  // given order.
  int at = index;
  for (const Ref<WorkNode>& node : nodes) {
    Bind(*node);
    mRootNode->JoinNode(++at, node);
  }
}

std::vector<Ref<WorkNode>> WorkFlow::FindNodes(
    const std::function<bool(const WorkNode&)>& match) const {
  std::vector<Ref<WorkNode>> result;
  CollectNodes(*mRootNode, result, match);
  return result;
}

void WorkFlow::DisablePreviousNode(const std::string& id) {
  if (id.empty()) return;
  const std::vector<Ref<WorkNode>> steps = FindNodes([](const WorkNode& node) {
    return dynamic_cast<const WorkNode_Action_FunctionBase2*>(&node) != nullptr;
  });
  const auto found = std::ranges::find_if(steps, [&](const Ref<WorkNode>& node) {
    return std::to_string(RefCast<WorkNode_Action_FunctionBase2>(node)->ID()) == id;
  });
  // An unknown id disables nothing, rather than every step.
  if (found == steps.end()) return;
  for (auto it = steps.begin(); it != found; ++it) (*it)->Disable();
}

void WorkFlow::AutoSkipTo() {
  const int index = GetCanSkipIndex();
  // Index 0 counts as nowhere to skip to, like a negative one. Otherwise the status becomes
  // Running even for a stopped flow, since Tick passes over any other.
  if (index <= 0) return;
  mStatus = WorkFlowStatus::Running;
  mRootNode->SetmCurrentNodeIndexAndStar(index);
}

}  // namespace thornvale
