#pragma once

#include "core/prelude.h"

namespace thornvale {

// Fits a boss battle's timeline to the screen: each rectangle directly under its node takes the
// size of the interface's canvas when it starts.
class BossBattleTimelineAdaptation : public Component {
 private:
  void Start() override;
};

}  // namespace thornvale
