/*
 * Keeps one standing crop order for each people house and pays the reward of the house's table row
 * when the player delivers it. All three requests get their order through HouseOrder, which checks
 * the building, turns the day if needed and draws an order at the first asking. Feeding then takes
 * the crop, counts the meal, starts the wait and draws the next order in the same record.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "protos/farm.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Crop.h"
#include "tables/DailyStrength.h"

namespace sandbox {
namespace {

using thornvale::DailyStrength_DailyActiveGetStrength;
using House = Ref<protos::FeedOrderInfo>;

// The feed order of each people house, by the house's sid, and the day that their meals count.
struct FeedOrders {
  static constexpr char kName[] = "feed_orders";
  int64_t day = 0;
  std::map<std::string, House> houses;

  void Fields(auto& visit) {
    visit("day", day);
    visit("houses", houses);
  }
};

// A new day begins with no meal eaten, so a house that had its fill asks again.
std::map<std::string, House>& HousesToday(Player& player) {
  FeedOrders& orders = player.Part<FeedOrders>();
  const int64_t today = player.Today();
  if (orders.day != today) {
    orders.day = today;
    // Only the meal count starts over: the crop asked for and the running wait carry into the new
    // day.
    for (auto& [sid, house] : orders.houses) house->current = 0;
  }
  return orders.houses;
}

// Null means that the building is not a people house, which callers use as their test.
Ref<DailyStrength_DailyActiveGetStrength> RowOfHouse(Player& player, int cid) {
  for (const auto& row : player.Rows<DailyStrength_DailyActiveGetStrength>()) {
    if (row->CID == cid) return row;
  }
  return nullptr;
}

// The people's houses stand on the home island, so they ask for what grows there.
bool GrowsAtHome(const thornvale::Crop_Crop& crop) {
  // Whole entries are compared, so island 1 is not found in "11|12".
  const std::vector<std::string> islands = engine::Split(crop.SceneType, '|');
  return std::ranges::find(islands, std::to_string(kHomeIsland)) != islands.end();
}

// A crop that the player's level can grow at home, two to four of them.
void AskForFood(Player& player, protos::FeedOrderInfo& house) {
  std::vector<int> crops;
  for (const auto& crop : player.Rows<thornvale::Crop_Crop>()) {
    if (crop->Level <= Profile(player).ageLevel && GrowsAtHome(*crop)) crops.push_back(crop->ID);
  }
  Require(!crops.empty(), kServerFault, "no crop to ask for");
  house.itemId = crops.at(player.Roll(0, static_cast<int>(crops.size()) - 1));
  house.itemNum = player.Roll(2, 4);
}

House HouseOrder(Player& player, const std::string& sid) {
  const Building building = RequireBuilding(player, sid);
  const auto row = RowOfHouse(player, building->cid);
  Require(static_cast<bool>(row), kBadRequest, "not a people house");
  // The row is checked first because this lookup adds an empty entry for a new sid; the reference
  // lets the order made below land in the map.
  House& house = HousesToday(player)[sid];
  if (!house) {
    house = MakeRef<protos::FeedOrderInfo>();
    house->sid = sid;
    house->primaryKey = row->id;
    AskForFood(player, *house);
  }
  return house;
}

void ListOrders(Player& player, const protos::GetFeedOrders_C&, protos::GetFeedOrders_S& reply) {
  for (const Building& building : Buildings(player)) {
    if (RowOfHouse(player, building->cid)) reply.infos.push_back(HouseOrder(player, building->sid));
  }
}

void SaveOrder(Player& player, const protos::SaveFeedOrder_C& request,
               protos::SaveFeedOrder_S& reply) {
  // Only the sid is taken from the request; the crop and amount come from the stored order.
  reply.info = HouseOrder(player, request.sid);
}

void Feed(Player& player, const protos::TryFinishFeedOrder_C& request,
          protos::TryFinishFeedOrder_S& reply) {
  const House house = HouseOrder(player, request.sid);
  const auto row = player.Row<DailyStrength_DailyActiveGetStrength>(house->primaryKey);
  // With an orderMax of 3, counts 0 to 2 pass and 3 is refused.
  Require(house->current < row->orderMax, kLimitReached, "the house has eaten enough today");
  Require(house->countDownTime <= player.Now() + kGraceMilliseconds, kNotReady, "not hungry yet");
  // Payment must come before AskForFood, which overwrites the crop and amount owed.
  Pay(player, Items(house->itemId, house->itemNum));
  const Assets reward = ParseAssets(row->StrengthMax);
  Grant(player, reward);
  ++house->current;
  // CD is in seconds and the clock in milliseconds, so a CD of 60 adds 60000; LL keeps the product
  // in 64 bits.
  house->countDownTime = player.Now() + row->CD * 1000LL;
  AskForFood(player, *house);
  reply.info = house;
  reply.assets = ToMessages(reward);
}

const Feature kFeedOrders("feed_orders", [](Registry& registry) {
  registry.Route(ListOrders);
  registry.Route(SaveOrder);
  registry.Route(Feed);
});

}  // namespace
}  // namespace sandbox
