#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Shrinks a bubble as the camera moves away, and hides it in edit mode.
class UIBubble : public Component {};

}  // namespace thornvale
