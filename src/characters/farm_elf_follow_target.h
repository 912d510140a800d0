#pragma once

#include "core/prelude.h"

namespace thornvale {

class FarmElf_AI;
class FarmElfAI_Common;
class FarmElfAIController;

// Walks one step behind another character: to the cell that character has just left, or beside it
// when they would meet.
class FarmElf_followTarget : public Component {
 public:
  // Throws for no character to follow, or without an AI of its own to walk with.
  void Initialize(int targetCid);
  void Dispose();
  bool Pause() const { return _pause; }
  void Pause(bool pause) { _pause = pause; }
  bool Moving() const;
  bool RoleMoveToSelf() const { return _selfTargetCellPoint == _lastTargetCellPoint; }

 private:
  void Update() override;
  bool CheckTargetIsExist();
  bool CheckTargetIsMove();
  // A free side neighbour of the cell, other than the target's; (0, 0, 0) for none.
  Vec3i GetSurroundedCanMovePoint(Vec3i cell) const;
  void StartMove();
  // Puts the follower beside its target at once.
  void ResetSelf();
  Vec3i TargetCell() const;

  int _targetCid = 0;
  Handle<FarmElfAI_Common> _target;
  FarmElfAIController* _aiController = nullptr;
  Handle<FarmElf_AI> _ai;
  bool _pause = false;
  Vec3i _lastTargetCellPoint{0, 0, 0};
  Vec3i _selfTargetCellPoint{0, 0, 0};
  Vec3i _tempSelfTargetCellPoint{0, 0, 0};
};

}  // namespace thornvale
