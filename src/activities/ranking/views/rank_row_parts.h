#pragma once

#include "engine/scene/node.h"

namespace engine {
class Image;
}  // namespace engine

// What every row of a ranking list shows alike.
namespace thornvale::RankRow {

// A robot (head photo -1) has the dark head and the plain frame; a missing frame is the plain one.
void ShowHead(Handle<engine::Image> head, Handle<engine::Image> frame, int headPhoto,
              int headFrame);
// The effects of ranks 1 to 3, child i for rank i + 1, hidden above the list's top edge.
void ShowTopEffect(Handle<Node> effectRoot, int ranking, bool belowTopEdge);
void HideEffects(Handle<Node> effectRoot);
// "..." for a rank outside 1 to the list's length.
std::string RankText(int ranking, int count);
// Shows the player's own row pinned over the list's top or bottom edge, its mask on the list's
// side.
void ShowPinned(Handle<Node> ownRow, bool atTop);

}  // namespace thornvale::RankRow
