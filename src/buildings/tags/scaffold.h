#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "tables/fwd.h"

// The works that stand in a building's place while it is upgraded or repaired.
namespace thornvale::Scaffold {

// "Prefab/Spine/xiushanfeixu" followed by the footprint's rows and columns.
std::string PathOf(const Ground_tile& tile);
// A new one, as an entity of its own; none when there is no such template.
Handle<Node> Show(const Ground_tile& tile, int& entityId);
// Puts it on the building, drawn above `picture`, its finishing sparkle apart and hidden.
void Place(const Handle<Node>& scaffold, const Handle<Node>& building, const Handle<Node>& picture);

}  // namespace thornvale::Scaffold
