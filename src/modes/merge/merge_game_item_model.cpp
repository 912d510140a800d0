/*
 * Answers questions about one cell's item from its table row, and lets the item walk to a
 * neighbouring cell. An empty cell has no row, so the row readers test for that first. Walking
 * takes two calls: ReadyMove picks and claims a target, then DoMove announces it and has the board
 * exchange the cells.
 */
#include "modes/merge/merge_game_item_model.h"

#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "config/cfg_util.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/random.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module.h"
#include "tables/Merge.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

}  // namespace

int MergeGameItemModel::GetCfgId() const { return cfgData ? cfgData->ID : -1; }

Vec3 MergeGameItemModel::GetWorldPos() const { return WorldUtil::CellPos2WorldPos(GetV3Int()); }

bool MergeGameItemModel::HasNextStep() const { return cfgData && cfgData->NextID != 0; }

Ref<Merge_Reward> MergeGameItemModel::GetNextStep() const {
  return cfgData ? MergeGameCfg::Instance().Get(cfgData->NextID) : nullptr;
}

std::string MergeGameItemModel::GetRewardStr() const { return cfgData ? cfgData->Reward : ""; }

void MergeGameItemModel::GetReward(std::vector<Ref<protos::Item>>& itemList,
                                   std::vector<Ref<protos::Currency>>& currencyList) const {
  CfgUtil::Reward reward = CfgUtil::Str2Reward(GetRewardStr());
  itemList = std::move(reward.itemList);
  currencyList = std::move(reward.currencyList);
}

// Before any game is read the merge level is 0, and the building's own level counts.
bool MergeGameItemModel::IsReachLevel() const {
  // A chain's last item has no successor to unlock, so it reports false at any level.
  if (!cfgData || cfgData->NextID < 1) return false;
  const auto next = MergeGameCfg::Instance().Get(cfgData->NextID);
  if (!next) return false;
  const auto board = Board();
  int level = board ? board->Level() : 0;
  // If the successor needs level 3, a game at level 2 fails, while a game level of 0 with a
  // building at 3 passes.
  if (level == 0) level = MergeBuildingLevel();
  return level >= next->BuidingLevel;
}

bool MergeGameItemModel::ReadyMove(std::vector<Vec3i>& exceptList) {
  // After a false result the target is (0, 0, 0), which can be a real cell, so the result must be
  // checked before DoMove.
  moveTarget = Vec3i(0);
  // Reading the flag also clears it, so it costs the item one round.
  if (std::exchange(skipOneRound, false)) return false;
  std::vector<Vec3i> free;
  for (const Vec3i offset : MergeGameConst::CheckOffset) {
    const Vec3i cell = GetV3Int() + offset;
    if (std::ranges::count(exceptList, cell) == 0 && Board()->CheckNotHasItem(cell)) {
      free.push_back(cell);
    }
  }
  if (free.empty()) return false;
  moveTarget = free.at(Random::Range(0, static_cast<int>(free.size())));
  // Both the target and the cell being left are claimed, so items sharing the list can't pick
  // either in the same round.
  exceptList.push_back(moveTarget);
  exceptList.push_back(GetV3Int());
  return true;
}

void MergeGameItemModel::DoMove() {
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ITEM_MOVE, moveTarget, this);
  Board()->ExchangeModel(Ref(this), moveTarget);
}

}  // namespace thornvale
