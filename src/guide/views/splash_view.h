#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The logo at the start of the game.
class SplashView : public Component {
 public:
  // Ends when it has faded out.
  Task<> PlayVideo();
};

}  // namespace thornvale
