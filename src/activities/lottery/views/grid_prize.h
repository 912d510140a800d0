#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "util/assets_entry.h"

namespace engine {
class Image;
}

namespace thornvale {

// A prize of a grid lottery's row: the first of its assets, or else its blind box, which counts as
// one of it. A row with neither shows nothing.
struct GridPrize {
  AssetsEntry asset;
  int blindBoxId = 0;

  bool IsBlindBox() const { return blindBoxId != 0; }
  bool IsEmpty() const { return !IsBlindBox() && asset.id == 0 && asset.count == 0; }
  int Count() const { return IsBlindBox() ? 1 : asset.count; }
  // An item box, whose contents a tip lists.
  bool IsBox() const;
};

GridPrize PrizeOf(std::string_view assets, std::string_view blindBoxId);
// The blind box's own icon, or the icon of the item of its id.
void LoadPrizeIcon(const Handle<Image>& icon, const GridPrize& prize);
// A tap on the node lists what a blind box or an item box may hold; false for any other prize.
bool AttachPrizeTip(const Handle<Node>& node, const GridPrize& prize);

}  // namespace thornvale
