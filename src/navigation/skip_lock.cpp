/*
 * Leads the player to lock buildings, to ground tiles of one sort and to buildings with a given
 * tag. The battle search takes its candidates from BuildingLockCfg and weighs the chosen heroes
 * against each fight, while SkipFight scans the whole lock table for a boss without weighing
 * anything. The tile and tag searches first gather cids from Ground_tile and then try them in
 * order of preference. Each search returns true once the arrow or the jump has been accepted.
 */
#include <algorithm>

#include "battle/battle_boss_selected_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/Boss.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

// The fight's boss ids of a lock building; any boss matches an id of 0.
bool NamesBoss(const std::string& typeParam, int bossId) {
  // For "101_102" both 102 and 0 match. Parts that are no numbers are ignored, so a text without
  // one number matches nothing, not even 0.
  return std::ranges::any_of(Split(typeParam, '_'), [bossId](const std::string& part) {
    const std::optional<int> id = TryParseInt(part);
    return id && (bossId == 0 || *id == bossId);
  });
}

constexpr char kTypeName[] = "SkipHelper";

enum class BossVerdict { Beatable, TooStrong };

// Whether the chosen heroes can beat every boss of the lock building's fight.
BossVerdict JudgeBosses(int cid, const std::string& typeParam) {
  const auto team = Injected<BattleBossSelectedDataModule>();
  const int teamAttack = team->GetMyTeamAttack();
  for (const std::string& part : Split(typeParam, '_')) {
    const std::optional<int> bossId = TryParseInt(part);
    if (!bossId) continue;
    const Ref<Boss_Boss> boss = Boss_Boss::Get(*bossId);
    if (!boss) {
      Log::Error("{0}.SkipBuildingLockWithBattle() buildingCid={1}, bossId={2}", kTypeName, cid,
                 *bossId);
    } else if (teamAttack < team->GetEnemyAttack(*boss)) {
      return BossVerdict::TooStrong;
    }
  }
  return BossVerdict::Beatable;
}

}  // namespace

bool SkipHelper::SkipBuildingLockWithBattle(bool isSimulationBuilding) {
  for (const int cid : BuildingLockCfg::Instance().GetLockTypeBuildings(BuildingLockType::Battle)) {
    if (!skip_moves::LockBuildingStands(cid, isSimulationBuilding)) continue;
    const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(cid);
    if (!lock) {
      Log::Error("{0}.SkipBuildingLockWithBattle() buildingCid={1}, buildingLockTile == null",
                 kTypeName, cid);
      continue;
    }
    if (lock->typeParam.empty()) {
      Log::Error("{0}.SkipBuildingLockWithBattle() buildingCid={1}, typeParam={2}", kTypeName, cid,
                 lock->typeParam);
      continue;
    }
    // The first standing lock with too strong a boss ends the search, and later locks are not
    // tried. A jump that merely fails goes on to the next lock.
    if (JudgeBosses(cid, lock->typeParam) == BossVerdict::TooStrong) return false;
    if (SkipToBuilding(cid, false)) return true;
  }
  return false;
}

bool SkipHelper::SkipFight(int bossId, bool tips) {
  for (const auto& row : BuildingLock_tile::All()) {
    if (row->typeParam.empty() || !NamesBoss(row->typeParam, bossId)) continue;
    if (ArrowHelper::Handle_To_Ground_Only(row->ID, ArrowSetting::BuildingSetting(0), true, false))
      return true;
  }
  if (tips) skip_moves::TipKey("lxb_tiaozhuan_07");
  return false;
}

bool SkipHelper::SkipByGroundTile(int sameId) {
  if (skip_moves::GuideHoldsJumps()) return true;
  std::vector<int> kinds;
  for (const auto& tile : Ground_tile::All()) {
    if (tile->same == sameId) kinds.push_back(tile->ID);
  }
  // Looks through all kinds without simulation buildings before any kind with them, so a real
  // building of a later kind beats a simulated one of an earlier kind.
  if (skip_moves::PointAtFirstOf(kinds, false) || skip_moves::PointAtFirstOf(kinds, true))
    return true;
  skip_moves::TipKey("lxb_tiaozhuan_01");
  return false;
}

bool SkipHelper::SkipBuildingByBuildTag(const std::string& buildTag) {
  const auto buildings = Injected<IBuildingDataModule>();
  std::vector<Ref<BuildingData>> placed;
  std::vector<int> unplaced;
  for (const auto& tile : Ground_tile::All()) {
    if (!WorldUtility::ContainsTag(tile, buildTag)) continue;
    if (const Ref<BuildingData> building = buildings->GetBuildingByCid(tile->ID, true)) {
      placed.push_back(building);
    } else {
      unplaced.push_back(tile->ID);
    }
  }
  // The loop below reads _cacheBuildingDistance and not the placed list, so this call has to come
  // before it.
  Sort(placed);
  // Walks a copy, because SkipToBuilding is a member of the same object and a change to the cache
  // during the loop would invalidate its iterators.
  for (const BuildingDistanceGroup& candidate : std::vector(_cacheBuildingDistance)) {
    if (SkipToBuilding(candidate.Cid, false)) return true;
  }
  // Kinds without a building on the map come last, in table order.
  return std::ranges::any_of(unplaced, [this](int cid) { return SkipToBuilding(cid, false); });
}

}  // namespace thornvale
