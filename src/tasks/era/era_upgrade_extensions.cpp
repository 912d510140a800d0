/*
 * Turns rows of the era level table into what the era views show: names, titles, a two-line
 * description and a reward list. The helpers keep no state; those that look past one row ask the
 * injected era module for the next big era or the highest level.
 */
#include "tasks/era_upgrade_extensions.h"

#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/AgeLevelUp.h"
#include "tasks/era_upgrade_module.h"

namespace thornvale {
namespace {

// "12_5|13_2" adds id 12 with count 5, then id 13 with count 2. A part such as "12" or "x_5" is
// skipped without a log, and pieces after the second are ignored.
void AddRewards(std::vector<AssetsEntry>& rewards, const std::string& text, AssetsType type) {
  for (const std::string& part : Split(text, '|')) {
    const std::vector<std::string> pieces = Split(part, '_');
    if (pieces.size() < 2) continue;
    const std::optional<int> id = TryParseInt(pieces[0]);
    const std::optional<int> count = TryParseInt(pieces[1]);
    if (id && count) rewards.push_back({type, *id, *count});
  }
}

}  // namespace

std::string EraUpgradeExtensions::GetEraName(const AgeLevelUp_Data& row) {
  return Game::Localize(row.EraName) + Format(" · {0}", row.id);
}

std::string EraUpgradeExtensions::GetEraUpgradeTitle(const AgeLevelUp_Data& row) {
  return Game::Localize("Exl_AccountLevelUp_EraDetails_AgeLevel", row.id);
}

std::string EraUpgradeExtensions::GetEraUpgradeDesc(const Ref<AgeLevelUp_Data>& row) {
  if (!row) return {};
  const auto next = Injected<IEraUpgradeModule>()->GetNextEraDataList(row);
  // The required level is the first one of the next big era. In the last big era the module hands
  // back that same era, so its own first level is shown.
  const int nextLevel = next.empty() ? row->id : next.front()->id;
  return "1. " + Game::Localize("Exl_AccountLevelUp_EraDetails_EvolutionRequireLevel", nextLevel) +
         "\n2. " +
         Game::Localize("Exl_AccountLevelUp_EraDetails_UpgradeLimit", Game::Localize(row->EraName));
}

std::vector<AssetsEntry> EraUpgradeExtensions::GetRewards(const AgeLevelUp_Data& row) {
  std::vector<AssetsEntry> rewards;
  AddRewards(rewards, row.RewardCurrencies, AssetsType::Currency);
  AddRewards(rewards, row.RewardItem, AssetsType::Item);
  return rewards;
}

// With a highest level of 30, a list of 28 to 30 gives 30, while a list of 4 to 6 gives 4.
int EraUpgradeExtensions::GetFirstEraId(const std::vector<Ref<AgeLevelUp_Data>>& eraDataList) {
  if (eraDataList.empty()) return 0;
  const int last = eraDataList.back()->id;
  return last == Injected<IEraUpgradeModule>()->maxLevel() ? last : eraDataList.front()->id;
}

}  // namespace thornvale
