#pragma once

#include "engine/scene/component.h"

namespace thornvale {

// The scraps paper of one island, inside that island's duplicate icon: its countdown and cup, lit
// while a reward can be taken; a tap opens the island's scraps view.
class ScrapsIcon2 : public Component {
 public:
  void Initialize(int instanceId);
};

}  // namespace thornvale
