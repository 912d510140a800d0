#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace thornvale {

// A copy of an exploration template at the parent's origin, or none for a missing template, which
// is reported unless it may well be absent.
Handle<Node> SpawnExploreAsset(std::string_view path, const Handle<Node>& parent = {},
                               bool mayBeAbsent = false);

}  // namespace thornvale
