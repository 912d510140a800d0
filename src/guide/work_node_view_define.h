#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

namespace WorkNodeViewDefine {
inline constexpr int CanvasSortLayer = 30000;
// A battle or an exploration is on the screen.
bool IsBattleScene();
// In a battle or an exploration, draws the node above their views; elsewhere it changes nothing.
void AddCanvasLayer(Handle<Node> node);
}  // namespace WorkNodeViewDefine

}  // namespace thornvale
