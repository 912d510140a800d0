#pragma once

#include <string>
#include <vector>

#include "farm/pasture/feed_cow_field_data.h"
#include "tables/fwd.h"

// What the pasture's view, its cells and its bubbles do alike.
namespace thornvale {

inline constexpr char kFeedCowView[] = "FeedCowView";

void CloseFeedCowView();
// Whether the warehouse has no room for the pasture's product; the player is told. False, and
// logged, for a pasture or a product without its row.
bool ProductLacksRoom(const Ref<Farm_FarmData>& farm);
protos::FlowerBuildingNewUpdateData_C FieldRequest(const std::string& sid, int gridIndex,
                                                   CowBehaver behaver);
// What collecting the product of one animal earns: each product its experience, raised by the
// share that the pasture's level adds (`level` is null for a pasture without upgrades), rounded up.
int CollectedExperience(const Farm_FarmData& farm, const BuildUpdate_data* level);
// Flies the currencies and items from that world position of the interface.
void DropPastureAssets(const std::vector<Ref<protos::Assets>>& assets, Vec2 origin);

}  // namespace thornvale
