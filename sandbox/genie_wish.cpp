// The genie's wishes: while a run of the elf gift activity names a group of wishes, the wish
// building stands on the home island, energy spent there earns wish items, a wish spends one and
// adds a gift of the grid to the pool, and a collection hands the whole pool over, once.
#include "sandbox/genie_wish.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "protos/elf_gift.h"
#include "protos/offer_records.h"
#include "sandbox/activities.h"
#include "sandbox/elf_gift.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/ElvesSanctuary.h"

namespace sandbox {
namespace {

constexpr int kElfGift = 40;
constexpr int kWishItem = 43040011;
constexpr int kGiftGroup = 400001;
constexpr int kWishBuilding = 835101;
// Beside the feed mill.
constexpr int kBuildingX = 40;
constexpr int kBuildingY = 143;

int GroupOf(const protos::ActivityInfo& activity) {
  return activity.giftGroupId > 0 ? activity.giftGroupId : kGiftGroup;
}

int ItemOf(const protos::ActivityInfo& activity) {
  return activity.scoreID > 0 ? activity.scoreID : kWishItem;
}

bool Within(std::string_view range, int level) {
  const auto bar = range.find('|');
  const auto low = engine::TryParseInt(range.substr(0, bar));
  const auto high =
      bar == std::string_view::npos ? low : engine::TryParseInt(range.substr(bar + 1));
  return low && high && *low <= level && level <= *high;
}

// The energy that earns a wish item in the player's era, and how many it earns. The wishes go by
// the era, as the client lists the gifts that they may bring.
Ref<thornvale::ElvesSanctuary_GiftLevelConfig> Measure(Player& player, int group) {
  Ref<thornvale::ElvesSanctuary_GiftLevelConfig> measure;
  for (const auto& row : player.Rows<thornvale::ElvesSanctuary_GiftLevelConfig>()) {
    if (row->Gid == group && row->Level <= Profile(player).ageLevel) measure = row;
  }
  return measure;
}

// A run whose group holds no wishes is the elves' gift's, which has no building.
bool GrantsWishes(Player& player, const protos::ActivityInfo& activity) {
  return std::ranges::any_of(player.Rows<thornvale::ElvesSanctuary_GiftData>(),
                             [&](const auto& row) { return row->Gid == GroupOf(activity); });
}

// The wish building stands while a run of wishes does: at the first login after one it is taken
// down, where it stayed and opened the wishes to a player whose every wish was then refused.
void RaiseOrTakeDownBuilding(Player& player) {
  const auto activity = RunningActivity(player, kElfGift);
  const auto standing = IslandBuildingsOfKind(player, kHomeIsland, kWishBuilding);
  if (!activity || !GrantsWishes(player, *activity)) {
    for (const auto& building : standing) RemoveBuilding(player, building->sid);
    return;
  }
  if (standing.empty())
    AddHomeBuilding(player, kWishBuilding, kBuildingX, kBuildingY, Asked::AtLogin);
}

void ReportEnergy(Player& player, int island) {
  const auto activity = RunningActivity(player, kElfGift);
  const auto measure = activity ? Measure(player, GroupOf(*activity)) : nullptr;
  if (!measure) return;
  const auto record = MakeRef<protos::ElvesGiftBean>();
  record->instanceId = island;
  record->curCostVi = player.Part<GenieWishes>().energy[island];
  record->maxVi = measure->CostNum;
  player.updates->elvesGiftBean = record;
}

std::vector<Ref<protos::Assets>> PoolOf(Player& player) {
  std::vector<Ref<protos::Assets>> pool;
  for (const auto& [item, count] : player.Part<GenieWishes>().pool) {
    if (count <= 0) continue;
    const auto gift = MakeRef<protos::Assets>();
    gift->AssetsType = kItemAsset;
    gift->AssetsCid = item;
    gift->AssetsNum = count;
    pool.push_back(gift);
  }
  return pool;
}

// A wish without a wish item, as the client's first asking of a term is, only tells the pool.
void Wish(Player& player, const protos::exchangeElvesGiftData_C& request,
          protos::exchangeElvesGiftData_S& reply) {
  const auto activity = RunningActivity(player, kElfGift);
  Require(static_cast<bool>(activity), kLocked, "the wishes do not run");
  reply.useNum = request.useNum;
  if (Stock(player, ItemOf(*activity)) > 0) {
    std::vector<Ref<thornvale::ElvesSanctuary_GiftData>> gifts;
    for (const auto& row : player.Rows<thornvale::ElvesSanctuary_GiftData>()) {
      if (row->Gid == GroupOf(*activity) && Within(row->Level, Profile(player).ageLevel))
        gifts.push_back(row);
    }
    Require(!gifts.empty(), kNotFound, "no gifts for the era");
    Pay(player, Items(ItemOf(*activity), 1));
    const auto& gift = gifts.at(player.Roll(0, static_cast<int>(gifts.size()) - 1));
    player.Part<GenieWishes>().pool[gift->ItemId] += engine::TryParseInt(gift->ItemNum).value_or(1);
  }
  reply.assets = PoolOf(player);
}

// The elves' gift asks the same way for the rewards of its passed levels.
void Collect(Player& player, const protos::TryGetElvesGiftReward_C&,
             protos::TryGetElvesGiftReward_S&) {
  if (PayPassedLevels(player)) return;
  auto& pool = player.Part<GenieWishes>().pool;
  Require(std::ranges::any_of(pool, [](const auto& gift) { return gift.second > 0; }), kNotFound,
          "nothing waits");
  for (const auto& [item, count] : pool) Grant(player, Items(item, count));
  pool.clear();
}

// Energy spent while the wishes run fills the island's wish; each time it is full, wish items.
void CountEnergy(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  if (change.kind != kCurrencyAsset || change.cid != kEnergy || change.num >= 0) return;
  const auto activity = RunningActivity(player, kElfGift);
  const auto measure = activity ? Measure(player, GroupOf(*activity)) : nullptr;
  if (!measure || measure->CostNum <= 0) return;
  const int island = Profile(player).instanceId;
  int& spent = player.Part<GenieWishes>().energy[island];
  spent -= change.num;
  const int fills = spent / measure->CostNum;
  spent %= measure->CostNum;
  if (fills > 0) Grant(player, Items(ItemOf(*activity), fills * std::max(measure->GetNum, 1)));
  ReportEnergy(player, island);
}

void AtLogin(Player& player, Login&) { RaiseOrTakeDownBuilding(player); }

void ShowWish(Player& player, IslandData& island) { ReportEnergy(player, island.instanceId); }

const Feature kGenieWish("genie_wish", [](Registry& registry) {
  registry.Route(Wish);
  registry.Route(Collect);
  registry.On(AtLogin);
  registry.On(CountEnergy);
  registry.On(ShowWish);
});

}  // namespace
}  // namespace sandbox
