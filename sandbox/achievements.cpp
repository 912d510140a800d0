// The achievements: the server counts reaping, orders and planting, and grants each level once.
#include "sandbox/achievements.h"

#include "protos/achievement.h"
#include "protos/player_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/Achievement.h"

namespace sandbox {
namespace {

// Rows keep their table order, and `Progress::level` indexes this list: level 0 points at the
// first row, and a level equal to the size means that every level is claimed.
std::vector<Ref<thornvale::Achievement_data>> LevelsOf(Player& player, int id) {
  std::vector<Ref<thornvale::Achievement_data>> levels;
  for (const auto& row : player.Rows<thornvale::Achievement_data>()) {
    if (row->Aid == id) levels.push_back(row);
  }
  return levels;
}

// `reached`: the count has just come up to the level to claim.
void Tell(Player& player, int id, const Achievements::Progress& progress, bool reached) {
  auto record = MakeRef<protos::Achievement>();
  record->id = id;
  record->count = progress.count;
  record->level = progress.level;
  record->isCompletedBehaviour = reached;
  player.updates->Achievement.push_back(record);
}

void SendAtLogin(Player& player, Login&) {
  // `byId[...]` makes a zero entry for an achievement the player has not touched yet, so the
  // client is told of it too.
  for (const auto& row : player.Rows<thornvale::Achievement_event>()) {
    Tell(player, row->id, player.Part<Achievements>().byId[row->id], false);
  }
}

void ClaimLevel(Player& player, const protos::Upgrade_C& request, protos::Upgrade_S& reply) {
  player.Row<thornvale::Achievement_event>(request.AchievementId);
  auto& progress = player.Part<Achievements>().byId[request.AchievementId];
  const auto levels = LevelsOf(player, request.AchievementId);
  // The size check comes first and keeps `at` in range: with 2 levels, a progress at level 2 fails
  // here and nothing is granted.
  reply.successful = progress.level < std::ssize(levels) &&
                     progress.count >= levels.at(progress.level)->TriggerNum;
  if (!reply.successful) return;
  Grant(player, ParseAssets(levels.at(progress.level)->Reward));
  // Raised only after the reward is read, since `level` picks that row. The count is not reset, so
  // needs are running totals: after a need of 5, a need of 20 takes 15 more.
  ++progress.level;
  Tell(player, request.AchievementId, progress, false);
}

void CountReaping(Player& player, CropReaped&) {
  CountAchievements(player, AchievementTrigger::kReap, 1);
}
void CountOrders(Player& player, OrderFilled&) {
  CountAchievements(player, AchievementTrigger::kOrder, 1);
}
void CountPlanting(Player& player, CropPlanted&) {
  CountAchievements(player, AchievementTrigger::kPlant, 1);
}

const Feature kAchievements("achievements", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.On(CountReaping);
  registry.On(CountOrders);
  registry.On(CountPlanting);
  registry.Route(ClaimLevel);
});

}  // namespace

void CountAchievements(Player& player, AchievementTrigger trigger, int amount) {
  for (const auto& row : player.Rows<thornvale::Achievement_event>()) {
    if (row->TriggerType != static_cast<int>(trigger)) continue;
    auto& progress = player.Part<Achievements>().byId[row->id];
    const auto levels = LevelsOf(player, row->id);
    const int before = progress.count;
    progress.count += amount;
    const bool open = progress.level < std::ssize(levels);
    const int need = open ? levels.at(progress.level)->TriggerNum : 0;
    // The flag marks only the addition that crosses the need. With a need of 5, going from 4 to 5
    // or from 3 to 7 sets it; going from 5 to 6 does not.
    Tell(player, row->id, progress, open && before < need && progress.count >= need);
  }
}

}  // namespace sandbox
