#pragma once

#include "core/prelude.h"

namespace engine {
class Text;
}

namespace thornvale {

// A total price of the skin views: white on brown when the player can pay it, red otherwise.
void ShowSkinPrice(Handle<Text> text, bool isenougth, int total);

}  // namespace thornvale
