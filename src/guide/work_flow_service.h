#pragma once

#include <vector>

#include "core/event_object.h"
#include "guide/work_flow.h"
#include "guide/workflow/work_flow_engine.h"

namespace thornvale {

class GuideWorkFlowEngine;

// Starts work flows, with the table of every kind of node.
class IWorkFlowService {
 public:
  virtual ~IWorkFlowService() = default;

  // A flow that waits to be started; it outlives scene loads.
  virtual Ref<WorkFlow> Fork(const Ref<WorkFlowEngine>& workFlowEngine) = 0;
  // Plays a story dialogue at once; the forms with an event or a call-back tell its end.
  virtual Ref<WorkFlow> ForkDialog(int dialogId) = 0;
  virtual Ref<WorkFlow> ForkDialog(int dialogId, EventId eventId, std::vector<Payload> param) = 0;
  virtual Ref<WorkFlow> ForkDialog(int dialogId, WorkFlowFinishedCallBack callBack) = 0;
  // Joins the rows from that id into the guide that the engine forked.
  virtual void AddFork(int startID, const Ref<GuideWorkFlowEngine>& workFlowEngine) = 0;
  virtual const WorkNodeRegisterTable& RegisterTable() const = 0;
};

}  // namespace thornvale
