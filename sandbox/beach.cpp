// What washes up on the home island's beach, and picking it up.
#include "protos/beach.h"
#include "engine/base/text.h"
#include "protos/map_records.h"
#include "sandbox/regions.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/KillTime.h"

namespace sandbox {
namespace {

using Item = Ref<protos::BeachItem>;
using Kind = thornvale::KillTime_Level;

// Below this era level TopUp brings nothing.
constexpr int kOpeningLevel = 4;
// The three kinds that PickUp accepts; of these, only kPaid takes a price from the player.
constexpr int kFree = 1;
constexpr int kAdvert = 2;
constexpr int kPaid = 3;
constexpr int kTriesForACell = 20;

// lastSid is saved with the items and only grows, so a picked-up item's sid is not given to a
// later one.
struct Beach {
  static constexpr char kName[] = "beach";
  int lastSid = 0;
  std::map<int, Item> items;

  void Fields(auto& visit) {
    visit("lastSid", lastSid);
    visit("items", items);
  }
};

// A cell counts as taken by another beach item as well as by a building, so two items never share
// a cell.
bool IsTaken(Player& player, int x, int y) {
  for (const auto& [sid, item] : player.Part<Beach>().items) {
    if (item->x == x && item->y == y) return true;
  }
  return IsBuiltOn(player, x, y);
}

// A free cell of open ground among the kind's places, or none.
std::optional<std::pair<int, int>> FreePlace(Player& player, const Kind& kind) {
  const std::vector<std::string> places = engine::Split(kind.pos, '|');
  if (places.empty()) return std::nullopt;
  // Places are drawn at random and may repeat, so a crowded list can yield none although a free
  // cell remains. The limit keeps the loop from running on when every place is taken.
  for (int attempt = 0; attempt < kTriesForACell; ++attempt) {
    const std::vector<std::string> cell =
        engine::Split(places.at(player.Roll(0, int(places.size()) - 1)), '_');
    // A place not written as "x_y" is skipped but still uses up an attempt.
    if (cell.size() != 2) continue;
    const int x = std::stoi(cell[0]);
    const int y = std::stoi(cell[1]);
    if (IsOpenGround(player, kHomeIsland, x, y) && !IsTaken(player, x, y)) return {{x, y}};
  }
  return std::nullopt;
}

int CountOf(Player& player, int cid) {
  int count = 0;
  for (const auto& [sid, item] : player.Part<Beach>().items) count += item->cid == cid;
  return count;
}

// Brings each kind that the player's era allows up to its count. The beach opens with the era, as
// the client counts its opening.
void TopUp(Player& player) {
  const int level = Profile(player).ageLevel;
  if (Profile(player).instanceId != kHomeIsland || level < kOpeningLevel) return;
  Beach& beach = player.Part<Beach>();
  for (const auto& kind : player.Rows<Kind>()) {
    if (kind->level > level) continue;
    // With a count of 5 and three lying there, two are added. A kind at or above its count is left
    // alone, since missing starts at zero or less.
    for (int missing = kind->count - CountOf(player, kind->id); missing > 0; --missing) {
      const auto place = FreePlace(player, *kind);
      // Ends this kind only; later kinds still get their turn, and the shortfall is tried again at
      // the next TopUp.
      if (!place) break;
      // The map and the local name refer to one record, so the fields filled in below are also
      // those that are stored.
      const Item item = beach.items[++beach.lastSid] = MakeRef<protos::BeachItem>();
      item->sid = beach.lastSid;
      item->cid = kind->id;
      item->uid = player.Uid();
      item->x = place->first;
      item->y = place->second;
      player.updates->beachItem.push_back(item);
    }
  }
}

void ShowBeach(Player& player, IslandData& island) {
  if (island.instanceId != kHomeIsland) return;
  TopUp(player);
  for (const auto& [sid, item] : player.Part<Beach>().items) {
    // TopUp has already put the new items into the updates; without this test they would be sent
    // twice.
    if (std::ranges::count(player.updates->beachItem, item) == 0)
      player.updates->beachItem.push_back(item);
  }
}

// Sends just the items that TopUp adds, unlike ShowBeach, which sends the whole beach.
void Refresh(Player& player, const protos::RefeshBeachItem_C&, protos::RefeshBeachItem_S&) {
  TopUp(player);
}

void PickUp(Player& player, const protos::TapBeachItem_C& request, protos::TapBeachItem_S& reply) {
  Beach& beach = player.Part<Beach>();
  const auto found = beach.items.find(request.sid);
  Require(found != beach.items.end(), kNotFound, "no such beach item");
  Require(found->second->cid == request.cid, kBadRequest, "not that kind of item");
  const auto kind = player.Row<Kind>(request.cid);
  Require(kind->type == kFree || kind->type == kAdvert || kind->type == kPaid, kBadRequest,
          "this item cannot be picked up");
  // The price is taken before the reward is granted and the item erased, so a refused payment
  // leaves the item on the beach.
  if (kind->type == kPaid) Pay(player, ParseAssets(kind->expend));
  Grant(player, ParseAssets(kind->reward));
  beach.items.erase(found);
  player.removes->beachItem.push_back(request.sid);
  // The client flies what the reply itself names.
  reply.updates = player.updates;
}

const Feature kBeach("beach", [](Registry& registry) {
  registry.On(ShowBeach);
  registry.Route(Refresh);
  registry.Route(PickUp);
});

}  // namespace
}  // namespace sandbox
