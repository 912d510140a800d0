#pragma once

#include <optional>
#include <vector>

#include "core/local_message_type.h"
#include "guide/nodes/work_node_action_ui2.h"

namespace thornvale {

// Waits for the game event that the row's WaitEvent names, filtered by the view or task it names.
class WorkNode_Action_WaitEvent2 final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return mStatus; }
  void handleEvent(const EventObject& event) override;

  // The task that the row waits for is on the main task strip already.
  bool ExistMainTask() const;

 protected:
  void OnReset() override;

 private:
  void DisableInteraction();
  bool PassesFilter(const EventObject& event) const;

  WorkFlowStatus mStatus = WorkFlowStatus::Running;
  LocalMessageType mEvent = LocalMessageType::CC_GUIDE_FEED_COW_VIEW_DRAG_FERTILIZER_START;
  bool _listening = false;
  std::vector<Handle<Node>> selectBinder;
};

// Holds all input for the row's WaitTime, in seconds.
class WorkNode_Action_WaitTime2 final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return status; }

 protected:
  void OnReset() override;

 private:
  void TimerCallBack();

  WorkFlowStatus status = WorkFlowStatus::Success;
  std::optional<int> _timer;
  bool _locked = false;
};

// Waits for the player's choice in a dialogue, listening from its making on, and joins the guide
// that the choice names.
class WorkNode_Action_WaitChooseEvent2 final : public WorkNode_Action_FunctionBase2 {
 public:
  void Init();
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return mStatus; }
  void handleEvent(const EventObject& event) override;

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus mStatus = WorkFlowStatus::Running;
};

}  // namespace thornvale
