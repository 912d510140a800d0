// Spending discounts: one of each type at a time, granted as a reward or in an activity's daily
// windows, and improved or renewed by a store order.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity.h"
#include "protos/offer_records.h"
#include "sandbox/discounts.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/server/feature.h"
#include "tables/CostDiscount.h"

namespace sandbox {
namespace {

using thornvale::CostDiscount_Activity;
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

bool Runs(Player& player, const Held& held) {
  return held.id > 0 && (held.endTime == kNoEnd || held.endTime > player.Now());
}

void Hold(Player& player, int id, int minutes) {
  const auto row = player.Row<CostDiscount_Config>(id);
  Held& held = player.Part<Discounts>().byType[row->type];
  held = {row->id, player.Now() + minutes * kMinuteMs};
  Report(player, held);
}

void GrantDiscount(Player& player, GrantOther& grant) {
  if (grant.asset.kind != kDiscountAsset) return;
  Hold(player, grant.asset.cid, grant.asset.num);
  grant.granted = true;
}

// The client's clock is not this server's, and it asks as much as a second before its time.
constexpr int64_t kClockLeeway = kMinuteMs;

// "12:00-13:00#8_8001_60": a daily window, then the discount's type, its row and its minutes.
struct Window {
  int64_t from = 0;  // Milliseconds into the day.
  int id = 0;
  int minutes = 0;

  bool StartsAt(int64_t timeOfDay) const {
    const int64_t apart = std::abs(timeOfDay - from);
    return std::min(apart, kDayMs - apart) <= kClockLeeway;
  }
};

std::optional<int64_t> TimeOfDay(std::string_view text) {
  const std::vector<std::string> fields = engine::Split(text, ':');
  if (fields.size() != 2) return std::nullopt;
  const auto hours = engine::TryParseInt(fields[0]);
  const auto minutes = engine::TryParseInt(fields[1]);
  if (!hours || !minutes) return std::nullopt;
  return *hours * kHourMs + *minutes * kMinuteMs;
}

std::optional<Window> ReadWindow(std::string_view entry) {
  const std::vector<std::string> halves = engine::Split(entry, '#');
  if (halves.size() != 2) return std::nullopt;
  const std::vector<std::string> times = engine::Split(halves[0], '-');
  const std::vector<std::string> discount = engine::Split(halves[1], '_');
  if (times.size() != 2 || discount.size() != 3) return std::nullopt;
  const auto from = TimeOfDay(times[0]);
  const auto id = engine::TryParseInt(discount[1]);
  const auto minutes = engine::TryParseInt(discount[2]);
  if (!from || !id || !minutes) return std::nullopt;
  return Window{*from, *id, *minutes};
}

// The client asks at the start and at the end of each window: the start grants the window's
// discount. Times of day are those of this server's clock, whose days are those of its daily
// reset. A discount of the same kind that already runs, perhaps improved or renewed, is left as it
// is.
void TriggerTimedDiscount(Player& player, const protos::TryTriggerActivityDiscount_C& request,
                          protos::TryTriggerActivityDiscount_S& reply) {
  reply.activityType = request.activityType;
  const auto row = player.FindRow<CostDiscount_Activity>(request.activityType);
  if (!row) return;
  for (const std::string& entry : engine::Split(row->TimeReward, ';')) {
    const std::optional<Window> window = ReadWindow(entry);
    if (!window || !window->StartsAt(player.Now() % kDayMs)) continue;
    const int type = player.Row<CostDiscount_Config>(window->id)->type;
    if (!Runs(player, player.Part<Discounts>().byType[type]))
      Hold(player, window->id, window->minutes);
    return;
  }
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

// The share of the running discount of that type, rounded down and never below one.
int Discounted(Player& player, int type, int amount) {
  const auto& byType = player.Part<Discounts>().byType;
  const auto held = byType.find(type);
  if (amount < 1 || held == byType.end()) return amount;
  if (!Runs(player, held->second)) return amount;
  const auto row = player.FindRow<CostDiscount_Config>(held->second.id);
  if (!row || row->discount < 0) return amount;
  return std::max(amount * row->discount / kPercent, 1);
}

}  // namespace

int DiscountedDiamonds(Player& player, int amount) {
  return Discounted(player, kDiamondDiscount, amount);
}

// A currency's discount is the one whose type is the currency's id.
Asset DiscountedPrice(Player& player, Asset price) {
  if (price.kind == kCurrencyAsset && (price.cid == kDiamonds || price.cid == kEnergy))
    price.num = Discounted(player, price.cid, price.num);
  return price;
}

Assets DiscountedPrice(Player& player, Assets prices) {
  for (Asset& price : prices) price = DiscountedPrice(player, price);
  return prices;
}

Assets WithDiscountedDiamonds(Player& player, Assets prices) {
  for (Asset& price : prices) {
    if (price.kind == kCurrencyAsset && price.cid == kDiamonds)
      price.num = DiscountedDiamonds(player, price.num);
  }
  return prices;
}

namespace {

void DiscountDiamondPrice(Player& player, PricedInDiamonds& price) {
  price.diamonds = DiscountedDiamonds(player, price.diamonds);
}

const Feature kDiscounts("discounts", [](Registry& registry) {
  registry.On(DiscountDiamondPrice);
  registry.On(GrantDiscount);
  registry.On(ImproveOrRenew);
  registry.On(SendAtLogin);
  registry.Route(TriggerTimedDiscount);
});

}  // namespace
}  // namespace sandbox
