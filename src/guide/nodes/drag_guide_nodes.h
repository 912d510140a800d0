#pragma once

#include <string>
#include <vector>

#include "guide/nodes/work_node_action_ui2.h"
#include "guide/nodes/work_node_action_world_map2.h"

namespace thornvale {

class FeedCowView;
class WorkNodeView_ArrowGuide_MergeGame;

// Teaches the seed or sickle drag: points plot by plot at the row's field until every plot is
// planted (or reaped), sends the batch, and ends a second after the server has taken it.
class WorkNode_Action_BuildDragGuide2 final : public WorkNode_Action_WorldMap2 {
 public:
  static constexpr char UI_FarmPlantView[] = "DialogFarmCropsPlant";
  static constexpr char UI_FarmReapView[] = "dialog_farm_reap";

  void OnStart() override;
  WorkFlowStatus OnUpdate() override;
  void handleEvent(const EventObject& event) override;
  // A lesson passed over, its field already sown or reaped, leaves neither crop dialog open: the
  // tap on the plot that the last hole showed may have opened one over what the next step shows.
  bool OnJumpNode() override;

  void DragToGameObject(Vec3i cell);
  // Every plot has a crop, else the first one without.
  bool HasAllCrop(Vec3i& firstEmpty) const;
  // Some plot still has a crop: the first such.
  bool HasAllNotReap(Vec3i& firstGrown) const;

 protected:
  void OnReset() override;

 private:
  std::string _OnStart_LogicUI() const;
  void _OnUpdate_LogicUI();
  void ResetEvent();
  void NextOnPlantForGuideEvent(Vec3i cell);
  void NextOnReapForGuideEvent(Vec3i cell);
  void Confirmed();

  WorkFlowStatus mStatus = WorkFlowStatus::Running;
  std::vector<Vec3i> pos_array;
  int pos_index = 0;
  int pos_count = 0;
  float mWait_Duration = 1;
  float mWait_DurationCount = 0;
  bool isWaitTime = false;
  std::string mUICurrent;
};

// Teaches dragging food onto every unlocked animal of the pasture's view.
class WorkNode_Action_FeedCowView2DragFertilizer final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;
  void handleEvent(const EventObject& event) override;
  bool OnUpdateInit();

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus mStatus = WorkFlowStatus::Running;
  int _items = 0;
  Ref<FeedCowView> viewModule;
  Handle<Node> gameObject;
  bool isInit = false;
  int mCurrentIndex = 0;
  std::vector<int> mList;
};

// Teaches collecting the product of three animals.
class WorkNode_Action_FeedCowView2DragMilk final : public WorkNode_Action_FunctionBase2 {
 public:
  static constexpr int COLLECT_COUNT = 3;

  void OnStart() override;
  WorkFlowStatus OnUpdate() override;
  void handleEvent(const EventObject& event) override;
  bool AddData();
  void CloseArrowGuide();

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus mStatus = WorkFlowStatus::Running;
  std::vector<int> mList;
  Ref<FeedCowView> viewModule;
  Handle<Node> gameObject;
  bool mIsInit = false;
  int countItems = 0;
  int count = 0;
};

// Points at each burning building of the row's kind until every fire is out.
class WorkNode_Action_PutoutFireGuide final : public WorkNode_Action_WorldMap2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return _curStatus; }
  void handleEvent(const EventObject& event) override;
  void UpdateArrow(Vec3i cell);
  void Next(Vec3i cell);

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus _curStatus = WorkFlowStatus::Running;
  int _firstIndex = 0;
  std::vector<Vec3i> _buildings;
};

// Shows the drag of a merge-board item to its cell until the player drops it there.
class WorkNode_Action_MergeGame final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return _workFlowStatus; }
  void handleEvent(const EventObject& event) override;
  // "x|y"; throws for anything else.
  Vec3i ParseCellPos() const;

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus _workFlowStatus = WorkFlowStatus::None;
  Ref<WorkNodeView_ArrowGuide_MergeGame> _arrowView;
  Vec3 _fromPos{0};
  Vec3 _toPos{0};
};

}  // namespace thornvale
