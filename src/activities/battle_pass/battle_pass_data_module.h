#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The battle pass: a track of levels climbed with the points that other features earn.
class BattlePassDataModule : public RefCounted {
 public:
  // Whether the pass runs and the player may take part; the argument is not used.
  bool IsOpen(int param = 0) const;
  // What waits for the player on the pass.
  int GetRed() const;
  // The entrance's icon of the current pass; empty while there is none.
  std::string CurrentIcon() const;
  // A reward in diamonds waits to be taken on the pass.
  bool IsHaveDiamondReward() const;
};

}  // namespace thornvale
