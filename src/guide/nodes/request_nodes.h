#pragma once

#include "guide/nodes/work_node_action_function_base2.h"

namespace thornvale {

// Asks the server for the step's reward, which it knows by the row's id; the row's AddAssets only
// says that there is one.
class WorkNode_Action_AddItem : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return _status; }

 protected:
  // Whether there is a reward to ask for; a step without one ends at once.
  virtual bool NeedsReward() const;

 private:
  void RequestReward();

  WorkFlowStatus _status = WorkFlowStatus::Success;
};

// The same, unless the player holds an item of the reward already.
class WorkNode_Action_GuideAddItem final : public WorkNode_Action_AddItem {
 protected:
  bool NeedsReward() const override;
};

// Replaces the two ornaments of the beginner's island.
class WorkNode_Action_ReplaceBuilding final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return _flowStatus; }
  void CallServerReplaceBuilding();

 private:
  WorkFlowStatus _flowStatus = WorkFlowStatus::Success;
};

// Clears the ruin of the region that the row's SendEventParams names.
class WorkNode_Action_AutoUnlockLevelTag final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return _workFlowStatus; }

 private:
  WorkFlowStatus _workFlowStatus = WorkFlowStatus::Success;
};

// Ripens every plot as the step ends.
class WorkNode_Action_FarmSpeedUp final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return _workFlowStatus; }
  void SpeedUpAllCropFarm();

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus _workFlowStatus = WorkFlowStatus::Success;
};

// Opens the ground of the region that the row's SendEventParams names, as the step ends.
class WorkNode_Action_OpenGround final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return _workFlowStatus; }

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus _workFlowStatus = WorkFlowStatus::Success;
};

// Sends nothing.
class WorkNode_Action_FarmSpeedUpPlant2 final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

}  // namespace thornvale
