// The points exchange: while it runs, spending its currency earns points, and each offer of its
// configuration is bought with points as often as its row allows.
#include <map>
#include <utility>

#include "protos/points_exchange.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ActivityCenter.h"

namespace sandbox {
namespace {

using thornvale::ActivityCenter_config;
using thornvale::ActivityCenter_data;

// Serves both as the activity's type and as the key of its ActivityCenter_config row.
constexpr int kExchange = 13;
// A RedemptionTimes of -1 lifts the limit. Zero does not: no count is below it, so such an offer
// can't be bought.
constexpr int kUnlimited = -1;

// The points themselves are not kept here. They are granted as items, so beginning a new term
// clears the progress and the counts but leaves the points alone.
struct PointsExchange {
  static constexpr char kName[] = "points_exchange";
  int term = 0;              // The batch that the rest belongs to.
  int spent = 0;             // Toward the next points.
  std::map<int, int> taken;  // By offer.

  void Fields(auto& visit) {
    visit("term", term);
    visit("spent", spent);
    visit("taken", taken);
  }
};

// The state of the running term, begun afresh with each term.
PointsExchange& StateOf(Player& player, const protos::ActivityInfo& term) {
  PointsExchange& state = player.Part<PointsExchange>();
  // Naming only term in the new value returns spent to 0 and empties taken. This happens on first
  // use within a term, so the state must be reached through this method and not through Part.
  if (state.term != term.icon) state = {.term = term.icon};
  return state;
}

// Hears of asset changes and acts only on a loss of the configured currency while the exchange
// runs. The quantity must be above zero, because it divides below.
void EarnBySpending(Player& player, AssetChanged& changed) {
  const auto config = player.FindRow<ActivityCenter_config>(kExchange);
  const auto term = RunningActivity(player, kExchange);
  const Asset& change = changed.change;
  if (!config || !term || config->ConsumptionQuantity <= 0 || change.kind != kCurrencyAsset ||
      change.cid != config->ConsumptionCurrencyID || change.num >= 0)
    return;
  PointsExchange& state = StateOf(player, *term);
  // A loss is negative, so subtracting it adds to spent. With a quantity of 100, 30 left over and
  // a change of -250, spent reaches 280: that pays PointNum twice and carries 80 to the next
  // purchase.
  state.spent -= change.num;
  const int times = state.spent / config->ConsumptionQuantity;
  state.spent %= config->ConsumptionQuantity;
  if (times > 0) Grant(player, Items(config->PointID, times * config->PointNum));
}

// The running exchange that a request names, and its configuration.
std::pair<PointsExchange&, Ref<ActivityCenter_config>> Running(Player& player, int activityType) {
  Require(activityType == kExchange, kBadRequest, "not the points exchange");
  const auto term = RunningActivity(player, kExchange);
  Require(term != nullptr, kLocked, "the exchange is not running");
  // The first member is a reference, so callers that unpack a copy of the pair still change the
  // player's own state.
  return {StateOf(player, *term), player.Row<ActivityCenter_config>(kExchange)};
}

void ListOffers(Player& player, const protos::GetExchangeData_C& request,
                protos::GetExchangeData_S& reply) {
  const auto [state, config] = Running(player, request.activityType);
  reply.activityType = kExchange;
  for (const auto& row : player.Rows<ActivityCenter_data>()) {
    if (row->RedemptionConfigurationID != config->RedemptionConfigurationID) continue;
    const auto record = MakeRef<protos::ExchangeData>();
    record->exchangeId = row->ID;
    // A find, unlike the [] in Exchange, adds no entry for offers that were never taken.
    const auto taken = state.taken.find(row->ID);
    record->num = taken == state.taken.end() ? 0 : taken->second;
    reply.exchangeData.push_back(record);
  }
}

void Exchange(Player& player, const protos::TryExchangeItem_C& request,
              protos::TryExchangeItem_S& reply) {
  const auto [state, config] = Running(player, request.activityType);
  const auto offer = player.Row<ActivityCenter_data>(request.exchangeId);
  // The request may name any row of the table, including one that belongs to another
  // configuration, so the offer is checked against the running one.
  Require(offer->RedemptionConfigurationID == config->RedemptionConfigurationID, kNotFound,
          "not an offer of this exchange");
  // A first purchase starts from a new entry of 0. The reference stays good through Pay and Grant,
  // since adding to a std::map does not move its entries.
  int& taken = state.taken[offer->ID];
  Require(offer->RedemptionTimes == kUnlimited || taken < offer->RedemptionTimes, kLimitReached,
          "the offer is sold out");
  Pay(player, ParseAssets(offer->NeedRequiredPoints));
  Grant(player, ParseAssets(offer->Reward));
  ++taken;
  reply.activityType = kExchange;
  reply.exchangeId = offer->ID;
}

const Feature kPointsExchange("points_exchange", [](Registry& registry) {
  registry.On(EarnBySpending);
  registry.Route(ListOffers);
  registry.Route(Exchange);
});

}  // namespace
}  // namespace sandbox
