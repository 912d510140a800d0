// Energy comes back by itself, up to the cap that the cottage sets.
#include <algorithm>

#include "protos/currency.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"
#include "tables/BuildUpdate.h"
#include "tables/Currency.h"

namespace sandbox {
namespace {

constexpr int kCottageCid = 800101;

struct Recharge {
  static constexpr char kName[] = "energy";
  // Zero means that no recharge is being timed.
  int64_t since = 0;  // The second at which the unit now recharging was begun.

  void Fields(auto& visit) { visit("since", since); }
};

int Cap(Player& player) {
  for (const Building& cottage : BuildingsOfKind(player, kCottageCid)) {
    // The row's key is the cid times ten plus the level, so level 3 looks up 8001013; a cottage
    // without a row is passed over.
    const auto row = player.FindRow<thornvale::BuildUpdate_data>(kCottageCid * 10 + cottage->level);
    if (row) return row->ExtraVig;
  }
  return player.Row<thornvale::Currency_currency>(kEnergy)->RechargeMaximum;
}

void StartWhenBelowCap(Player& player, AssetChanged& event) {
  if (event.change.kind != kCurrencyAsset || event.change.cid != kEnergy) return;
  int64_t& since = player.Part<Recharge>().since;
  if (Balance(player, kEnergy) >= Cap(player)) {
    // A start already set is kept, so spending again midway does not lose the time waited.
    since = 0;
  } else if (since == 0) {
    since = player.NowSeconds();
  }
}

void Refresh(Player& player, const protos::Refresh_Vigor_C&, protos::Refresh_Vigor_S& reply) {
  const auto row = player.Row<thornvale::Currency_currency>(kEnergy);
  const int room = Cap(player) - Balance(player, kEnergy);
  if (room <= 0 || row->RechargeRate < 1) return;

  const int64_t now = player.NowSeconds();
  int64_t& since = player.Part<Recharge>().since;
  // A start left at zero would count periods from the epoch, and one ahead of now could count
  // negative ones.
  if (since == 0 || since > now) since = now;
  const int64_t periods = (now - since) / row->RechargeRate;
  // Moves on by whole periods only, keeping the remainder: at a rate of 60, 150 seconds pay two
  // periods and leave 30 toward the next.
  since += periods * row->RechargeRate;
  reply.appendVigor = static_cast<int>(std::min<int64_t>(periods * row->RechargeNum, room));
  // False when the grant fills the room, as nothing is then left to wait for.
  reply.successful = reply.appendVigor < room;
  if (reply.successful) reply.nextSecond = static_cast<int>(since + row->RechargeRate - now);
  Grant(player, Energy(reply.appendVigor));
}

const Feature kEnergyRecharge("energy", [](Registry& registry) {
  registry.Route(Refresh);
  registry.On(StartWhenBelowCap);
});

}  // namespace
}  // namespace sandbox
