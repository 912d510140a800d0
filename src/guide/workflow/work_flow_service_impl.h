/*
 * Declares the one object that serves both flow interfaces, so callers of either share the same
 * register table. SetUp fills that table, and the forking methods lend it to each engine they are
 * given.
 */
#pragma once

#include "core/system_service.h"
#include "guide/work_flow_service.h"
#include "services/guide/guide_flows.h"

namespace thornvale {

class WorkFlowServiceImpl final : public SystemService,
                                  public IWorkFlowService,
                                  public IGuideFlows {
 public:
  void SetUp() override;

  Ref<WorkFlow> Fork(const Ref<WorkFlowEngine>& workFlowEngine) override;
  Ref<WorkFlow> ForkDialog(int dialogId) override;
  Ref<WorkFlow> ForkDialog(int dialogId, EventId eventId, std::vector<Payload> param) override;
  Ref<WorkFlow> ForkDialog(int dialogId, WorkFlowFinishedCallBack callBack) override;
  void AddFork(int startID, const Ref<GuideWorkFlowEngine>& workFlowEngine) override;
  // A reference to the member, not a copy: it lives as long as the service and shows an empty
  // table before SetUp.
  const WorkNodeRegisterTable& RegisterTable() const override { return _registerTable; }

  void PlayDialogue(int dialogId, EventId overEvent) override;
  bool IsGone(const WorkFlow& flow) const override;
  void Start(WorkFlow& flow) override;

  // Every kind of node, by the work node id that guide rows give as their type.
  static WorkNodeRegisterTable RegisterAllTable();

 private:
  // Forks and starts in one step; a null engine throws from Fork before anything is started.
  Ref<WorkFlow> StartDialog(const Ref<WorkFlowEngine>& engine);

  WorkNodeRegisterTable _registerTable;
};

}  // namespace thornvale
