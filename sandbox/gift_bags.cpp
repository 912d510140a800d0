// Gift bags: activities that each sell their group's store bags while they run, each bag up to its
// row's limit within a run.
#include <map>

#include "protos/gift.h"
#include "protos/offer_records.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityGiftBag.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::ActivityGiftBag_Config;
using thornvale::ActivityGiftBag_Data;

struct Bag {
  int64_t term = 0;           // The start of the run whose purchases are counted.
  std::map<int, int> bought;  // By purchase id.

  void Fields(auto& visit) {
    visit("term", term);
    visit("bought", bought);
  }
};

// One Bag is kept per activity type, so a later run of the same type reuses its entry, and the
// stored term tells whether the counts in it still hold.
struct GiftBags {
  static constexpr char kName[] = "gift_bags";
  std::map<int, Bag> byType;

  void Fields(auto& visit) { visit("byType", byType); }
};

// Null means that the type sells no gift bags; callers test for it before use.
Ref<ActivityGiftBag_Config> ConfigOf(Player& player, int type) {
  for (const auto& row : player.Rows<ActivityGiftBag_Config>()) {
    if (row->ActivityType == type) return row;
  }
  return nullptr;
}

std::vector<int> BagsOf(Player& player, const ActivityGiftBag_Config& config) {
  std::vector<int> bags;
  for (const auto& row : player.Rows<ActivityGiftBag_Data>()) {
    if (row->Gid == config.GroupId) bags.push_back(row->PurchaseId);
  }
  return bags;
}

// The counts are reset lazily, at the first use in a new run and not when the old one ends. With
// term 1000 and two of a bag bought, a run that starts at 2000 replaces the whole Bag, and the
// count reads 0 again. The result refers into the player's part, so raising a count through it
// changes the stored one.
Bag& BagOf(Player& player, const protos::ActivityInfo& run) {
  Bag& bag = player.Part<GiftBags>().byType[run.activityType];
  if (bag.term != run.startTime) bag = {run.startTime, {}};
  return bag;
}

void Send(Player& player, const protos::ActivityInfo& run, const ActivityGiftBag_Config& config) {
  Bag& bag = BagOf(player, run);
  auto record = MakeRef<protos::ActivityGiftBagBean>();
  record->activityId = run.icon;
  record->activityType = run.activityType;
  for (const int purchaseId : BagsOf(player, config)) {
    auto entry = MakeRef<protos::ActivityGiftBagDataBean>();
    entry->purchaseId = purchaseId;
    // A bag that was never bought gets an entry of 0 here.
    entry->buyNum = bag.bought[purchaseId];
    record->activityGiftBagList.push_back(entry);
  }
  // Appended, not assigned, because several types may run at once and each adds its record to the
  // same update.
  player.updates->activityGiftBagList.push_back(record);
}

void SendBag(Player& player, const protos::TryGetActivityGiftBagData_C& request,
             protos::TryGetActivityGiftBagData_S& reply) {
  reply.activityType = request.activityType;
  const auto config = ConfigOf(player, request.activityType);
  const auto run = RunningActivity(player, request.activityType);
  Require(config && run, kNotFound, "no gift bag runs");
  Send(player, *run, *config);
}

// The run is null when the bag is known but its activity is not running; the config is set in
// either case.
struct Sale {
  Ref<protos::ActivityInfo> run;
  Ref<ActivityGiftBag_Config> config;
};

// An empty result means that the purchase is no gift bag at all, which callers must tell apart
// from a Sale whose run is null.
std::optional<Sale> SaleOf(Player& player, int purchaseId) {
  for (const auto& row : player.Rows<ActivityGiftBag_Data>()) {
    if (row->PurchaseId != purchaseId) continue;
    for (const auto& config : player.Rows<ActivityGiftBag_Config>()) {
      if (config->GroupId == row->Gid)
        return Sale{RunningActivity(player, config->ActivityType), config};
    }
  }
  return std::nullopt;
}

// A bag is sold while its activity runs and its limit is not reached.
void RefuseWhatIsNotOnSale(Player& player, OfferAsked& asked) {
  const auto sale = SaleOf(player, asked.purchaseId);
  // Purchases of other kinds pass through here untouched.
  if (!sale) return;
  Require(sale->run != nullptr, kNotFound, "the gift bag's activity does not run");
  const auto row = player.Row<thornvale::ShopMall_Purchase>(asked.purchaseId);
  // The count is compared before this purchase is added: with a BuyNum of 3, counts 0 to 2 pass
  // and 3 is refused.
  Require(BagOf(player, *sale->run).bought[asked.purchaseId] < row->BuyNum, kLimitReached,
          "the gift bag is sold out");
}

void CountBought(Player& player, OrderPaid& paid) {
  const auto sale = SaleOf(player, paid.purchaseId);
  if (!sale || !sale->run) return;
  // Counted before Send, which reads the same Bag and so reports the new number.
  ++BagOf(player, *sale->run).bought[paid.purchaseId];
  Send(player, *sale->run, *sale->config);
}

void SendAtLogin(Player& player, Login&) {
  for (const auto& config : player.Rows<ActivityGiftBag_Config>()) {
    if (const auto run = RunningActivity(player, config->ActivityType)) Send(player, *run, *config);
  }
}

const Feature kGiftBags("gift_bags", [](Registry& registry) {
  registry.Route(SendBag);
  registry.On(RefuseWhatIsNotOnSale);
  registry.On(CountBought);
  registry.On(SendAtLogin);
});

}  // namespace
}  // namespace sandbox
