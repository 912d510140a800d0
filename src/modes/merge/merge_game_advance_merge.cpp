/*
 * Previews a merge while an item is dragged. An event brings the item and its world position;
 * OnReadyPlaceItem turns that into a cell, asks the board for matching neighbours and sets their
 * views leaning. PlayingModels remembers which ones, so that a change of cell or the stop event
 * can end the animation.
 */
#include "modes/merge/merge_game_advance_merge.h"

#include "core/game.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/views/merge_game_item.h"
#include "tables/Merge.h"
#include "util/world_util.h"

namespace thornvale {

void MergeGameAdvanceMerge::Init(Ref<IMergeGameDataModule> mergeGameDataModule) {
  _mergeGameDataModule = std::move(mergeGameDataModule);
  BindEvent();
}

void MergeGameAdvanceMerge::BindEvent() {
  Game::Event().subscribeEvent(LocalMessageType::CC_MERGE_GAME_ADVANCE_MERGE, this);
  Game::Event().subscribeEvent(LocalMessageType::CC_MERGE_GAME_STOP_ADVANCE_MERGE_ANIM, this);
}

// Dropping the module also makes a later StopAdvanceMergeAnim skip the views and just clear its
// list.
void MergeGameAdvanceMerge::Dispose() {
  Game::Event().unsubscribeEvent(LocalMessageType::CC_MERGE_GAME_ADVANCE_MERGE, this);
  Game::Event().unsubscribeEvent(LocalMessageType::CC_MERGE_GAME_STOP_ADVANCE_MERGE_ANIM, this);
  _mergeGameDataModule = nullptr;
}

void MergeGameAdvanceMerge::handleEvent(const EventObject& eventObject) {
  if (eventObject.Type() == LocalMessageType::CC_MERGE_GAME_STOP_ADVANCE_MERGE_ANIM) {
    return StopAdvanceMergeAnim();
  }
  if (eventObject.Type() != LocalMessageType::CC_MERGE_GAME_ADVANCE_MERGE) return;
  const auto list = eventObject.m_eventData.GetOr<std::vector<Payload>>();
  // The payload is the reward first and the world position second; a shorter list is ignored.
  if (list.size() < 2) return;
  OnReadyPlaceItem(list[0].GetOr<Ref<Merge_Reward>>(), list[1].GetOr<Vec3>(Vec3(0)));
}

// Only the first merge is foretold, not a chain after it.
void MergeGameAdvanceMerge::OnReadyPlaceItem(const Ref<Merge_Reward>& cfgData, Vec3 pos) {
  const Vec3i cell = WorldUtil::WorldPos2CellPos(pos);
  // Drag events within one cell end here, so the animation isn't restarted by each of them.
  if (cell == PreCellPos) return;
  StopAdvanceMergeAnim();
  PreCellPos = cell;
  if (!_mergeGameDataModule || !cfgData || !_mergeGameDataModule->CheckNotHasItem(cell)) return;
  // A stand-alone model for the search to start from; it is never put on the board.
  const auto scratch = MakeRef<MergeGameItemModel>(cell.x, cell.y);
  scratch->cfgData = cfgData;
  std::vector<Ref<MergeGameItemModel>> sameList;
  _mergeGameDataModule->SearchAllSame(scratch, sameList);
  // The search doesn't list its start model, hence the minus 1: if a merge needed 3 items, 2
  // neighbours would do.
  if (static_cast<int>(sameList.size()) >= MergeGameConst::MergeNeedCount - 1 &&
      scratch->IsReachLevel()) {
    StartAdvanceMergeAnim(sameList, scratch);
  }
}

void MergeGameAdvanceMerge::StartAdvanceMergeAnim(
    const std::vector<Ref<MergeGameItemModel>>& models,
    const Ref<MergeGameItemModel>& targetModel) {
  for (const auto& model : models) {
    const auto view = _mergeGameDataModule->TryGetItemObj(model->GetV3Int());
    if (!view) continue;
    view->PlayAdvanceMergeAnim(targetModel->GetV3Int());
    PlayingModels.push_back(model);
  }
}

void MergeGameAdvanceMerge::StopAdvanceMergeAnim() {
  for (const auto& model : PlayingModels) {
    if (!_mergeGameDataModule) break;
    // Looked up by the model's present cell, so an item that was swapped elsewhere is still found.
    if (const auto view = _mergeGameDataModule->TryGetItemObj(model->GetV3Int())) view->StopAnim();
  }
  PlayingModels.clear();
}

}  // namespace thornvale
