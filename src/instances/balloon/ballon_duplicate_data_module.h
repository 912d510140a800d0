#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The bosses that the balloon flies to.
class BallonDuplicateDataModule : public RefCounted {
 public:
  // Whether any of them may still be challenged.
  bool isChallengeChance() const;
  // Whole seconds until the bosses are renewed.
  int GetRefreshSeconds() const;
  // The kind of task that the player chose for the balloon.
  int curChooseTaskType = 0;
  // The task to preselect when the task view opens; 0 for none.
  int curChooseBossId = 0;
  // The server's record of each balloon type, by type.
  std::map<int, Ref<protos::GetBallonDuplicateInfoItem>> AllDuplicateShow() const;
  // The tasks of that balloon type in table order; with `levelLimit`, only those the player's
  // level allows.
  std::vector<Ref<BallonDuplicate_Boss>> GetBossList(int type, bool levelLimit) const;
};

}  // namespace thornvale
