#pragma once

#include <algorithm>
#include <array>

// The items that features single out.
namespace thornvale::ItemConst {

inline constexpr int GoldenKeyId = 43013026;
inline constexpr std::array GoldenPropIds = {43013023, 43013024, 43013025, GoldenKeyId};
// These fly to the HUD whenever they are received.
inline constexpr std::array DropSeedIds = {43013039, 43013040, 43013041};
inline constexpr std::array ExpBookIds = {43021601, 43021602, 43021603};

constexpr bool IsGoldKey(int id) { return id == GoldenKeyId; }
constexpr bool IsGoldProp(int id) { return std::ranges::count(GoldenPropIds, id) > 0; }
constexpr bool IsDropSeedId(int id) { return std::ranges::count(DropSeedIds, id) > 0; }
constexpr bool IsExpBookId(int id) { return std::ranges::count(ExpBookIds, id) > 0; }
// -1 for another item.
constexpr int GetExpBookIndex(int id) {
  const auto found = std::ranges::find(ExpBookIds, id);
  return found == ExpBookIds.end() ? -1 : static_cast<int>(found - ExpBookIds.begin());
}

}  // namespace thornvale::ItemConst
