/*
 * Builds a flow from registered node types and hands it over to run. Fork lets the engine's DoFork
 * append its nodes to a pending list, adds the closing nodes and gives the whole list to the flow.
 * A choice node's place is kept in index, so that rows picked later can be joined into the live
 * flow behind it.
 */
#include "guide/workflow/work_flow_engine.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "guide/nodes/flow_control_nodes.h"
#include "guide/nodes/wait_nodes.h"
#include "guide/work_flow.h"

namespace thornvale {

void WorkFlowEngine::SetFinishNotifyEvent(int eventId, std::vector<Payload> param) {
  _finishNotifyEventId = eventId;
  _finishNotifyEventParam = std::move(param);
}

void WorkFlowEngine::SetFinishCallBack(WorkFlowFinishedCallBack callBack) {
  // An empty call-back is ignored and leaves an earlier one in force.
  if (callBack) _workFlowFinishedCallBack = std::move(callBack);
}

void WorkFlowEngine::SetRegisterAllTable(const WorkNodeRegisterTable& table) {
  if (table.empty()) throw std::invalid_argument("register table is not null.");
  _allTable = table;
}

Ref<WorkFlow> WorkFlowEngine::CurWolkFlow() const {
  return _curGo && !_curGo->IsDestroyed() ? _curGo : nullptr;
}

Ref<WorkFlow> WorkFlowEngine::Fork() {
  const Ref<WorkFlow> flow = WorkFlow::Create("[WorkFlow:" + ClassName() + "]");
  _curGo = flow;
  flow->mIsRunOnStart = _isRunOnStart;
  flow->mWhenFinishIsRestart = _whenFinishRestart;
  flow->mIsDontDestroyOnLoad = _isDontDestroyOnLoad;
  _building.clear();
  try {
    DoFork(*flow);
    CreateFinishedCallBackNode();
    CreateFinishNotifyNode();
    CreateAutoDestroyNode();
  } catch (...) {
    // A failed build leaves no half-made list for the next fork and no stray scene object; the
    // caller still gets the error.
    _building.clear();
    flow->Destroy();
    throw;
  }
  // The list is emptied as it is handed over, before the flow can start its first step.
  flow->InitAndStart(std::exchange(_building, {}));
  return flow;
}

void WorkFlowEngine::Dispose() {
  // Forking again needs a new table, as GetRegisterType throws for an id it can't find. The
  // current flow is left as it is.
  _allTable.clear();
  _finishNotifyEventParam.clear();
  _isRunOnStart = _isDontDestroyOnLoad = _whenFinishRestart = false;
  _finishNotifyEventId = 0;
}

Ref<WorkNode> WorkFlowEngine::GetRegisterType(int id) const {
  const auto found = _allTable.find(id);
  if (found == _allTable.end()) throw std::out_of_range(Format("Do not have register id :{0}", id));
  return found->second();
}

Ref<WorkNode> WorkFlowEngine::Named(Ref<WorkNode> node, std::string name) const {
  node->Name = std::move(name);
  return node;
}

Ref<WorkNode> WorkFlowEngine::CreateNode(int id, std::string name) {
  return _building.emplace_back(Named(GetRegisterType(id), std::move(name)));
}

Ref<WorkNode> WorkFlowEngine::CreatJoinNode(int id, std::string name) {
  const Ref<WorkNode> node = Named(GetRegisterType(id), std::move(name));
  if (const Ref<WorkFlow> flow = CurWolkFlow()) flow->JoinInCurWorkNode(index, {node});
  // Moves on to the node just joined, so the next one follows it: with the choice at 5, two rows
  // land at 6 and 7 and index ends at 7.
  ++index;
  return node;
}

void WorkFlowEngine::CreateWaitChooseInit() {
  const Ref<WorkNode> node = CreateNode(WaitChooseType, WaitChooseStr);
  // Places in the pending list become places in the root's list, so this still finds the choice
  // once the flow runs: after five nodes it is the sixth, index 5.
  index = static_cast<int>(_building.size()) - 1;
  RefCast<WorkNode_Action_WaitChooseEvent2>(node)->Init();
}

void WorkFlowEngine::JoinWaitChooseInit() {
  const Ref<WorkNode> node = CreatJoinNode(WaitChooseType, WaitChooseStr);
  if (const auto wait = RefCast<WorkNode_Action_WaitChooseEvent2>(node)) wait->Init();
}

void WorkFlowEngine::CreateFinishedCallBackNode() {
  if (!_workFlowFinishedCallBack) return;
  const Ref<WorkNode> node = CreateNode(FinishedCallBackType, "[CallBack]");
  RefCast<WorkNode_Action_CallBack>(node)->SetCallBack(_workFlowFinishedCallBack);
}

void WorkFlowEngine::CreateFinishNotifyNode() {
  const Ref<WorkNode> node = CreateNode(FINISHED_SEND_EVENT_TYPE, "[NotifyNode]");
  RefCast<WorkNode_Action_SendEvent2>(node)->SetEvent(_finishNotifyEventId,
                                                      _finishNotifyEventParam);
}

// Has to be the last node created, after the call-back and the notice, which would otherwise come
// after the flow's end.
void WorkFlowEngine::CreateAutoDestroyNode() { CreateNode(AUTO_DESTROY_TYPE, "[AutoDestroyNode]"); }

}  // namespace thornvale
