#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "util/assets_entry.h"

namespace thornvale {

// What it takes to clear or repair a locked building: the `type` of its BuildingLock_tile row.
enum class BuildingLockType {
  None = 0,
  Currency = 1,
  Ad = 2,
  Battle = 3,
  NoExpend = 4,
  Lock = 5,
  Repair = 6,
  Bomb = 7,
  Monster = 8,
  CDReplace = 9,
  ClickReplace = 10,
  LimitedTimeConsume = 11,
  LimitedTimeAD = 12,
  LimitedTimeNoConsume = 13,
};

// Whether a locked building may be repaired or cleared, and what the player was told if not.
struct RepairVerdict {
  bool allowed = false;
  // -1 if a toast said that clearing it takes a higher level.
  int isGet = 0;
  bool showTip = false;

  explicit operator bool() const { return allowed; }
};

// The locked buildings by cid: what they give, what they are repaired into, and when.
class BuildingLockCfg : public Singleton<BuildingLockCfg> {
 public:
  BuildingLockCfg();

  Ref<BuildingLock_tile> GetById(int buildingCid) const;
  bool CanUnlock(int buildingCid) const;
  bool IsBattleUnLock(int buildingCid) const;
  bool IsRepairBuilding(int cid) const;
  bool IsAutoDelBuilding(int cid) const;

  Vec3i FirstBattleBuildingCellPos();
  bool IsFirstBattleBuilding(Vec3i cellpos) { return cellpos == FirstBattleBuildingCellPos(); }

  // These list building cids, each once and in table order; the list is empty if there are none.
  std::vector<int> CurrencyHasProduce(CurrencyType currencyId) const;
  // Only those to which a player who lacks the item may be sent.
  std::vector<int> ItemHasProduce(int itemId) const;
  std::vector<int> GetLockTypeBuildings(BuildingLockType lockType) const;

  // The first building of the repair chain that leads to `cid`.
  int GetCidByRepairedCid(int cid) const;
  // The reward boxes that give energy.
  const RowList<Ground_tile>& GetRewardBox_GetVi() const { return _energyBoxes; }
  // The buildings whose lock type is Repair.
  const std::vector<int>& GetALlBaseBuildingCid() const { return _baseBuildingCids; }

  // With `isTip`, a refusal is explained to the player. Throws for cid 0.
  RepairVerdict IsCanRepairOrClearBuilding(int cid, const std::string& sid, bool isTip) const;

 private:
  void IndexRewards(const BuildingLock_tile& lock);

  RowMap<BuildingLock_tile> _locks;
  std::map<int, std::vector<int>> _itemProducers;
  std::map<CurrencyType, std::vector<int>> _currencyProducers;
  std::map<int, int> _repairedFrom;
  std::vector<int> _baseBuildingCids;
  RowList<Ground_tile> _energyBoxes;
  Vec3i _firstBattleCell{0};
};

}  // namespace thornvale
