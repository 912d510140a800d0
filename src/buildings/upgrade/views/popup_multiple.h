#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace thornvale {

class BaseUIView;

// The collection-rate button of a popup that covers the top bar: steps to the next multiple, pulses
// the button for a while, and tells the map and the top bar. Gives the pulse's timer, which
// replaces `pulseTimer`.
int StepPopupMultiple(Handle<Node> button, Handle<engine::Text> label, int pulseTimer);

// On opening such a popup: its collection-rate button shows, at rest, only while the option is
// open, and the energy text moves aside for it; the energy glow and the tip are hidden.
void ShowPopupMultipleOnOpen(const BaseUIView& popup);

}  // namespace thornvale
