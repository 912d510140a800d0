#pragma once

#include "core/prelude.h"

// Places on a new player's island; see content/world/Maps/100000.txt. A building is named by its
// origin, the cell of its footprint that is lowest on the screen.
namespace thornvale::island {

inline constexpr Vec2i kCottage{28, 143};
inline constexpr Vec2i kWarehouse{33, 143};
inline constexpr Vec2i kCabin{23, 142};
inline constexpr Vec2i kFeedMill{38, 143};
inline constexpr Vec2i kCoop{38, 138};
inline constexpr Vec2i kPier{27, 127};
inline constexpr Vec2i kLighthouse{18, 140};
// The lighthouse's top, clear of the buttons along the bottom of the screen.
inline constexpr Vec2i kLighthouseTop{19, 141};
inline constexpr Vec2i kBeachStall{33, 128};
inline constexpr Vec2i kMarket{38, 133};
inline constexpr Vec2i kAppleTree{26, 146};
inline constexpr Vec2i kBeehive{26, 144};
inline constexpr Vec2i kRuin{38, 147};
inline constexpr Vec2i kBench{27, 134};
inline constexpr Vec2i kMine{30, 147};
inline constexpr Vec2i kMagicSandbox{41, 147};
inline constexpr Vec2i kAirport{24, 138};
// The bubble over the airport that offers its balloon's flights to the bosses.
inline constexpr char kBalloonBubble[] = "Pend/*/showRoot/../bgButton";
inline constexpr Vec2i kVisitLodge{19, 133};
inline constexpr Vec2i kActivityCentre{32, 148};
inline constexpr Vec2i kLuckyOarBoat{30, 135};

inline constexpr Vec2i kPlotA{28, 139};
inline constexpr Vec2i kPlotB{29, 139};
inline constexpr Vec2i kPlotC{30, 139};
inline constexpr Vec2i kPlotD{31, 139};
inline constexpr Vec2i kPlotE{32, 139};
inline constexpr Vec2i kPlotF{33, 139};

// Things to clear. The stump is hemmed in on all four sides; each boulder bars a region.
inline constexpr Vec2i kWeeds{32, 134};
inline constexpr Vec2i kRock{34, 132};
inline constexpr Vec2i kEnclosedStump{24, 148};
inline constexpr Vec2i kWestBoulder{31, 150};
inline constexpr Vec2i kEastBoulder{42, 136};
inline constexpr Vec2i kNorthBoulder{42, 150};
// A crate that a video opens, and a stone that waits for a later era, at the west shore.
inline constexpr Vec2i kCrate{20, 149};
inline constexpr Vec2i kMossyStone{22, 146};
// A spent powder keg east of the coop, with weeds and a bush beside it.
inline constexpr Vec2i kSpentKeg{42, 139};

// The origin of four by four free cells, a free cell, and cells that take no building.
inline constexpr Vec2i kMeadow{33, 133};
inline constexpr Vec2i kFreeCell{31, 135};
inline constexpr Vec2i kPath{33, 137};
inline constexpr Vec2i kPond{25, 133};
inline constexpr Vec2i kFog{46, 139};
// Land for sale at the east shore, and the sign that says so.
inline constexpr Vec2i kForSale{46, 130};
inline constexpr Vec2i kSaleSign{45, 129};
inline constexpr Vec2i kSea{19, 129};

}  // namespace thornvale::island
