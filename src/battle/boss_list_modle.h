#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data_module_manager.h"

namespace thornvale {

struct Boss_Boss;
class ItemData;

// The bosses of the current chapter, filled after each login.
class BossListModle : public DataModule {
 public:
  enum class LockState { Pass = 0, UnLock = 1, Lock = 2, None = 3 };
  static constexpr char M_NAME[] = "BossDataModule";

  static Ref<BossListModle> Instance();
  std::string getName() const override { return M_NAME; }

  // Throws when the list is filled already.
  void Init();
  void Dispose();
  bool HasBossCfg(int index) const { return index < std::ssize(listBoss); }
  Ref<Boss_Boss> GetCfgByIndex(int index) const;
  std::string GetCfgByBossId(int bossId) const;
  std::string GetModuleById(int id) const;
  std::string GetNameById(int id) const;
  // The boss's reward, "id_num" items joined by ",".
  std::vector<std::pair<int, int>> GetItemDatasById(int id) const;
  // Takes "bossId_chip" off the boss's chips.
  void Remove(const std::string& bossChip);
  int GetTargetBossId() const;
  LockState GetLockState(int bossId) const;
  Ref<Boss_Boss> GetBossDataById(int bossId) const;
  // The leading fighter: the last of the boss's team.
  int GetBossById(int bossId) const;

 private:
  std::map<int, std::vector<std::string>> dic;
  std::map<int, std::string> modules;
  std::vector<Ref<Boss_Boss>> listBoss;
};

}  // namespace thornvale
