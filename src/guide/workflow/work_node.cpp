/*
 * Runs groups of nodes, either one at a time or all together. A sequence keeps a cursor, the
 * current node and its index, which OnStart places, OnUpdate ticks and OnNext moves; a parallel
 * group ticks its enabled nodes and merges their results into one. Since a hook may change the
 * group it belongs to, the code works on copied lists and local references and looks at the cursor
 * again after a call.
 */
#include "guide/workflow/work_node.h"

#include <algorithm>

namespace thornvale {

void WorkNodeGroup::JoinNode(int index, Ref<WorkNode> node) {
  // With three nodes, index 10 becomes 3 and appends, while -1 becomes 0 and inserts at the front.
  const int at = std::clamp(index, 0, Count());
  mNodes.insert(mNodes.begin() + at, std::move(node));
}

void WorkNodeGroup::RemoveNode(const Ref<WorkNode>& node) { std::erase(mNodes, node); }

bool WorkNodeGroup::HasNode(const Ref<WorkNode>& node) const {
  return std::ranges::find(mNodes, node) != mNodes.end();
}

void WorkNodeGroup::ForEachNode(const std::function<void(WorkNode&)>& call) const {
  // The copy also holds references, so a node removed by an earlier hook stays alive and still
  // gets its call.
  const std::vector<Ref<WorkNode>> nodes = mNodes;
  for (const Ref<WorkNode>& node : nodes) call(*node);
}

// The sequence.

Ref<WorkNode> WorkNode_Sequence::NextNode() const {
  const int next = mCurrentNodeIndex + 1;
  return next >= 0 && next < Count() ? mNodes[next] : nullptr;
}

void WorkNode_Sequence::ResetCurrent() {
  mCurrentNode = nullptr;
  mCurrentNodeIndex = 0;
}

void WorkNode_Sequence::OnStart() {
  if (!IsEnable()) return;
  ResetCurrent();
  for (int i = 0; i < Count(); ++i) {
    if (!mNodes[i]->IsEnable()) continue;
    mCurrentNodeIndex = i;
    // The cursor is placed before the hook runs, so a hook that reads or moves it finds this node.
    // If no node is enabled it stays null, and OnUpdate gives None.
    mCurrentNode = mNodes[i];
    mCurrentNode->OnStart();
    return;
  }
}

WorkFlowStatus WorkNode_Sequence::OnUpdate() {
  if (!IsEnable()) return WorkFlowStatus::Success;
  // Keeps the node alive through its own update and gives the later check something to compare
  // with.
  const Ref<WorkNode> current = mCurrentNode;
  if (!current) return WorkFlowStatus::None;
  // A disabled or jumped node is not ticked but falls through to OnNext as if it had succeeded.
  // Any result other than Success is passed up and leaves the cursor where it is.
  if (current->IsEnable() && !current->OnJumpNode()) {
    const WorkFlowStatus status = current->OnUpdate();
    if (status != WorkFlowStatus::Success) return status;
  }
  // The node's update may have ended, stopped or destroyed the flow, or advanced it already.
  if (mCurrentNode != current) return mCurrentNode ? WorkFlowStatus::Running : WorkFlowStatus::None;
  return OnNext() ? WorkFlowStatus::Success : WorkFlowStatus::Running;
}

bool WorkNode_Sequence::OnNext() {
  if (!IsEnable()) return false;
  if (const Ref<WorkNode> ending = mCurrentNode) ending->OnEnd();
  ++mCurrentNodeIndex;
  if (mCurrentNodeIndex >= 0 && mCurrentNodeIndex < Count()) {
    const Ref<WorkNode> next = mNodes[mCurrentNodeIndex];
    mCurrentNode = next;
    // A jumped node becomes current without being started; the next OnUpdate moves past it.
    if (!next->OnJumpNode()) next->OnStart();
    return false;
  }
  OnEnd();
  return true;
}

void WorkNode_Sequence::OnEnd() {
  if (!IsEnable()) return;
  const Ref<WorkNode> current = mCurrentNode;
  // Cleared before the node's hook, so a hook that ends the sequence again finds no current node
  // and does not recurse.
  ResetCurrent();
  if (current) current->OnEnd();
}

// The current node gets the hook first and again in the pass over the list, so hooks used here
// must bear a second call.
void WorkNode_Sequence::EachCurrentThenAll(void (WorkNode::*hook)()) {
  if (!IsEnable()) return;
  const Ref<WorkNode> current = mCurrentNode;
  if (current) ((*current).*hook)();
  ForEachNode([&](WorkNode& node) { (node.*hook)(); });
  ResetCurrent();
}

void WorkNode_Sequence::OnStop() { EachCurrentThenAll(&WorkNode::OnStop); }
void WorkNode_Sequence::OnResetWorkFlow() { EachCurrentThenAll(&WorkNode::OnResetWorkFlow); }
void WorkNode_Sequence::OnApplicationQuit() { EachCurrentThenAll(&WorkNode::OnApplicationQuit); }

void WorkNode_Sequence::OnDestroy() {
  if (!IsEnable()) return;
  // The running node is ended while the list is still whole; only then are the nodes destroyed and
  // released.
  OnEnd();
  ForEachNode([](WorkNode& node) { node.OnDestroy(); });
  Clear();
}

int WorkNode_Sequence::GetCanSkipIndex() {
  const int n = Count();
  int skip = 0;
  for (int i = 0; i < n; ++i) {
    // The last three nodes are never passed. With six nodes the result is at most 3; if node 2
    // refuses, it is 1. Zero can mean that nothing may be passed or just node 0.
    if (mCurrentNodeIndex >= n - 3 || skip >= n - 3) continue;
    if (!mNodes[i]->OnSkipNode()) return skip;
    skip = i;
  }
  return skip;
}

int WorkNode_Sequence::GetCanSkipId(int index) {
  if (index > Count() - 3 || index < 0 || index >= Count()) return 0;
  return mNodes[index]->OnSkipNodeId();
}

// The flow's status is set by its owner; see WorkFlow::AutoSkipTo.
void WorkNode_Sequence::SetmCurrentNodeIndexAndStar(int index) {
  // The node after the index must exist, otherwise nothing changes: with six nodes, 4 starts node
  // 5 and 5 is ignored.
  if (index < 0 || index + 1 >= Count()) return;
  mCurrentNodeIndex = index + 1;
  mCurrentNode = mNodes[mCurrentNodeIndex];
  mCurrentNode->OnStart();
}

// The parallel groups.

void WorkNodeParallelGroup::OnStart() {
  if (IsEnable()) ForEachNode([](WorkNode& node) { node.OnStart(); });
  mStatus = WorkFlowStatus::Running;
}

WorkFlowStatus WorkNodeParallelGroup::OnUpdate() {
  if (mStatus == WorkFlowStatus::None) return WorkFlowStatus::None;
  // An empty or disabled group counts as done, so a sequence around it can go on.
  if (!IsEnable() || mNodes.empty()) return WorkFlowStatus::Success;
  bool running = false;
  const std::vector<Ref<WorkNode>> nodes = mNodes;
  for (const Ref<WorkNode>& node : nodes) {
    if (!node->IsEnable()) continue;
    const WorkFlowStatus status = node->OnUpdate();
    if (status == WorkFlowStatus::Running) running = true;
    // Returns at once, leaving the later nodes unticked this frame. With results Running then
    // Success, a selector ends, while a parallel group goes on running.
    if (status == EndingStatus()) return status;
    if (status == WorkFlowStatus::None) {
      // None is remembered: later updates return it without ticking, until a hook such as OnStart
      // sets Running again.
      mStatus = WorkFlowStatus::None;
      return WorkFlowStatus::None;
    }
  }
  return running ? WorkFlowStatus::Running : WorkFlowStatus::Success;
}

void WorkNodeParallelGroup::OnEnd() {
  if (IsEnable()) ForEachNode([](WorkNode& node) { node.OnEnd(); });
  mStatus = WorkFlowStatus::Running;
}

void WorkNodeParallelGroup::OnStop() {
  if (IsEnable()) ForEachNode([](WorkNode& node) { node.OnStop(); });
  mStatus = WorkFlowStatus::None;
}

void WorkNodeParallelGroup::OnResetWorkFlow() {
  if (IsEnable()) ForEachNode([](WorkNode& node) { node.OnResetWorkFlow(); });
  mStatus = WorkFlowStatus::None;
}

void WorkNodeParallelGroup::OnDestroy() {
  if (!IsEnable()) return;
  ForEachNode([](WorkNode& node) { node.OnDestroy(); });
  Clear();
  mStatus = WorkFlowStatus::Running;
}

void WorkNodeParallelGroup::OnApplicationQuit() {
  if (!IsEnable()) return;
  ForEachNode([](WorkNode& node) { node.OnApplicationQuit(); });
  Clear();
}

}  // namespace thornvale
