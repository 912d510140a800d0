#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace thornvale {

// A button that visits another player's island, marked as visited before or not.
class OtherFarmJumpButton : public Component {
 public:
  void SetUID(int npcId, int64_t uid, const std::string& name, int level);
};

}  // namespace thornvale
