#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace thornvale {

// A way to earn an elves' activity's score, in a task cell of the spirit temple or the elves'
// gift: its kind's icon (the currency spent, building, planting or the item got) and its text.
void ShowSanctuaryTerm(Handle<engine::Image> icon, Handle<engine::Text> text,
                       const ElvesSanctuary_Term& term);

}  // namespace thornvale
