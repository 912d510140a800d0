// The elves' requests for help over the factories: how many the player has completed today, and
// the reward of each, up to the day's number for the player's level.
#include "protos/elves.h"
#include "protos/login_data.h"
#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ElvesMutual.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::ElvesMutual_data;
using thornvale::ElvesMutual_Reward;

constexpr int kUnlockId = 139;

struct Helped {
  static constexpr char kName[] = "elvesMutual";
  int64_t day = 0;
  int count = 0;

  void Fields(auto& visit) {
    visit("day", day);
    visit("count", count);
  }
};

// A new day begins with none completed.
int HelpedToday(Player& player) {
  Helped& helped = player.Part<Helped>();
  const int64_t today = player.Today();
  if (helped.day != today) helped = {today, 0};
  return helped.count;
}

// The level's row, else the highest row below it.
template <class Row>
Ref<Row> RowFor(Player& player, int level, auto keyOf) {
  Ref<Row> best;
  for (const auto& row : player.Rows<Row>()) {
    if (keyOf(*row) <= level && (!best || keyOf(*row) > keyOf(*best))) best = row;
  }
  return best;
}

void Complete(Player& player, const protos::TryCompletedMutual_C&,
              protos::TryCompletedMutual_S& reply) {
  // The elves ask by the era, as the client counts their opening and the day's number.
  const int level = Profile(player).ageLevel;
  const auto unlock = player.Row<thornvale::Unlock_Data>(kUnlockId);
  Require(level >= unlock->Level, kLocked, "the elves do not ask yet");
  const auto limits = RowFor<ElvesMutual_data>(
      player, level, [](const ElvesMutual_data& row) { return row.Level; });
  Require(limits && HelpedToday(player) < limits->Frequency, kNotReady, "no more help today");
  const auto reward = RowFor<ElvesMutual_Reward>(
      player, level, [](const ElvesMutual_Reward& row) { return row.id; });
  const Assets assets = reward ? ParseAssets(reward->Reward) : Assets();
  Grant(player, assets);
  reply.Assets = ToMessages(assets);
  reply.curCount = ++player.Part<Helped>().count;
}

void SendToday(Player& player, LoginData& login) {
  const auto dates = MakeRef<protos::GetElvesMutualDates_S>();
  dates->curCount = HelpedToday(player);
  login.batch.buildingDataBean->getElvesMutualDates = dates;
}

const Feature kElvesMutual("elves mutual", [](Registry& registry) {
  registry.Route(Complete);
  registry.On(SendToday);
});

}  // namespace
}  // namespace sandbox
