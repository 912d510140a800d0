#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "ui/tip_direction.h"

namespace thornvale {

// Puts a tip beside the node it explains, on the side it is told, `offset` further out, with its
// background `bg` on the same pivot, and keeps a frame of `frame` (the tip's size when 0) on
// screen.
void PlaceTipBeside(Handle<Node> tip, Handle<Node> bg, Handle<Node> target, TipDirection direction,
                    float offset, Vec2 frame = Vec2(0));

}  // namespace thornvale
