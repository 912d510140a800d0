#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/event_object.h"
#include "core/prelude.h"

namespace thornvale {

class WorkFlow;

// The state of a flow, and what one tick of a node gives.
enum class WorkFlowStatus { None = -1, Success = 0, Running = 1, Failed = 2 };
enum class WorkNodeStatus { None = -1, Enable = 0, Disable = 1 };

// One step of a work flow. Nodes are made by the register table and kept by their group; the hooks
// run in the frame loop. A hook may end, stop or destroy its own flow.
class WorkNode : public RefCounted {
 public:
  virtual ~WorkNode() = default;

  // The node's configuration; a node made from a guide row holds exactly that row.
  std::vector<Payload> Data;
  bool IsAvailableData() const { return !Data.empty(); }

  // Said in logs and by the guide's tests: "[1001]", "[Close Hud]".
  std::string Name;

  Ref<thornvale::WorkFlow> WorkFlow() const { return _workFlow; }
  void SetWorkFlow(Ref<thornvale::WorkFlow> flow) { _workFlow = std::move(flow); }

  void Enable() { _status = WorkNodeStatus::Enable; }
  void Disable() { _status = WorkNodeStatus::Disable; }
  bool IsEnable() const { return _status == WorkNodeStatus::Enable; }

  virtual void OnStart() {}
  virtual WorkFlowStatus OnUpdate() { return WorkFlowStatus::None; }
  virtual void OnEnd() {}
  virtual void OnStop() {}
  virtual void OnDestroy() {}
  virtual void OnResetWorkFlow() {}
  virtual void OnApplicationQuit() {}
  // Whether the node is to be passed over without running.
  virtual bool OnJumpNode() { return false; }
  // Whether a story's skip may pass this node, and the dialogue it lands on.
  virtual bool OnSkipNode() { return false; }
  virtual int OnSkipNodeId() { return 0; }

 private:
  Ref<thornvale::WorkFlow> _workFlow;
  WorkNodeStatus _status = WorkNodeStatus::Enable;
};

// The base of every step that does something rather than group others.
class WorkNode_Action : public WorkNode {
 public:
  virtual void OnMessageReceive(int /*eventID*/, const std::vector<Payload>& /*param*/) {}
};

class WorkNodeGroup : public WorkNode {
 public:
  void AddNode(Ref<WorkNode> node) { mNodes.push_back(std::move(node)); }
  // An index past the end appends.
  void JoinNode(int index, Ref<WorkNode> node);
  void RemoveNode(const Ref<WorkNode>& node);
  bool HasNode(const Ref<WorkNode>& node) const;
  const std::vector<Ref<WorkNode>>& Nodes() const { return mNodes; }
  int Count() const { return static_cast<int>(mNodes.size()); }
  void Clear() { mNodes.clear(); }

 protected:
  // Calls each node of a copy of the list, which a node's hook may change.
  void ForEachNode(const std::function<void(WorkNode&)>& call) const;

  std::vector<Ref<WorkNode>> mNodes;
};

// Runs its nodes one after the other, each until it succeeds; passes disabled and jumped ones.
class WorkNode_Sequence : public WorkNodeGroup {
 public:
  Ref<WorkNode> CurrentNode() const { return mCurrentNode; }
  int CurrentNodeIndex() const { return mCurrentNodeIndex; }
  Ref<WorkNode> NextNode() const;

  // Ends the current node and starts the next one; true when the sequence is done.
  void Next() { OnNext(); }
  bool OnNext();
  void ResetCurrent();

  // The last of the leading nodes that a skip may pass, and the dialogue of the node at an index.
  int GetCanSkipIndex();
  int GetCanSkipId(int index);
  // Starts the node after the index, leaving the current one as it is.
  void SetmCurrentNodeIndexAndStar(int index);

  void OnStart() override;
  WorkFlowStatus OnUpdate() override;
  void OnEnd() override;
  void OnStop() override;
  void OnDestroy() override;
  void OnResetWorkFlow() override;
  void OnApplicationQuit() override;

 private:
  void EachCurrentThenAll(void (WorkNode::*hook)());

  Ref<WorkNode> mCurrentNode;
  int mCurrentNodeIndex = 0;
};

// Ticks all of its nodes each frame; how they end it is the subclass's rule.
class WorkNodeParallelGroup : public WorkNodeGroup {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;
  void OnEnd() override;
  void OnStop() override;
  void OnDestroy() override;
  void OnResetWorkFlow() override;
  void OnApplicationQuit() override;

 protected:
  // The result at which the group ends at once; the other of Success and Failed changes nothing.
  virtual WorkFlowStatus EndingStatus() const = 0;

  WorkFlowStatus mStatus = WorkFlowStatus::Running;
};

// Ends when every node has succeeded, or at the first that fails.
class WorkNode_Parallel final : public WorkNodeParallelGroup {
  WorkFlowStatus EndingStatus() const override { return WorkFlowStatus::Failed; }
};

// Ends with the first node that succeeds.
class WorkNode_ParallelSelector final : public WorkNodeParallelGroup {
  WorkFlowStatus EndingStatus() const override { return WorkFlowStatus::Success; }
};

}  // namespace thornvale
