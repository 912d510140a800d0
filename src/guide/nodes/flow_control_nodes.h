#pragma once

#include <vector>

#include "guide/nodes/work_node_action_function_base2.h"
#include "guide/workflow/work_flow_engine.h"

namespace thornvale {

// Calls the flow's finish call-back when it starts.
class WorkNode_Action_CallBack final : public WorkNode_Action_FunctionBase2 {
 public:
  void SetCallBack(WorkFlowFinishedCallBack callBack) { _workFlowFinishedCallBack = callBack; }
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }

 protected:
  void OnReset() override;

 private:
  WorkFlowFinishedCallBack _workFlowFinishedCallBack;
};

// Dispatches the row's SendEvent, or the event that the engine set, with its first parameter.
class WorkNode_Action_SendEvent2 final : public WorkNode_Action_FunctionBase2 {
 public:
  void SetEvent(int event, std::vector<Payload> params);
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;

 protected:
  void OnReset() override;

 private:
  void ApplyForceGuide(const std::string& param);

  int mEvent = -1;
  std::vector<Payload> mParams;
};

// Does nothing.
class WorkNode_Action_DestroyGameObject2 final : public WorkNode {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

// Destroys its flow when it starts: the last step of every forked flow.
class WorkNode_Action_DestroyWorkFlowSelf2 final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

// Holds the guide until the feature that it leads through calls IGuideService::Next.
class WorkNode_Action_Empty2 final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Running; }
};

// Waits for the first touch to end, anywhere.
class WorkNode_Action_ClickAnyPosition final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override;
};

// The guide service reads the current row's Available columns; these steps add nothing.
class WorkNode_Action_AvailableBuilding2 final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

class WorkNode_Action_AvailableBoss2 final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

class WorkNode_Action_AvailableFlag2 final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

}  // namespace thornvale
