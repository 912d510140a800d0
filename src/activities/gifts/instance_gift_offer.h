#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace engine {
class Text;
}

namespace thornvale {

struct ShopMall_Purchase;

// What the store packs of an island's time-limited duplicate show and how they are bought: the
// blind boxes' elf panels and the elves' pack both offer them.

// How many rewards a package shows at the top left and at the bottom right: "n_m", else 2 and 1.
std::pair<int, int> RewardShow(const std::string& text);
// "n%" in the text; its frame only for a discount.
void ShowDiscount(Handle<engine::Text> text, int discount);
// Shows a reward in a slot's "icon" and "num"; a card pack shows the purchase's own picture.
void FillSlot(Handle<Node> slot, const AssetsEntry& reward, const ShopMall_Purchase& purchase,
              Handle<Node> prompt);
// The top-left rows: the first row's slots, then the second row's, up to `shown` rewards.
void FillTopLeft(Handle<Node> first, Handle<Node> second, const std::vector<AssetsEntry>& rewards,
                 int shown, const ShopMall_Purchase& purchase, Handle<Node> prompt);
// The building named by the purchase's parameter remembers which gift was bought for it, and the
// gift module runs the purchase.
void BuyInstanceGift(const ShopMall_Purchase& purchase);

}  // namespace thornvale
