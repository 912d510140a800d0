#pragma once

#include "guide/nodes/work_node_action_world_map2.h"

namespace thornvale {

// Waits, running, for the camera to arrive; a reset waits again.
class GuideCameraMove : public WorkNode_Action_WorldMap2 {
 public:
  WorkFlowStatus OnUpdate() override { return mMaskStatus; }

 protected:
  void OnReset() override;
  // The camera's completion call.
  Callback<> Arrived();
  // The row's move time: 0 is half a second, and a negative one counts as its size.
  float Duration() const;

  WorkFlowStatus mMaskStatus = WorkFlowStatus::Running;
};

// Frames the building of the row's MapMoveToBuilding, on its "movepos" point where it has one.
class WorkNode_Action_MoveToBuilding2 final : public GuideCameraMove {
 public:
  void OnStart() override;
};

// Glides to the row's MapMoveToCell; hides the unlock tags when it gets there during a guide.
class WorkNode_Action_MoveToGroundCell2 final : public GuideCameraMove {
 public:
  void OnStart() override;
  static Vec3i ParseCellVector3(const std::string& text);

 private:
  void Arrive();
};

// Glides to the ruin tag of the row's GroundLockID.
class WorkNode_Action_MoveToBoss2 final : public GuideCameraMove {
 public:
  void OnStart() override;
};

// Switches the colliders of a scene object named in the row on or off.
class WorkNode_Action_EnableOrDisEnableCollider2 final : public WorkNode_Action_FunctionBase2 {
 public:
  void OnStart() override;
  WorkFlowStatus OnUpdate() override { return WorkFlowStatus::Success; }
  static void SetCollider(Handle<Node> object, bool value);
};

// Shows or hides a scene object named in the row, or the child of a path, even an inactive one.
class WorkNode_Action_GameObjectIsActive2 final : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override;

 private:
  static constexpr char flag = '_';
};

// Slides the HUD's gift or activity bar in as the step ends.
class WorkNode_Action_OpenHudGiftSlider : public WorkNode_Action_FunctionBase2 {
 public:
  WorkFlowStatus OnUpdate() override { return _workFlowStatus; }
  virtual bool Open() const { return true; }

 protected:
  void OnReset() override;

 private:
  WorkFlowStatus _workFlowStatus = WorkFlowStatus::Success;
};

// Slides it out.
class WorkNode_Action_CloseHudGiftSlider final : public WorkNode_Action_OpenHudGiftSlider {
 public:
  bool Open() const override { return false; }
};

}  // namespace thornvale
