/*
 * Answers what a locked building gives, what it is repaired from, and whether the player may clear
 * or repair it now. The constructor goes through the lock table once and builds the indexes that
 * most lookups read. The answers that depend on the player, in ItemHasProduce and
 * IsCanRepairOrClearBuilding, are worked out at each call, because level, population and tasks
 * change during play.
 */
#include "buildings/building_lock_cfg.h"

#include "buildings/building_data_module.h"
#include "buildings/gift_building_data.h"
#include "config/cfg_util.h"
#include "config/common_cfg.h"
#include "core/game_app.h"
#include "core/log.h"
#include "player/user_data_module.h"
#include "services/localization/localization_service.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "util/string_extension.h"
#include "world/regions/unlock_notice.h"

namespace thornvale {
namespace {

// A lock that needs exactly this level gets the "coming soon" toast instead of one that names the
// level.
constexpr int kComingSoonLevel = 999;
constexpr int kUnlimited = -1;
// A localization key that happens to be a number, not an amount.
constexpr const char* kPopulationTooLowText = "75";

BuildingLockType TypeOf(const BuildingLock_tile& lock) { return BuildingLockType{lock.type}; }

Ref<UserData> Player() { return GameApp::Resolve<IUserDataModule>()->GetSelfUser(); }

void AddOnce(std::vector<int>& cids, int cid) {
  if (std::ranges::find(cids, cid) == cids.end()) cids.push_back(cid);
}

// Beginners are not sent to buildings that take an item to clear.
bool IsJumpTarget(int cid) {
  const auto lock = BuildingLock_tile::Get(cid);
  if (!lock) return false;
  // The limit itself still counts as beginner: with a limit of 5, a player of level 5 is one and a
  // player of level 6 is not.
  const bool isBeginner = Player()->Level <= CommonCfg::Instance().GetInt("ResourceSkipLimitedLev");
  const bool costsAnItem = TypeOf(*lock) == BuildingLockType::Currency &&
                           CovertToAssets(lock->expend).type == AssetsType::Item;
  return !(isBeginner && costsAnItem) && lock->DontCanArrowJump == 0;
}

bool IsEndlessGiftWithRewardsLeft(const std::string& sid) {
  const auto gift = GameApp::Resolve<IBuildingDataModule>()->GetGiftBuildDataBySid(sid);
  // Only gifts that can be repaired without limit qualify; one with a finite repairCount stops
  // here.
  if (!gift || gift->localGiftBuildInfo->repairCount != kUnlimited) return false;
  const int rewards = gift->localGiftBuildInfo->Count;
  // With a Count of 5, a gift received 4 times still has a reward left and one received 5 times
  // has none. A Count of -1 never runs out.
  return rewards == kUnlimited || gift->protoBuildInfo->receiveCount < rewards;
}

RepairVerdict ExplainLevelTooLow(const BuildingLock_tile& lock) {
  const int level = lock.repairNeedLevel;
  const bool isRepair = TypeOf(lock) == BuildingLockType::Repair;
  // When the notice opens it is the explanation, so the plain refusal goes back without showTip
  // and no toast covers it. A repair names the building it leads to, a clearing the locked
  // building itself.
  if (OpenUnlockNotice(level, isRepair ? lock.repairBuild : lock.ID)) return {};

  const auto texts = GameApp::Resolve<ILocalizationService>();
  if (isRepair) {
    Tip::T(texts->GetString("tip_buildingunlock_repairLev", level));
    return {.showTip = true};
  }
  Tip::T(level == kComingSoonLevel ? texts->GetRawString("tip_comingSoon")
                                   : texts->GetString("tip_buildingunlock_get", level));
  return {.isGet = -1, .showTip = true};
}

}  // namespace

BuildingLockCfg::BuildingLockCfg() : _locks(IndexRows(&BuildingLock_tile::ID)) {
  for (const auto& lock : BuildingLock_tile::All()) {
    IndexRewards(*lock);
    // Maps the result back to its source. If two rows are repaired into the same building,
    // try_emplace keeps the first one in the table.
    if (lock->repairBuild != 0) _repairedFrom.try_emplace(lock->repairBuild, lock->ID);
    if (TypeOf(*lock) == BuildingLockType::Repair) _baseBuildingCids.push_back(lock->ID);
  }
}

void BuildingLockCfg::IndexRewards(const BuildingLock_tile& lock) {
  const auto tile = Ground_tile::Get(lock.ID);
  // A lock without a ground row counts as no box, so its rewards still go to the producer lists.
  const bool isBox =
      tile && ContainsTag(tile->BuildingTag, static_cast<int>(CConst::BuildingTag::Box));
  for (const AssetsEntry& reward : CovertToMultAssets(lock.reward)) {
    if (isBox) {
      // Boxes are listed for energy only. Their other rewards are left out on purpose of the
      // producer lists, so CurrencyHasProduce and ItemHasProduce do not name a box.
      if (reward.Is(CurrencyType::Vi)) _energyBoxes.push_back(tile);
    } else if (reward.type == AssetsType::Currency) {
      AddOnce(_currencyProducers[static_cast<CurrencyType>(reward.id)], lock.ID);
    } else if (reward.type == AssetsType::Item) {
      AddOnce(_itemProducers[reward.id], lock.ID);
    }
  }
}

Ref<BuildingLock_tile> BuildingLockCfg::GetById(int buildingCid) const {
  return FindRow(_locks, buildingCid);
}

// Says only that the building has a lock row, not that the player meets its conditions.
bool BuildingLockCfg::CanUnlock(int buildingCid) const { return _locks.contains(buildingCid); }

bool BuildingLockCfg::IsBattleUnLock(int buildingCid) const {
  const auto lock = GetById(buildingCid);
  return lock && TypeOf(*lock) == BuildingLockType::Battle;
}

bool BuildingLockCfg::IsRepairBuilding(int cid) const {
  const auto lock = GetById(cid);
  return lock && lock->repairBuild != 0;
}

bool BuildingLockCfg::IsAutoDelBuilding(int cid) const {
  const auto lock = GetById(cid);
  return lock && lock->AutoDelBuilding != 0;
}

Vec3i BuildingLockCfg::FirstBattleBuildingCellPos() {
  // A zero cell stands for "not read yet", so the setting is parsed at the first call and then
  // kept.
  if (_firstBattleCell == Vec3i(0)) {
    _firstBattleCell =
        CfgUtil::Str2V3Int(CommonCfg::Instance().Get("First_Battle_Building_Cellpos"));
  }
  return _firstBattleCell;
}

std::vector<int> BuildingLockCfg::CurrencyHasProduce(CurrencyType currencyId) const {
  const auto producers = _currencyProducers.find(currencyId);
  return producers == _currencyProducers.end() ? std::vector<int>() : producers->second;
}

std::vector<int> BuildingLockCfg::ItemHasProduce(int itemId) const {
  const auto producers = _itemProducers.find(itemId);
  if (producers == _itemProducers.end()) return {};
  // A copy, since the filter below must not remove anything from the shared index: a building
  // refused to a beginner has to be there again once the player's level has risen.
  std::vector<int> cids = producers->second;
  // A row under the item's own id can switch the filter off.
  const auto itemRow = BuildingLock_tile::Get(itemId);
  if (itemRow && itemRow->DontCanArrowJump == 1) return cids;
  std::erase_if(cids, std::not_fn(IsJumpTarget));
  return cids;
}

std::vector<int> BuildingLockCfg::GetLockTypeBuildings(BuildingLockType lockType) const {
  std::vector<int> cids;
  for (const auto& [cid, lock] : _locks) {
    if (TypeOf(*lock) == lockType) cids.push_back(cid);
  }
  return cids;
}

// Walks the chain backwards. If 10 is repaired into 11 and 11 into 12, then 12 leads to 11 and on
// to 10, which has no source and is returned. A cid outside all chains comes back unchanged.
int BuildingLockCfg::GetCidByRepairedCid(int cid) const {
  // Bounded, so that a circular chain in the table cannot hang the game.
  for (size_t step = 0; step < _repairedFrom.size() && _repairedFrom.contains(cid); ++step) {
    cid = _repairedFrom.at(cid);
  }
  return cid;
}

// Checks level, population and task in that order and stops at the first that fails, so the player
// hears of one obstacle at a time.
RepairVerdict BuildingLockCfg::IsCanRepairOrClearBuilding(int cid, const std::string& sid,
                                                          bool isTip) const {
  if (cid == 0) throw std::invalid_argument("Cid is zero.");
  const auto lock = GetById(cid);
  // No lock row means a refusal without a toast, even with isTip.
  if (!lock) return {};

  if (Player()->Level < lock->repairNeedLevel) {
    if (!isTip) return {};
    // An endless gift with rewards left is allowed from here at once, so the population and task
    // checks below do not run for it.
    if (!IsEndlessGiftWithRewardsLeft(sid)) return ExplainLevelTooLow(*lock);
    Log::Debug("精灵之心可以继续领取！");
    return {.allowed = true};
  }
  if (Player()->GetSumSatisfaction() < lock->repairNeedPopulation) {
    if (isTip) Tip::T(GameApp::Resolve<ILocalizationService>()->GetString(kPopulationTooLowText));
    return {.showTip = isTip};
  }
  const auto tasks = GameApp::Resolve<IMainTaskModule>();
  // The task module gets isTip and explains a refusal itself; showTip stays false in this verdict
  // either way.
  return {.allowed = tasks->IsFinished(lock->repairNeedTask, isTip, 0, sid)};
}

}  // namespace thornvale
