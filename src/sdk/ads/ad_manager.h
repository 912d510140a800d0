#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// Plays rewarded ads.
class AdManager : public Component {
 public:
  // Hands the player's consent to the ad mediation.
  static void Agreement();
  // Whether an ad is ready; if not, `isNotAdTip` tells the player.
  static bool CanShow(bool isNotAdTip);
};

}  // namespace thornvale
