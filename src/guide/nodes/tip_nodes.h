#pragma once

#include "guide/nodes/work_node_action_ui2.h"

namespace thornvale {

class WorkNodeView_SwitchMask2;

// Fades the screen to black, and leaves it so.
class WorkNode_Action_SwitchMask2Open final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;

 private:
  Ref<WorkNodeView_SwitchMask2> mView;
};

// Fades the black screen back, then takes the veil away.
class WorkNode_Action_SwitchMask2Close final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;

 private:
  Ref<WorkNodeView_SwitchMask2> mView;
};

// Shows the speaker's tip of the row's StoryDialogID, a row of GuideCharacterTip_Data.
class WorkNode_Action_StoryTip2Open final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

class WorkNode_Action_StoryTip2Close final : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;
};

}  // namespace thornvale
