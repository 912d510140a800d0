#pragma once

#include <vector>

#include "guide/nodes/work_node_action_ui2.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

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

class WorkNodeView_UIAnimation2;

// Plays the row's animation over the screen and goes on at once.
class WorkNode_Action_UIShow2OpenAnimationCommon : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }

 protected:
  // The open animation view, or a new one playing the row's template; with its first child.
  std::pair<Ref<WorkNodeView_UIAnimation2>, Handle<Node>> CreateView();
};

// The same, held until the player dismisses it: its buttons come alive after two seconds.
class WorkNode_Action_UIShow2OpenAnimation final
    : public WorkNode_Action_UIShow2OpenAnimationCommon {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;
  void handleEvent(const EventObject& event) override;

 protected:
  void OnReset() override;

 private:
  void ShowButtons();
  void Dismiss();

  Ref<WorkNodeView_UIAnimation2> ui;
  Handle<Button> bgButton;
  Handle<Button> btn;
  Handle<CanvasGroup> canvasGroup;
  WorkFlowStatus mStatus = WorkFlowStatus::Running;
  float time_ = 0;
  bool isShowBtn = false;
};

// Closes the animation.
class WorkNode_Action_UIShow2CloseAnimationCommon : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

class WorkNode_Action_UIShow2CloseAnimation final
    : public WorkNode_Action_UIShow2CloseAnimationCommon {};

}  // namespace thornvale
