#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

namespace WorkNodeViewDefine {
// Draws the node among the guide's overlays.
void AddCanvasLayer(Handle<Node> node);
}  // namespace WorkNodeViewDefine

}  // namespace thornvale
