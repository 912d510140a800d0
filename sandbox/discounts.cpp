// Spending discounts: one of each type at a time, granted as a reward and improved or renewed by
// a store order.
#include <algorithm>
#include <map>

#include "protos/offer_records.h"
#include "sandbox/discounts.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/CostDiscount.h"

namespace sandbox {
namespace {

using thornvale::CostDiscount_Config;

constexpr int kDiscountAsset = 7;  // An asset's count is the discount's minutes.
constexpr int kDiamondDiscount = 2;
constexpr int kPercent = 100;
constexpr int64_t kNoEnd = -1;

struct Held {
  int id = 0;
  int64_t endTime = 0;  // Unix milliseconds, or kNoEnd.

  void Fields(auto& visit) {
    visit("id", id);
    visit("endTime", endTime);
  }
};

struct Discounts {
  static constexpr char kName[] = "discounts";
  std::map<int, Held> byType;

  void Fields(auto& visit) { visit("byType", byType); }
};

void Report(Player& player, const Held& held) {
  const auto bean = MakeRef<protos::CostDiscountBean>();
  bean->cdId = held.id;
  bean->endTime = held.endTime;
  player.updates->costDiscountBean.push_back(bean);
}

int64_t Lengthen(Player& player, int64_t endTime, int minutes) {
  if (minutes < 1 || endTime == kNoEnd) return kNoEnd;
  return std::max(endTime, player.Now()) + minutes * kMinuteMs;
}

void GrantDiscount(Player& player, GrantOther& grant) {
  if (grant.asset.kind != kDiscountAsset) return;
  const auto row = player.Row<CostDiscount_Config>(grant.asset.cid);
  Held& held = player.Part<Discounts>().byType[row->type];
  held = {row->id, player.Now() + grant.asset.num * kMinuteMs};
  Report(player, held);
  grant.granted = true;
}

// The improvement takes the next row for the time left; the renewal adds the row's time.
void ImproveOrRenew(Player& player, OrderPaid& paid) {
  for (auto& [type, held] : player.Part<Discounts>().byType) {
    const auto row = player.FindRow<CostDiscount_Config>(held.id);
    if (!row) continue;
    if (row->nextId > 0 && row->nextPurchaseId == paid.purchaseId) {
      held.id = row->nextId;
      if (row->nextAddTime > 0) held.endTime = Lengthen(player, held.endTime, row->nextAddTime);
    } else if (row->renewalPurchaseId == paid.purchaseId) {
      held.endTime = Lengthen(player, held.endTime, row->renewalTime);
    } else {
      continue;
    }
    Report(player, held);
  }
}

void SendAtLogin(Player& player, Login&) {
  for (const auto& [type, held] : player.Part<Discounts>().byType) Report(player, held);
}

}  // namespace

// The share of the running diamond discount, rounded down and never below one diamond.
int DiscountedDiamonds(Player& player, int amount) {
  const auto& byType = player.Part<Discounts>().byType;
  const auto held = byType.find(kDiamondDiscount);
  if (amount < 1 || held == byType.end()) return amount;
  if (held->second.endTime != kNoEnd && held->second.endTime <= player.Now()) return amount;
  const auto row = player.FindRow<CostDiscount_Config>(held->second.id);
  if (!row || row->discount < 0) return amount;
  return std::max(amount * row->discount / kPercent, 1);
}

namespace {

const Feature kDiscounts("discounts", [](Registry& registry) {
  registry.On(GrantDiscount);
  registry.On(ImproveOrRenew);
  registry.On(SendAtLogin);
});

}  // namespace
}  // namespace sandbox
