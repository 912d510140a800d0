#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// Plays rewarded ads.
class AdManager : public Component {
 public:
  // Hands the player's consent to the ad mediation.
  static void Agreement();
};

}  // namespace thornvale
