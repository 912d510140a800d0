#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/system_data_module.h"

namespace thornvale {

class PlayerData;
struct Boss_Boss;
struct Character_PropertyData;

// The team of up to three heroes that fights the bosses, kept on the device by the heroes' server
// ids.
class BattleBossSelectedDataModule : public SystemDataModule {
 public:
  static constexpr int mListSelectedPlayerMaxCount = 3;
  static constexpr char mPath_CardIcon[] = "Atlas/CardIcon%CardIcon.";
  static constexpr char mPath_Role[] = "Prefab/Role/";

  // The fighters among the player's heroes.
  std::vector<Ref<PlayerData>> PlayerDataArray() const;
  int SelectedPlayerCount() const { return static_cast<int>(mDicSelectedPlayer.size()); }
  bool HasSelected(int roleID) const;
  void AddSelectedPlayer(int index, Ref<PlayerData> playerData);
  void RemoveSelectedPlayer(const PlayerData& playerData);
  void SaveSelectedPlayers() const;
  // The stored team, filled from the candidates when none of it is left.
  std::vector<Ref<PlayerData>> GetSelectedPlayers() const;
  // The stored team, or nothing when none is stored.
  std::optional<std::vector<Ref<PlayerData>>> GetSelectedPlayersData() const;
  // Takes the hero module's present records for the chosen heroes.
  void UpdatemDicSelectedPlayer();
  // The config ids of the chosen heroes.
  std::vector<int> MyTeam() const;
  // The summed fighting value of the stored team.
  int GetMyTeamAttack() const;
  // The summed fighting value of the boss's fighters.
  int GetEnemyAttack(const Boss_Boss& boss) const;
  // Whether the team can take on each group of those bosses, "|"-separated.
  bool CheckAttack(const std::string& bosses) const;
  std::string GetIcon4Role(int roleID) const;
  std::string GetIcon4Boss(int bossID) const;
  std::string GetModel4Boss(int bossID) const;
  // The rule of a tap on a hero in a list that chooses the team: in or out, or the toast "26".
  void Choose(const Ref<PlayerData>& hero);
  // What a view that shows the team does first: an empty team in memory takes the stored one.
  void LoadStoredTeam();

  std::map<int, Ref<PlayerData>> mDicSelectedPlayer;
  // The team as it went into the last fight, by CiD.
  std::map<int, Ref<PlayerData>> preBattleMyTeamDatas;

 private:
  std::vector<Ref<PlayerData>> Resolve(const std::string& stored) const;
  static void Store(const std::vector<Ref<PlayerData>>& team);
};

}  // namespace thornvale
