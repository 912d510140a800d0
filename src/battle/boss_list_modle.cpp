/*
 * Lists the current chapter's bosses and answers lookups about them. Init fills three containers
 * from the boss table, and the chip, icon and index lookups read those, so they know this chapter
 * alone. Names, rewards and leaders go through BossCfg instead and work for any chapter. Lock
 * states come from the player's progress, not from the lists.
 */
#include "battle/boss_list_modle.h"

#include <stdexcept>
#include <string>

#include "battle/boss_cfg.h"
#include "battle/game_manager.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/Boss.h"

namespace thornvale {

Ref<BossListModle> BossListModle::Instance() {
  return DataModuleManager::Instance().getDataModule<BossListModle>(M_NAME);
}

// A login that follows another without the client's data being cleared between them lists the
// chapter's bosses afresh.
void BossListModle::Init() {
  Dispose();
  // The chapter is read once here; a later change of chapter shows only after Init runs again.
  const int chapter = GameManager::Instance().CurrentChapter;
  for (const auto& row : Boss_Boss::All()) {
    if (row->Sort != chapter) continue;
    if (!dic.emplace(row->ID, Split(row->BossChip, ',')).second)
      throw std::logic_error("the boss table lists " + std::to_string(row->ID) + " twice");
    modules[row->ID] = row->BossIcon;
    listBoss.push_back(row);
  }
}

void BossListModle::Dispose() {
  dic.clear();
  modules.clear();
  listBoss.clear();
}

Ref<Boss_Boss> BossListModle::GetCfgByIndex(int index) const {
  // HasBossCfg checks just the upper bound, so negative indexes are ruled out first: with three
  // bosses, 0 to 2 give a row, -1 and 3 give null.
  return index >= 0 && HasBossCfg(index) ? listBoss[index] : nullptr;
}

// Returns the raw reward text, the same field that GetItemDatasById splits.
std::string BossListModle::GetCfgByBossId(int bossId) const {
  const auto row = GetBossDataById(bossId);
  return row ? row->Itemid : "";
}

std::string BossListModle::GetModuleById(int id) const {
  const auto found = modules.find(id);
  return found == modules.end() ? "" : found->second;
}

std::string BossListModle::GetNameById(int id) const {
  const auto row = GetBossDataById(id);
  return row ? row->BossName : "";
}

std::vector<std::pair<int, int>> BossListModle::GetItemDatasById(int id) const {
  std::vector<std::pair<int, int>> items;
  const auto row = GetBossDataById(id);
  if (!row) return items;
  for (const std::string& item : Split(row->Itemid, ',')) {
    const auto parts = Split(item, '_');
    // "101_5,102_1" gives (101, 5) and (102, 1); an item without an underscore is left out.
    if (parts.size() >= 2) items.emplace_back(ParseInt(parts[0]), ParseInt(parts[1]));
  }
  return items;
}

// "7_3" takes the first chip "3" off boss 7. Chips are compared as text, and the table's row stays
// unchanged. An unknown boss or chip is ignored.
void BossListModle::Remove(const std::string& bossChip) {
  const auto parts = Split(bossChip, '_');
  if (parts.size() < 2) return;
  const auto chips = dic.find(ParseInt(parts[0]));
  if (chips == dic.end()) return;
  if (const auto chip = std::ranges::find(chips->second, parts[1]); chip != chips->second.end())
    chips->second.erase(chip);
}

int BossListModle::GetTargetBossId() const { return GameManager::Instance().CurrentBossProgress; }

// With progress at 5, boss 4 is Pass, 5 is UnLock and 6 is Lock; None is not returned here.
BossListModle::LockState BossListModle::GetLockState(int bossId) const {
  const int progress = GetTargetBossId();
  if (bossId < progress) return LockState::Pass;
  return bossId == progress ? LockState::UnLock : LockState::Lock;
}

Ref<Boss_Boss> BossListModle::GetBossDataById(int bossId) const {
  return BossCfg::Instance().Get(bossId);
}

int BossListModle::GetBossById(int bossId) const {
  const auto row = GetBossDataById(bossId);
  // 0 also stands for a row without a usable leader, so callers cannot tell the two apart.
  if (!row) return 0;
  return BossCfg::GetLeader(*row);
}

}  // namespace thornvale
