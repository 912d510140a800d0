/*
 * Keeps the chosen team twice: as a map from slot to hero in memory, and as a string of hero ids
 * in the preferences. A tap goes through Choose, which changes the map and rewrites the string.
 * Reading the string matches its ids against the player's present attack heroes, and
 * LoadStoredTeam copies the result into an empty map. GetMyTeamAttack, and with it CheckAttack,
 * reads the stored team and not the map, so code that edits the map directly must call
 * SaveSelectedPlayers for the change to count.
 */
#include "battle/battle_boss_selected_data_module.h"

#include "battle/boss_cfg.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "tables/Boss.h"
#include "tables/Character.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "BattleBossSelectedDataModule";
constexpr char mSaveFlag = '|';
constexpr char kTooMany[] = "26";

// The "-1" holds the place of an empty slot, so that the heroes behind it keep their positions
// when the string is read back.
std::string SlotText(const Ref<PlayerData>& hero) { return hero ? std::to_string(hero->ID) : "-1"; }

}  // namespace

std::vector<Ref<PlayerData>> BattleBossSelectedDataModule::PlayerDataArray() const {
  std::vector<Ref<PlayerData>> fighters;
  for (const auto& [sid, hero] :
       GameApp::Resolve<ICharacterDataModule>()->GetAllCharacters<PlayerData>()) {
    if (hero->RoleBigType() == CConst::RoleBigType::AttackRole) fighters.push_back(hero);
  }
  return fighters;
}

// Dereferences every entry, so the map must hold no null hero: a free slot is a missing key.
bool BattleBossSelectedDataModule::HasSelected(int roleID) const {
  return std::ranges::any_of(mDicSelectedPlayer,
                             [roleID](const auto& slot) { return slot.second->ID == roleID; });
}

void BattleBossSelectedDataModule::AddSelectedPlayer(int index, Ref<PlayerData> playerData) {
  mDicSelectedPlayer[index] = std::move(playerData);
  SaveSelectedPlayers();
}

void BattleBossSelectedDataModule::RemoveSelectedPlayer(const PlayerData& playerData) {
  if (!HasSelected(playerData.ID)) return;
  for (auto slot = mDicSelectedPlayer.begin(); slot != mDicSelectedPlayer.end(); ++slot) {
    if (slot->second->m_id != playerData.m_id) continue;
    mDicSelectedPlayer.erase(slot);
    // Erasing has invalidated the iterator, so the loop must end here.
    break;
  }
  SaveSelectedPlayers();
}

void BattleBossSelectedDataModule::SaveSelectedPlayers() const {
  std::vector<Ref<PlayerData>> team(mListSelectedPlayerMaxCount);
  // An index outside 0 to 2 throws here, before Store has touched the saved string. Heroes 41 and
  // 57 in slots 0 and 2 are stored as "41|-1|57".
  for (const auto& [index, hero] : mDicSelectedPlayer) team.at(index) = hero;
  Store(team);
}

void BattleBossSelectedDataModule::Store(const std::vector<Ref<PlayerData>>& team) {
  std::vector<std::string> fields;
  for (const auto& hero : team) fields.push_back(SlotText(hero));
  Preferences::DeleteKey(kKey);
  Preferences::SetString(kKey, Join(fields, std::string(1, mSaveFlag)));
}

std::vector<Ref<PlayerData>> BattleBossSelectedDataModule::Resolve(
    const std::string& stored) const {
  const auto candidates = PlayerDataArray();
  std::vector<Ref<PlayerData>> team;
  for (const std::string& field : Split(stored, mSaveFlag)) {
    const std::optional<int> id = TryParseInt(field);
    const auto hero =
        std::ranges::find_if(candidates, [&](const auto& c) { return id && c->ID == *id; });
    // A field that is no number, or an id no longer among the candidates, becomes a null entry
    // instead of being dropped, so the positions stay those of the stored string.
    team.push_back(hero == candidates.end() ? nullptr : *hero);
  }
  return team;
}

// A stored team whose heroes are all gone still comes back, as a vector of nulls; callers must
// check the entries as well as the optional.
std::optional<std::vector<Ref<PlayerData>>> BattleBossSelectedDataModule::GetSelectedPlayersData()
    const {
  const std::string stored = Preferences::GetString(kKey);
  if (stored.empty()) return std::nullopt;
  return Resolve(stored);
}

// One surviving hero is enough to return the stored team as it is, gaps included. Otherwise the
// first three candidates are taken and stored at once, so this getter can write to the
// preferences. With two candidates the third entry is null.
std::vector<Ref<PlayerData>> BattleBossSelectedDataModule::GetSelectedPlayers() const {
  if (const auto team = GetSelectedPlayersData();
      team && std::ranges::any_of(*team, [](const auto& hero) { return bool(hero); }))
    return *team;
  const auto candidates = PlayerDataArray();
  std::vector<Ref<PlayerData>> team(mListSelectedPlayerMaxCount);
  for (size_t i = 0; i < team.size() && i < candidates.size(); ++i) team[i] = candidates[i];
  Store(team);
  return team;
}

void BattleBossSelectedDataModule::UpdatemDicSelectedPlayer() {
  for (const auto& candidate : PlayerDataArray()) {
    for (auto& [index, hero] : mDicSelectedPlayer) {
      // Assigns through the reference, so the slot stays and only the record changes. A hero who
      // is no longer a candidate keeps the old record.
      if (hero->ID == candidate->ID) hero = candidate;
    }
  }
}

std::vector<int> BattleBossSelectedDataModule::MyTeam() const {
  std::vector<int> team;
  for (const auto& [index, hero] : mDicSelectedPlayer) team.push_back(hero->m_id);
  return team;
}

int BattleBossSelectedDataModule::GetMyTeamAttack() const {
  int power = 0;
  for (const auto& hero : GetSelectedPlayersData().value_or(std::vector<Ref<PlayerData>>{})) {
    if (hero) power += hero->FightingValue();
  }
  return power;
}

// Builds a temporary PlayerData for each id in the comma-separated list, so that enemies are
// measured by the same FightingValue as the team. Ids that do not parse or have no row add
// nothing.
int BattleBossSelectedDataModule::GetEnemyAttack(const Boss_Boss& boss) const {
  int power = 0;
  for (const std::string& id : Split(boss.Boss, ',')) {
    const std::optional<int> cid = TryParseInt(id);
    if (const auto row = cid ? Character_PropertyData::Get(*cid) : nullptr)
      power += MakeRef<PlayerData>(row)->FightingValue();
  }
  return power;
}

// Each boss is measured alone, not summed, and a tie passes: a team of 500 passes bosses of 500
// and 300 but fails one of 501. Unreadable and unknown ids are skipped, so a list without a usable
// id gives true.
bool BattleBossSelectedDataModule::CheckAttack(const std::string& bosses) const {
  const int power = GetMyTeamAttack();
  for (const std::string& part : Split(bosses, '|')) {
    const std::optional<int> id = TryParseInt(part);
    if (!id) continue;
    const auto boss = Boss_Boss::Get(*id);
    if (!boss) {
      Log::Error("BattleBossSelectedDataModule.CheckAttack() bossId={0}", *id);
      continue;
    }
    if (GetEnemyAttack(*boss) > power) return false;
  }
  return true;
}

std::string BattleBossSelectedDataModule::GetIcon4Role(int roleID) const {
  const auto row = Character_PropertyData::Get(roleID);
  return row ? mPath_CardIcon + row->Icon : "";
}

std::string BattleBossSelectedDataModule::GetIcon4Boss(int bossID) const {
  const auto row = Boss_Boss::Get(bossID);
  return row ? mPath_CardIcon + row->BossIcon : "";
}

// Goes from the boss to its leader's character row for the model; a miss at either lookup gives an
// empty path.
std::string BattleBossSelectedDataModule::GetModel4Boss(int bossID) const {
  const auto row = Boss_Boss::Get(bossID);
  if (!row) return "";
  const auto leader = Character_PropertyData::Get(BossCfg::GetLeader(*row));
  return leader ? mPath_Role + leader->modelId : "";
}

void BattleBossSelectedDataModule::Choose(const Ref<PlayerData>& hero) {
  // Tested before the count, so a chosen hero can be taken out of a full team.
  if (HasSelected(hero->ID)) return RemoveSelectedPlayer(*hero);
  if (SelectedPlayerCount() >= mListSelectedPlayerMaxCount) return Tip::T(Game::Localize(kTooMany));
  for (int index = 0; index < mListSelectedPlayerMaxCount; ++index) {
    // The lowest free slot is filled: with 0 and 2 taken, the hero goes to 1.
    if (!mDicSelectedPlayer.contains(index)) return AddSelectedPlayer(index, hero);
  }
}

void BattleBossSelectedDataModule::LoadStoredTeam() {
  if (SelectedPlayerCount() > 0) return;
  const auto team = GetSelectedPlayers();
  for (int index = 0; index < std::ssize(team); ++index) {
    // Null entries are left out, which keeps the map free of nulls while the others hold their
    // slots.
    if (team[index]) mDicSelectedPlayer[index] = team[index];
  }
}

}  // namespace thornvale
