/*
 * Keeps a tally for each key in the player's part and tells the client the new total, not the
 * step; a login reports every tally again.
 */
#include "sandbox/rules/history.h"

#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

struct History {
  static constexpr char kName[] = "history";
  std::map<std::string, int> counts;

  void Fields(auto& visit) { visit("counts", counts); }
};

void Report(Player& player, const std::string& key, int number) {
  const auto record = player.updates->historyDates.emplace_back(MakeRef<protos::HistoryData>());
  record->type = key;
  record->number = number;
}

void ReportAll(Player& player, Login&) {
  for (const auto& [key, number] : player.Part<History>().counts) Report(player, key, number);
}

const Feature kHistory("history", [](Registry& registry) { registry.On(ReportAll); });

}  // namespace

void CountHistory(Player& player, const std::string& key, int amount) {
  // The entry starts at 0 when the key is new: a first count of 1 reports 1, a further 3 reports
  // 4.
  Report(player, key, player.Part<History>().counts[key] += amount);
}

// Uses find, not [], so that asking for an unknown key adds no zero entry for the next login to
// report.
int HistoryCount(Player& player, const std::string& key) {
  const auto& counts = player.Part<History>().counts;
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace sandbox
