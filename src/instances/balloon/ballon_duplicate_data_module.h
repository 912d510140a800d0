#pragma once

#include "core/prelude.h"

namespace thornvale {

// The bosses that the balloon flies to.
class BallonDuplicateDataModule : public RefCounted {
 public:
  // Whether any of them may still be challenged.
  bool isChallengeChance() const;
  // The kind of task that the player chose for the balloon.
  int curChooseTaskType = 0;
};

}  // namespace thornvale
