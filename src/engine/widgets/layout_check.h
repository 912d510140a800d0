#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// What is visibly wrong in the active tree of `root`, a line each: a text that does not fit its
// rectangle, a member that sticks out of its layout group, a control or text off the screen.
std::vector<std::string> FindLayoutFaults(Handle<Node> root);

}  // namespace engine
