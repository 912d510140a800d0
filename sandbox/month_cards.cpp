// Privilege cards bought in the store, such as the ad-VIP card: how many days each has left.
#include <algorithm>
#include <map>

#include "protos/login.h"
#include "protos/month_card.h"
#include "sandbox/purchases.h"
#include "sandbox/server/feature.h"
#include "tables/MonthlyPass.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr int kForever = -1;
constexpr int64_t kNeverEnds = -1;

struct MonthCards {
  static constexpr char kName[] = "month_cards";
  // The millisecond at which each kind of card ends, or kNeverEnds.
  std::map<int, int64_t> endsAt;

  void Fields(auto& visit) { visit("endsAt", endsAt); }
};

// Days left, rounded up; the card that never ends counts as one day that never runs out.
int DaysLeft(Player& player, int64_t endsAt) {
  if (endsAt == kNeverEnds) return kForever;
  const int64_t left = endsAt - player.Now();
  return left <= 0 ? 0 : static_cast<int>((left + kDayMs - 1) / kDayMs);
}

std::vector<Ref<protos::MonthCardData>> Cards(Player& player) {
  std::vector<Ref<protos::MonthCardData>> cards;
  for (const auto& [type, endsAt] : player.Part<MonthCards>().endsAt) {
    auto card = MakeRef<protos::MonthCardData>();
    card->monthCardType = type;
    card->day = DaysLeft(player, endsAt);
    cards.push_back(card);
  }
  return cards;
}

// A card bought again while it runs adds its days to those left.
void OnOrderPaid(Player& player, OrderPaid& paid) {
  auto& endsAt = player.Part<MonthCards>().endsAt;
  for (const auto& pass : player.Rows<thornvale::MonthlyPass_Data>()) {
    if (pass->PurchaseId != paid.purchaseId) continue;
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

const Feature kMonthCards("month_cards", [](Registry& registry) {
  registry.Route(List);
  registry.On(OnOrderPaid);
  registry.On(ListAtLogin);
});

}  // namespace
}  // namespace sandbox
