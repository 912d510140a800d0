#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Node;
}  // namespace engine

namespace thornvale {

// Whether the game has the view of that key; a button that would open one that it lacks stays
// hidden.
bool IsViewBuilt(const std::string& key);
// Hides the button unless its view is built; says whether it shows.
bool ShowIfBuilt(Handle<engine::Node> button, const std::string& key);

}  // namespace thornvale
