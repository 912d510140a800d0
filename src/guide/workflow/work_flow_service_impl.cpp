/*
 * Prepares work flow engines, forks flows from them and starts the dialogue ones. SetUp has to run
 * first, because the engines are handed the register table it stores. The ForkDialog overloads
 * differ only in how the end is announced; each configures a fresh engine and passes it to
 * StartDialog, which goes through Fork and then starts the flow. A flow taken from Fork directly
 * is still waiting for Start.
 */
#include "guide/workflow/work_flow_service_impl.h"

#include <stdexcept>

#include "guide/workflow/guide_work_flow_engines.h"

namespace thornvale {

void WorkFlowServiceImpl::SetUp() { _registerTable = RegisterAllTable(); }

Ref<WorkFlow> WorkFlowServiceImpl::Fork(const Ref<WorkFlowEngine>& workFlowEngine) {
  if (!workFlowEngine) throw std::invalid_argument("Fork workflow engine is null.");
  // These four calls overwrite whatever the caller had set on the engine, and must come before its
  // Fork, which builds with them.
  workFlowEngine->SetRegisterAllTable(_registerTable);
  workFlowEngine->SetIsRunOnStart(false);
  workFlowEngine->SetWhenFinishIsRestart(false);
  workFlowEngine->SetIsDontDestroyOnLoad(true);
  const Ref<WorkFlow> flow = workFlowEngine->Fork();
  // The flow is already held in a local reference, so the result does not depend on what the
  // engine keeps after Dispose.
  workFlowEngine->Dispose();
  return flow;
}

Ref<WorkFlow> WorkFlowServiceImpl::StartDialog(const Ref<WorkFlowEngine>& engine) {
  const Ref<WorkFlow> flow = Fork(engine);
  flow->Start();
  return flow;
}

Ref<WorkFlow> WorkFlowServiceImpl::ForkDialog(int dialogId) {
  const auto engine = MakeRef<FunctionGuideWorkFlowEngine>();
  engine->SetStoryDialogId(dialogId);
  return StartDialog(engine);
}

Ref<WorkFlow> WorkFlowServiceImpl::ForkDialog(int dialogId, EventId eventId,
                                              std::vector<Payload> param) {
  const auto engine = MakeRef<FunctionGuideWorkFlowEngine>();
  engine->SetStoryDialogId(dialogId);
  // The ending is set before StartDialog because the nodes that end a flow are built during the
  // fork.
  engine->SetFinishNotifyEvent(eventId.value, std::move(param));
  return StartDialog(engine);
}

void WorkFlowServiceImpl::PlayDialogue(int dialogId, EventId overEvent) {
  // The empty list selects the overload with an event, here without parameters. The returned flow
  // is dropped, so a caller who needs it must use ForkDialog.
  ForkDialog(dialogId, overEvent, {});
}

bool WorkFlowServiceImpl::IsGone(const WorkFlow& flow) const { return flow.IsDestroyed(); }

void WorkFlowServiceImpl::Start(WorkFlow& flow) { flow.Start(); }

Ref<WorkFlow> WorkFlowServiceImpl::ForkDialog(int dialogId, WorkFlowFinishedCallBack callBack) {
  const auto engine = MakeRef<FunctionGuideWorkFlowEngine>();
  engine->SetStoryDialogId(dialogId);
  engine->SetFinishCallBack(std::move(callBack));
  return StartDialog(engine);
}

// Joins the engine's nodes for startID to the guide in progress instead of returning a new flow.
// The run, restart and keep-on-load settings stay as the caller left them.
void WorkFlowServiceImpl::AddFork(int startID, const Ref<GuideWorkFlowEngine>& workFlowEngine) {
  if (!workFlowEngine) throw std::invalid_argument("AddFork workflow engine is null.");
  workFlowEngine->SetRegisterAllTable(_registerTable);
  workFlowEngine->JoinCurGuideNode(startID);
  workFlowEngine->Dispose();
}

}  // namespace thornvale
