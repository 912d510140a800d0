#pragma once

#include <vector>

#include "guide/nodes/work_node_action_ui2.h"

namespace thornvale {

// Opens the row's UIName; only the task tip gets the row.
class WorkNode_Action_UIShow2 final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

// Closes the row's UIName; without one, every view but the HUD, the level-up and the dialogue.
class WorkNode_Action_UIClose2 final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

// Shows or hides one bound part of a view, once the view is there.
class WorkNode_Action_UIActivePart2 : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;

 protected:
  void OnReset() override;
  virtual bool Shown() const { return true; }

 private:
  Handle<Node> gameObject;
};

class WorkNode_Action_UIUnActivePart2 final : public WorkNode_Action_UIActivePart2 {
 protected:
  bool Shown() const override { return false; }
};

// Makes the bound widgets of the HUD, or of the row's view, usable again. While a forced guide
// runs, the HUD stays locked.
class WorkNode_Action_UIEnableInteraction2 : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;
  virtual bool IsActivity() const { return true; }

 protected:
  void OnReset() override;

 private:
  void FindObjWithInteractionId();
  void FindGoBySelectBinderData(Handle<Node> root);
  void SetValue(const Handle<Node>& node, bool isAvailable) const;

  std::vector<Handle<Node>> selectBinder;
};

// Makes them inert: the guide's second step.
class WorkNode_Action_UIDisEnableInteraction2 final : public WorkNode_Action_UIEnableInteraction2 {
 public:
  bool IsActivity() const override { return false; }
};

// Takes the row's main tasks, and holds the island still until the first one comes.
class WorkNode_Action_TouchTask2 final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return status; }
  void handleEvent(const EventObject& event) override;

 protected:
  void OnReset() override;

 private:
  void TryTakeTask();

  WorkFlowStatus status = WorkFlowStatus::Success;
  bool _locked = false;
};

}  // namespace thornvale
