#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

// Testing and settling costs. The usual way to spend:
//
//   TryPayNotEnoughAssets(GetNotEnoughAssets(cost), {this, [this](bool covered) {
//     if (covered) PostUpgrade();  // The server takes the whole cost.
//   }});
namespace thornvale {

AssetsEntry ProtoToAssets(const protos::Assets& assets);
std::vector<AssetsEntry> ProtoToAssets(const std::vector<Ref<protos::Assets>>& assets);
inline std::vector<AssetsEntry> CovertProtoAssetsToAssets(
    const std::vector<Ref<protos::Assets>>& assets) {
  return ProtoToAssets(assets);
}
Ref<protos::Assets> AssetsToProto(const AssetsEntry& entry);
std::vector<Ref<protos::Assets>> AssetsToProto(const std::vector<AssetsEntry>& entries);
// Sums the entries of the same thing, in the order of first appearance.
std::vector<AssetsEntry> MergeAllAssets(const std::vector<AssetsEntry>& values);

// From here on, a kind other than Currency and Item throws std::out_of_range.
int GetOwnCountByAssetsType(AssetsType assetsType, int id);
int GetOwnCount(const AssetsEntry& entry);
bool IsEnough(const AssetsEntry& entry);
// What lacks of each entry; empty when all is held.
std::vector<AssetsEntry> GetNotEnoughAssets(const std::vector<AssetsEntry>& cost);

// Whether something listed cannot, or can, be bought with diamonds.
bool IsContainDontCanPayAsset(const std::vector<AssetsEntry>& entries);
bool IsContainCanPayAsset(const std::vector<AssetsEntry>& entries);
// A single item, and the game knows where it comes from.
bool IsOnlyContainCanSkipItem(const std::vector<AssetsEntry>& entries);

// Asks the player to confirm a price of diamonds alone, and pays nothing. Any other price is
// never answered.
void TryTipPayAssets(const std::vector<AssetsEntry>& price, Callback<void(bool)> callBack);
void TryTipPayAssets(const AssetsEntry& price, Callback<void(bool)> callBack);

// Offers what is missing for diamonds, and answers true once nothing is. With `isCanSkip` a lone
// item that is not for sale leads to its source. Returns whether the buy window opened.
bool TryPayNotEnoughAssets(const std::vector<AssetsEntry>& missing, Callback<void(bool)> callBack,
                           bool isCanSkip = true, const std::string& from = {},
                           Callback<> skipaction = {});
bool TryPayNotEnoughAssets(const AssetsEntry& missing, Callback<void(bool)> callBack,
                           bool isCanSkip = true, const std::string& from = {});

// Has the server take the currencies, and then the items.
void TryPayAssets(const std::vector<AssetsEntry>& cost, Callback<void(bool)> callBack);

// How often the buy window opened on each counted island, as the server's record keeps them.
std::vector<int>& DuplicatePopUpCounts();

}  // namespace thornvale
