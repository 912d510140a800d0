#pragma once

#include <string>

#include "guide/nodes/work_node_action_ui2.h"
#include "guide/work_flow_building_effect.h"

namespace thornvale {

struct StoryDialogue_Data;
class WorkNodeView_StoryDialogView2;

// Plays one line of the story: a building's effect or a scene, a camera move, or a spoken line in
// the story dialog, ending when the player goes on, the scene ends or the camera arrives.
class WorkNode_Action_StoryDialog2Open : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return mStatus; }
  void OnStop() override;
  void handleEvent(const EventObject& event) override;

  // The line the node plays; looked up again each time.
  Ref<const StoryDialogue_Data> DialogueRow() const;
  bool IsModeActBuildingEffect() const;
  bool IsFungusPrefab() const;
  bool IsModeMapMove() const;
  bool IsModeActXXX() const { return IsModeActBuildingEffect() || IsFungusPrefab(); }
  bool IsModeScreenCapture() const;
  static Vec3 ParseRoleActVector3(const std::string& text);
  // The effect of the line's "cell|path|seconds|position".
  WorkFlow_BuildingEffectGenerate BuildingEffect() const;

 protected:
  void OnReset() override;

  Ref<WorkNodeView_StoryDialogView2> CreateView();
  void ChooseMode();
  virtual void StartDialog();
  void SetMessage(const Ref<WorkNodeView_StoryDialogView2>& view);
  void SetModel(const Ref<WorkNodeView_StoryDialogView2>& view);
  void SetButton(const Ref<WorkNodeView_StoryDialogView2>& view);
  void PlayTimeLine(const Ref<WorkNodeView_StoryDialogView2>& view, Callback<> finish);
  static void SaveCache(int id);
  // Ends the line when its speaker has finished.
  void FinishOnceSpoken();
  void CloseDialog();

  WorkFlowStatus mStatus = WorkFlowStatus::Running;
  bool mIsFinishTextSlowly = false;
  bool mIsFinishAnimationSP = false;
  std::string _flowchart;

 private:
  void StartRoleAct();
  void StartMapMove();
  void ShowCharactersAgain();
};

// A line in a dialog that stays open from line to line; a tap anywhere goes on.
class WorkNode_Action_StoryDialog2OpenBlend : public WorkNode_Action_StoryDialog2Open {
 public:
  void OnStart() override;
  void OnStop() override;
  void OnDestroy() override;

 protected:
  virtual bool TapAnywhere() const { return true; }
  virtual void LogSkippable(int) const {}
  void StartDialog() override;
  void StartBlend();

 private:
  Ref<WorkNodeView_StoryDialogView2> InitView();
  void SetTextSlowly(const Ref<WorkNodeView_StoryDialogView2>& view);
  void OnClick(int id);
  void OnSkip();
  void Redraw(const Ref<WorkNodeView_StoryDialogView2>& view);
  // A reply of a choice: false when the choice ends the line's run here.
  bool TakeReply(int id);
  void GoOn(int id, int rowId);

  int _canSkipIndex = 0;
};

// As the one before, but only its buttons go on.
class WorkNode_Action_StoryDialog2OpenJustBtnBlend final
    : public WorkNode_Action_StoryDialog2OpenBlend {
 public:
  void OnStart() override;

 protected:
  bool TapAnywhere() const override { return false; }
  void LogSkippable(int canSkipIndex) const override;
};

// Closes the dialog when it starts.
class WorkNode_Action_StoryDialog2Close final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

// Closes the dialog at its first update.
class WorkNode_Action_StoryDialog2CloseBlend final : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus mStatus = WorkFlowStatus::Running;
};

}  // namespace thornvale
