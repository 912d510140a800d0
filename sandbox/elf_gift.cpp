// The elves' gift: while a run of the elf gift activity names a group with a level track, spending
// energy and planting wheat earn stars by the run's ways of earning them, and the client's reward
// request hands over the rewards of the levels that the stars held have passed.
#include "sandbox/elf_gift.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/ElvesSanctuary.h"

namespace sandbox {
namespace {

constexpr int kElfGift = 40;
constexpr int kStars = 43040011;
// The ways of earning stars, as the table numbers them.
constexpr int kSpendCurrency = 1;
constexpr int kPlantCrop = 3;

bool ClimbsLevels(Player& player, int group) {
  return std::ranges::any_of(player.Rows<thornvale::ElvesSanctuary_Data>(),
                             [&](const auto& row) { return row->Gid == group; });
}

Ref<protos::ActivityInfo> RunningClimb(Player& player) {
  const auto activity = RunningActivity(player, kElfGift);
  if (!activity || !ClimbsLevels(player, activity->giftGroupId)) return nullptr;
  return activity;
}

int StarsOf(const protos::ActivityInfo& activity) {
  return activity.scoreID > 0 ? activity.scoreID : kStars;
}

// The climb of this run; a new run climbs from the bottom.
ElfGiftClimb& ClimbOf(Player& player, const protos::ActivityInfo& activity) {
  auto& climb = player.Part<ElfGiftClimb>();
  if (climb.batch != activity.icon) climb = ElfGiftClimb{.batch = activity.icon};
  return climb;
}

// Counts what was done toward each of the run's ways of earning of that kind and target, and
// grants the stars earned.
void Earn(Player& player, int kind, int target, int amount) {
  const auto activity = RunningClimb(player);
  if (!activity || amount <= 0) return;
  ElfGiftClimb& climb = ClimbOf(player, *activity);
  int stars = 0;
  for (const std::string& id : engine::Split(activity->termIds, '|')) {
    const auto term =
        player.FindRow<thornvale::ElvesSanctuary_Term>(engine::TryParseInt(id).value_or(0));
    if (!term || term->GetType != kind || term->CostId != target || term->CostNum <= 0) continue;
    int& counted = climb.counted[term->ID];
    counted += amount;
    stars += counted / term->CostNum * term->GetNum;
    counted %= term->CostNum;
  }
  if (stars > 0) Grant(player, Items(StarsOf(*activity), stars));
}

void CountSpending(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  if (change.kind == kCurrencyAsset && change.num < 0)
    Earn(player, kSpendCurrency, change.cid, -change.num);
}

void CountPlanting(Player& player, CropPlanted& planted) {
  Earn(player, kPlantCrop, planted.cropCid, 1);
}

const Feature kElfGiftFeature("elf_gift", [](Registry& registry) {
  registry.On(CountSpending);
  registry.On(CountPlanting);
});

}  // namespace

bool PayPassedLevels(Player& player) {
  const auto activity = RunningClimb(player);
  if (!activity) return false;
  ElfGiftClimb& climb = ClimbOf(player, *activity);
  const int stars = Stock(player, StarsOf(*activity));
  for (const auto& level : player.Rows<thornvale::ElvesSanctuary_Data>()) {
    if (level->Gid != activity->giftGroupId || level->Level <= climb.paidLevel) continue;
    if (level->AllExperience > stars) break;
    Grant(player, ParseAssets(level->RewardItemTeam));
    climb.paidLevel = level->Level;
  }
  return true;
}

}  // namespace sandbox
