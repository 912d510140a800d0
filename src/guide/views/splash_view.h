#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The logo at the start of the game.
class SplashView : public Component {
 public:
  void Fields(auto& visit) {
    visit("iconImg", iconImg);
    visit("bgImg", bgImg);
  }
  // Ends when it has faded out.
  Task<> PlayVideo();

  Handle<Image> iconImg;
  Handle<Image> bgImg;
};

}  // namespace thornvale
