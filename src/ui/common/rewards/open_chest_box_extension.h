#pragma once

#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// One of a chest's assets, with the world position of the slot in which it was shown.
struct ChestSlot {
  AssetsEntry asset;
  Vec2 position{};
};
using ChestCallback = Callback<void(const std::vector<ChestSlot>&)>;

// Opens a chest in front of the player, and then flies its currencies and items to the HUD.
namespace OpenChestBoxExtension {

// After what is queued on the sequence line. `normalAssets` are shown in a second row.
void OpenChestBoxView(Vec2 startPos, std::vector<AssetsEntry> assets, ChestCallback callBack = {});
void OpenChestBoxView(Vec2 startPos, std::vector<AssetsEntry> assets,
                      std::vector<AssetsEntry> normalAssets, ChestCallback callBack = {});
// At once.
void OpenChestBoxViewNoQue(Vec2 startPos, std::vector<AssetsEntry> assets, ChestCallback callBack,
                           Callback<> endcb);

}  // namespace OpenChestBoxExtension
}  // namespace thornvale
