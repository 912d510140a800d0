#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace thornvale {

// The collection-rate button of a popup that covers the top bar: steps to the next multiple, pulses
// the button for a while, and tells the map and the top bar. Gives the pulse's timer, which
// replaces `pulseTimer`.
int StepPopupMultiple(Handle<Node> button, Handle<engine::Text> label, int pulseTimer);

}  // namespace thornvale
