#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// The badge of the edit dialog's message button: it shows, and moves, while new likes or
// messages of visitors wait.
class OtherFarmIcon : public Component {
 public:
  void SetData(int likeNum, int msgNum);
};

}  // namespace thornvale
