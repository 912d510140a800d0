#pragma once

#include <cstdint>

namespace engine {

// How many times the placement of any node has changed in this thread, whether or not its world
// transform had been read since: what keeps placements of its own can tell when to look again.
uint64_t PlacementChanges();

}  // namespace engine
