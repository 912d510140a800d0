#pragma once

#include <string>

#include "guide/arrow_helper.h"
#include "guide/nodes/work_node_action_ui2.h"

namespace thornvale {

// Puts the guide's pointer where the row says: at a widget, a building, a scene object or from one
// to another. It finishes at its first update and leaves the pointer up.
class WorkNode_Action_ArrowGuide2Open final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
  void OnStop() override;
  void OnDestroy() override;

  bool Is_UI_To_UI() const;
  bool Is_UI_To_Ground() const;
  bool Is_Ground_To_Ground() const;
  bool Is_To_Ground_Only() const;
  bool Is_To_UI_Only() const;
  bool Is_To_GameObject3D_Only() const;
  // Two numbers parted by "|", else none.
  Vec2 GetOffsetFromTableData() const;
  // "x,y,z", each truncated.
  static Vec3i ParseCellVector3(const std::string& text);
  // Cuts the hole over the widget that the arrow points at; false when there is none.
  bool HandleUI();

 private:
  Task<> Point();
  // False when the step ends with an error instead.
  bool PointAtGround();
  Task<bool> PointAtUI();
  Task<> WaitForTheViewAgain(std::string viewName);
  // The last live binder of the main task view that a forced task guide may point at.
  std::optional<int> LastTaskBinder() const;
  bool IsForcedTaskGuide() const;

  ArrowSetting _setting;
  int _binderId = 0;
  Routines _routines;
};

// Takes the pointer and the hole away and gives the camera back.
class WorkNode_Action_ArrowGuide2Close final : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override;
};

// The same placements for the hand, which has no look of its own yet.
class WorkNode_Action_HandGuide2Open final : public WorkNode_Action_UI2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }

  bool Is_UI_To_UI() const;
  bool Is_UI_To_Ground() const;
  bool Is_Ground_To_Ground() const;
  bool Is_To_Ground_Only() const;
  bool Is_To_UI_Only() const;
  bool Is_To_GameObject3D_Only() const;
};

class WorkNode_Action_HandGuide2Close final : public WorkNode_Action_UI2 {
 public:
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
};

}  // namespace thornvale
