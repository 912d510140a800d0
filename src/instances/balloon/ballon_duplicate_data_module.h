#pragma once

#include "core/prelude.h"

namespace thornvale {

// The bosses that the balloon flies to.
class BallonDuplicateDataModule : public RefCounted {
 public:
  // Whether any of them may still be challenged.
  bool isChallengeChance() const;
};

}  // namespace thornvale
