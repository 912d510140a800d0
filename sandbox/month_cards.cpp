// Privilege cards bought in the store, such as the ad-VIP card: how many days each has left, and
// the gift of the day that a running card pays once a day.
#include <algorithm>
#include <map>

#include "protos/login.h"
#include "protos/month_card.h"
#include "sandbox/month_cards.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/MonthlyPass.h"

namespace sandbox {
namespace {

constexpr int kForever = -1;
constexpr int64_t kNeverEnds = -1;
constexpr int kSubscription = 8;
enum SubState { kNeverSubscribed = 0, kSubscribed = 1, kLapsed = 3 };

struct MonthCards {
  static constexpr char kName[] = "month_cards";
  // The millisecond at which each kind of card ends, or kNeverEnds.
  std::map<int, int64_t> endsAt;
  // The day on which each kind's gift of the day was last taken.
  std::map<int, int64_t> claimedOn;
  // The price tier of each kind last bought.
  std::map<int, int> tiers;

  void Fields(auto& visit) {
    visit("endsAt", endsAt);
    visit("claimedOn", claimedOn);
    visit("tiers", tiers);
  }
};

bool ClaimedToday(Player& player, int type) {
  const auto& claimedOn = player.Part<MonthCards>().claimedOn;
  const auto claimed = claimedOn.find(type);
  return claimed != claimedOn.end() && claimed->second == player.Today();
}

// Days left, rounded up; the card that never ends counts as one day that never runs out.
int DaysLeft(Player& player, int64_t endsAt) {
  if (endsAt == kNeverEnds) return kForever;
  const int64_t left = endsAt - player.Now();
  return left <= 0 ? 0 : static_cast<int>((left + kDayMs - 1) / kDayMs);
}

Ref<protos::MonthCardData> Card(Player& player, int type, int64_t endsAt) {
  auto card = MakeRef<protos::MonthCardData>();
  card->monthCardType = type;
  card->day = DaysLeft(player, endsAt);
  card->isGet = ClaimedToday(player, type);
  if (type == kSubscription) {
    const auto& tiers = player.Part<MonthCards>().tiers;
    const auto tier = tiers.find(type);
    card->tag = tier == tiers.end() ? 1 : tier->second;
    card->subState = card->day != 0 ? kSubscribed : kLapsed;
  }
  return card;
}

bool SellsSubscription(Player& player) {
  return std::ranges::any_of(player.Rows<thornvale::MonthlyPass_Data>(),
                             [](const auto& row) { return row->Type == kSubscription; });
}

// The subscription has a record from the start, which tells that it was never taken.
std::vector<Ref<protos::MonthCardData>> Cards(Player& player) {
  std::vector<Ref<protos::MonthCardData>> cards;
  const auto& endsAt = player.Part<MonthCards>().endsAt;
  for (const auto& [type, end] : endsAt) cards.push_back(Card(player, type, end));
  if (!endsAt.contains(kSubscription) && SellsSubscription(player)) {
    auto never = MakeRef<protos::MonthCardData>();
    never->monthCardType = kSubscription;
    never->tag = 1;
    never->subState = kNeverSubscribed;
    cards.push_back(never);
  }
  return cards;
}

// The row that pays a kind's gift of the day: the card's own row, else the first of its kind, of
// the tier bought for the subscription.
Ref<thornvale::MonthlyPass_Data> DailyRow(Player& player, int type) {
  if (const auto row = player.FindRow<thornvale::MonthlyPass_Data>(type);
      row && row->Type == type && type != kSubscription)
    return row;
  const auto& tiers = player.Part<MonthCards>().tiers;
  const auto tier = tiers.find(type);
  for (const auto& row : player.Rows<thornvale::MonthlyPass_Data>()) {
    if (row->Type == type && (tier == tiers.end() || row->tag == tier->second)) return row;
  }
  return nullptr;
}

// A card bought again while it runs adds its days to those left.
void OnOrderPaid(Player& player, OrderPaid& paid) {
  auto& endsAt = player.Part<MonthCards>().endsAt;
  for (const auto& pass : player.Rows<thornvale::MonthlyPass_Data>()) {
    if (pass->PurchaseId != paid.purchaseId) continue;
    player.Part<MonthCards>().tiers[pass->Type] = pass->tag;
    const auto held = endsAt.find(pass->Type);
    if (pass->DurationDays == kForever || (held != endsAt.end() && held->second == kNeverEnds)) {
      endsAt[pass->Type] = kNeverEnds;
      continue;
    }
    const int64_t from = held == endsAt.end() ? player.Now() : std::max(held->second, player.Now());
    endsAt[pass->Type] = from + pass->DurationDays * kDayMs;
  }
}

void ListAtLogin(Player& player, Login& login) { login.data.monthCardData = Cards(player); }

void List(Player& player, const protos::GetMonthCardData_C&, protos::GetMonthCardData_S& reply) {
  reply.monthCardData = Cards(player);
}

void PayToday(Player& player, const protos::GetMonthCardReward_C& request,
              protos::GetMonthCardReward_S& reply) {
  const int type = request.monthCardType;
  const auto& endsAt = player.Part<MonthCards>().endsAt;
  const auto held = endsAt.find(type);
  Require(held != endsAt.end() && DaysLeft(player, held->second) != 0, kNotFound,
          "the card is not running");
  Require(!ClaimedToday(player, type), kLimitReached, "today's gift of the card is taken");
  const auto row = DailyRow(player, type);
  Require(row && !row->RewardsDay.empty(), kBadRequest, "the card pays nothing by the day");
  const Assets reward = ParseAssets(row->RewardsDay);
  Grant(player, reward);
  player.Part<MonthCards>().claimedOn[type] = player.Today();
  reply.rewardAssets = ToMessages(reward);
  reply.monthCardData = Card(player, type, held->second);
}

const Feature kMonthCards("month_cards", [](Registry& registry) {
  registry.Route(List);
  registry.Route(PayToday);
  registry.On(OnOrderPaid);
  registry.On(ListAtLogin);
});

}  // namespace

bool CardRuns(Player& player, int type) {
  const auto& endsAt = player.Part<MonthCards>().endsAt;
  const auto held = endsAt.find(type);
  return held != endsAt.end() && DaysLeft(player, held->second) != 0;
}

}  // namespace sandbox
