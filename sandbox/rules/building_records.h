#pragma once

#include <string>
#include <vector>

#include "sandbox/server/player.h"

// What stands on the player's islands. The records are the saved ones: change one, then report it.
// Nothing here checks prices or free ground.
namespace sandbox {

using Building = Ref<protos::Building>;

// Raised once a building exists, and once it is gone.
struct BuildingAdded {
  Building building;
  // What an island's map puts down when the player first lands there: nobody built or bought it.
  bool scenery = false;
};
struct BuildingRemoved {
  Building building;
};

namespace detail {
template <class>
struct PartOfField;
template <class Part, class Field>
struct PartOfField<Field Part::*> {
  using type = Part;
};
}  // namespace detail

// A hook for `BuildingRemoved` that drops what a feature keeps of a building by its sid, in the
// field `kept` of the feature's part: what a building had goes with it.
template <auto kept>
void ForgetRemoved(Player& player, BuildingRemoved& removed) {
  using Part = typename detail::PartOfField<decltype(kept)>::type;
  (player.Part<Part>().*kept).erase(removed.building->sid);
}
// Raised before a building's upgrade starts, so that a feature may refuse it; and once an upgrade
// has raised the building's level.
struct UpgradeStarting {
  Building building;
};
struct BuildingUpgraded {
  Building building;
};

// Those of the island that the player is on, oldest first.
std::vector<Building> Buildings(Player& player);
std::vector<Building> BuildingsOfKind(Player& player, int cid);
// The same of any island, wherever the player is.
std::vector<Building> IslandBuildings(Player& player, int island);
std::vector<Building> IslandBuildingsOfKind(Player& player, int island, int cid);
// Null when the player has no such building.
Building FindBuilding(Player& player, const std::string& sid);
// Refuses when the player has no such building.
Building RequireBuilding(Player& player, const std::string& sid);

// What the reply being made answers. A reply in play names a building of the home island
// wherever the player is: away from home the client files it in the home island's map that it
// keeps, which it shows again on the way home without asking. A login's map is the whole of the
// island logged in on and names nothing of another.
enum class Asked { AtLogin, InPlay };
bool TellsOfHome(Player& player, Asked asked);

// Gives it a new sid and puts it on the island that the player is on, and in the reply.
Building AddBuilding(Player& player, int cid, int x, int y, int level = 1);
// Puts it on the home island, wherever the player is: what the home island is given at a login
// or a level belongs there even to a player who logs in on another island. The reply names it
// where `TellsOfHome` lets it.
Building AddHomeBuilding(Player& player, int cid, int x, int y, Asked asked);
// A building that goes up while the player looks at its island goes down on the map at once,
// without waiting for the island to be drawn again.
void PlaceAtOnce(Player& player, const Building& building);
// A building that went up by itself, told again with the answer to a later ask: the reply that
// told of it may have been lost, and a repeat of the ask stands for the lost one.
void TellAgain(Player& player, const Building& building);
// The same for every building of the kind on the home island.
void TellAgainOfKind(Player& player, int cid);
// The same for a thing that the island's map stands there at the first landing.
Building AddScenery(Player& player, int cid, int x, int y);
void ReportBuilding(Player& player, const Building& building);
void RemoveBuilding(Player& player, const std::string& sid);

}  // namespace sandbox
