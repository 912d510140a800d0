#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// What is visibly wrong in the active tree of `root`, a line each: a text that does not fit its
// rectangle, a member that sticks out of its layout group, a control or text off the screen.
std::vector<std::string> FindLayoutFaults(Handle<Node> root);

// The buttons under `roots` that stand over one another on the screen, a line for each pair; only
// those whose centre lies in `region` (screen pixels), or anywhere without one. A button counts
// with what it draws that takes taps and with its texts; a button inside another belongs to it.
std::vector<std::string> FindOverlappingButtons(const std::vector<Handle<Node>>& roots,
                                                std::optional<Rect> region = std::nullopt);

// The texts under `roots` whose inked part, where no clip mask hides it, meets `area` (screen
// pixels).
std::vector<Handle<Node>> FindTextsUnder(const Rect& area, const std::vector<Handle<Node>>& roots);

}  // namespace engine
