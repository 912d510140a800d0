#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/event_object.h"
#include "core/prelude.h"
#include "guide/workflow/work_node.h"

namespace thornvale {

class WorkFlow;

// Makes a node of one kind; the register table keeps one for each work node id.
using WorkNodeMaker = Ref<WorkNode> (*)();
using WorkNodeRegisterTable = std::map<int, WorkNodeMaker>;

template <std::derived_from<WorkNode> T>
Ref<WorkNode> MakeWorkNode() {
  return MakeRef<T>();
}

// Called when a flow built with it reaches its end.
using WorkFlowFinishedCallBack = Callback<>;

// Builds one flow: its subclass adds the steps, the base the nodes that end it.
class WorkFlowEngine : public RefCounted {
 public:
  static constexpr int AUTO_DESTROY_TYPE = 100;
  static constexpr int FINISHED_SEND_EVENT_TYPE = 98;
  static constexpr int FinishedCallBackType = 1004;
  static constexpr int WaitChooseType = 999;
  static constexpr char WaitChooseStr[] = "[Wait Choose]";

  virtual ~WorkFlowEngine() = default;

  void SetFinishNotifyEvent(int eventId, std::vector<Payload> param);
  // An empty call-back keeps the one set before.
  void SetFinishCallBack(WorkFlowFinishedCallBack callBack);
  void SetIsRunOnStart(bool value) { _isRunOnStart = value; }
  void SetIsDontDestroyOnLoad(bool value) { _isDontDestroyOnLoad = value; }
  void SetWhenFinishIsRestart(bool value) { _whenFinishRestart = value; }
  void SetRegisterAllTable(const WorkNodeRegisterTable& table);

  // Makes a flow named after the engine's class, with its steps and its ending nodes.
  Ref<WorkFlow> Fork();
  void Dispose();

  // The flow forked last.
  Ref<WorkFlow> CurWolkFlow() const;

 protected:
  virtual void DoFork(WorkFlow& flow) = 0;
  virtual std::string ClassName() const = 0;

  Ref<WorkNode> GetRegisterType(int id) const;
  // A new node of that kind, last among the steps being built.
  Ref<WorkNode> CreateNode(int id, std::string name);
  // A new node of that kind put into the running flow after the last one joined.
  Ref<WorkNode> CreatJoinNode(int id, std::string name);
  // The node that waits for the player's choice in a dialogue, listening from now on.
  void CreateWaitChooseInit();
  void JoinWaitChooseInit();

  // The position in the running flow's list after which joined nodes go.
  int index = 0;

 private:
  void CreateFinishedCallBackNode();
  void CreateFinishNotifyNode();
  void CreateAutoDestroyNode();
  Ref<WorkNode> Named(Ref<WorkNode> node, std::string name) const;

  WorkNodeRegisterTable _allTable;
  bool _isRunOnStart = false;
  bool _isDontDestroyOnLoad = false;
  bool _whenFinishRestart = false;
  int _finishNotifyEventId = 0;
  std::vector<Payload> _finishNotifyEventParam;
  WorkFlowFinishedCallBack _workFlowFinishedCallBack;
  Ref<WorkFlow> _curGo;
  std::vector<Ref<WorkNode>> _building;  // The steps of the flow being forked.
};

}  // namespace thornvale
