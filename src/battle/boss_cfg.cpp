/*
 * Answers questions about bosses from the rows of the boss table, keeping only the highest ID,
 * which is found once at construction.
 */
#include "battle/boss_cfg.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/Boss.h"

namespace thornvale {

BossCfg::BossCfg() {
  for (const auto& row : Boss_Boss::All()) maxLevel = std::max(maxLevel, row->ID);
}

Ref<Boss_Boss> BossCfg::Get(int bossLevelId) const { return Boss_Boss::Get(bossLevelId); }

std::vector<int> BossCfg::GetBossTeam(int bossLevelId) const {
  const auto row = Get(bossLevelId);
  if (!row) throw std::invalid_argument(Format("no boss {0}", bossLevelId));
  std::vector<int> team;
  for (const std::string& id : Split(row->Boss, ',')) team.push_back(ParseInt(id));
  return team;
}

int BossCfg::GetLeader(const Boss_Boss& boss) {
  // Empty parts are skipped so that a trailing comma does no harm: "11,12," still gives 12. A last
  // part that is not a number gives 0.
  const auto ids = Split(boss.Boss, ',', EmptyParts::kSkip);
  return ids.empty() ? 0 : TryParseInt(ids.back()).value_or(0);
}

bool BossCfg::IsLastBossInLevel(int id) const {
  const auto row = Get(id);
  const auto next = Get(id + 1);
  // Relies on consecutive IDs within a chapter: a gap after id, like a missing row for id itself,
  // counts as the end.
  return !next || !row || next->Sort != row->Sort;
}

}  // namespace thornvale
