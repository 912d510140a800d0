#pragma once

#include <tuple>

#include "guide/nodes/work_node_action_ui2.h"

namespace thornvale {

class WorkNodeView_HoleMask2;

// Darkens the screen evenly with the row's alpha; finishes at its first update.
class WorkNode_Action_CommonMask2Open final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

class WorkNode_Action_CommonMask2Close final : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;
};

// Darkens the screen but for a hole over the row's widget or building, and finishes when the
// player taps inside the hole.
class WorkNode_Action_HoleMask2Open final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override;

  void HandleGroundCell(const Ref<WorkNodeView_HoleMask2>& view, int holeID);
  void HandleUI(const Ref<WorkNodeView_HoleMask2>& view, int holeID);
  static Vec3i GetCellPosByBuildingId(int buildID);
  // The hole's centre in the canvas and its size; all 0 without a building on the cell.
  static std::tuple<Vec2, float, float> CalculateCutByCellPos(Vec3i cell);

 protected:
  void OnReset() override;

 private:
  // Opens the mask and cuts the row's hole; false when the mask does not open.
  bool ShowMask();
  bool IsGroundHole() const;
  void PutAwayTaskWindowOver(Rect hole);
  bool TapReachesBuilding(Vec2 screenPoint) const;
  // Whether a control seen in the hole, as a bubble over the building, took the tap there.
  bool ControlInTheHoleTakes(Vec2 screenPoint) const;
  // Whether a panel opened over the hole's place takes the taps meant for what the hole shows.
  bool IsHoleCovered() const;
  // Hides the mask while its hole is covered, so that the panel in the way can be closed, and
  // shows it again once the panel is gone.
  void GiveWayWhileCovered();
  void ShowLessonViews(bool show);
  void HoldWorldTaps(bool hold);
  WorkFlowStatus Finish();

  Ref<WorkNodeView_HoleMask2> mView;
  // The widget that a hole over the interface shows; none for a building's.
  Handle<Node> _target;
  bool _gaveWay = false;
  bool _holdsWorldTaps = false;
};

class WorkNode_Action_HoleMask2Close final : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;
};

}  // namespace thornvale
