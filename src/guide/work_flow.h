#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "guide/workflow/work_flow_shared_params.h"
#include "guide/workflow/work_node.h"

namespace engine {
class Node;
}

namespace thornvale {

// One run of a guide or of a story dialogue: a root sequence of work nodes, ticked once a frame
// while it runs, on a scene object of its own. Destroying the object destroys the tree.
class WorkFlow : public RefCounted {
 public:
  // Makes the flow's scene object, named as the engine that forks it.
  static Ref<WorkFlow> Create(std::string name);

  bool IsRunning() const { return mStatus == WorkFlowStatus::Running; }
  WorkFlowStatus Status() const { return mStatus; }
  void SetStatus(WorkFlowStatus status) { mStatus = status; }
  // Once its object is gone, for good.
  bool IsDestroyed() const;
  Handle<Node> Object() const { return _object; }

  WorkFlowSharedParams& SharedParams() { return mSharedParams; }
  const Ref<WorkNode_Sequence>& Root() const { return mRootNode; }
  Ref<WorkNode> CurrentNode() const { return mRootNode->CurrentNode(); }

  bool mIsRunOnStart = true;
  bool mWhenFinishIsRestart = false;
  bool mIsDontDestroyOnLoad = false;

  // Takes the nodes given to the flow; starts it too unless it waits for its turn.
  void InitAndStart(std::vector<Ref<WorkNode>> nodes);
  void RunOnStart();
  // Starts the root, unless it runs already.
  void Start();
  // Stops and resets the tree; then destroys the flow, or starts it again when it restarts.
  void Stop(bool isDestroy);
  // Destroys the tree at once; its object goes at the end of the frame.
  void Destroy();

  // Puts nodes into the root's list after the index, to run before the ones that follow.
  void JoinInCurWorkNode(int index, const std::vector<Ref<WorkNode>>& nodes);

  // Every node of the tree that matches, groups first searched in list order.
  std::vector<Ref<WorkNode>> FindNodes(const std::function<bool(const WorkNode&)>& match) const;
  // Disables every guide step that comes before the one of that row id.
  void DisablePreviousNode(const std::string& id);

  int GetCanSkipIndex() { return mRootNode->GetCanSkipIndex(); }
  int GetCanSkipId(int index) { return mRootNode->GetCanSkipId(index); }
  void AutoSkipTo();

  // The frame loop's turn, and the ends of the flow's object.
  void Tick();
  void OnObjectDestroyed();
  void OnApplicationQuit();

 private:
  void Bind(WorkNode& node);
  void StopReal();

  Handle<Node> _object;
  Ref<WorkNode_Sequence> mRootNode = MakeRef<WorkNode_Sequence>();
  WorkFlowSharedParams mSharedParams;
  WorkFlowStatus mStatus = WorkFlowStatus::None;
  bool _destroyed = false;
};

}  // namespace thornvale
