#pragma once

#include "guide/workflow/work_flow_engine.h"

namespace thornvale {

// A guide: the chain of its rows, between the nodes that lock the HUD and those that free it.
class GuideWorkFlowEngine final : public WorkFlowEngine {
 public:
  void SetGuideId(int id) { _firstGuideId = id; }
  void SetIsPanelGuide(bool value) { _isPanelGuide = value; }
  void SetMainLevelGuide(bool value) { _isMainLevelGuide = value; }
  bool IsMainLevelGuide() const { return _isMainLevelGuide; }

  // Puts the rows from that id into the running flow, after the node that waited for the choice.
  void JoinCurGuideNode(int startId);

 protected:
  void DoFork(WorkFlow& flow) override;
  std::string ClassName() const override { return "GuideWorkFlowEngine"; }

 private:
  // One node a row along the chain; stops after a dialogue that offers a choice.
  void CreateGuideNode(bool isLoop, int guideId, bool join);

  int _firstGuideId = 0;
  bool _isPanelGuide = false;
  bool _isMainLevelGuide = false;
};

// A story dialogue's chain of lines, each a dialogue node.
class FunctionGuideWorkFlowEngine final : public WorkFlowEngine {
 public:
  static constexpr int DIALOG_ACTION_ID = 34;

  void SetStoryDialogId(int id) { _storyDialogId = id; }

 protected:
  void DoFork(WorkFlow& flow) override;
  std::string ClassName() const override { return "FunctionGuideWorkFlowEngine"; }

 private:
  int _storyDialogId = 0;
};

// The dialogue of a story trigger; afterwards StoryDialogId tells where the chain ended.
class AOPStoryDialogueGuideWorkFlowEngine final : public WorkFlowEngine {
 public:
  static constexpr int DIALOG_ACTION_ID = 34;

  void SetStoryDialogId(int id) { StoryDialogId = id; }
  int StoryDialogId = 0;

 protected:
  void DoFork(WorkFlow& flow) override;
  std::string ClassName() const override { return "AOPStoryDialogueGuideWorkFlowEngine"; }
};

}  // namespace thornvale
