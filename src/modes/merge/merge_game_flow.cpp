// A merge game's flow on the client: the board built on entering the scene and dropped on leaving,
// the next item, a turn, the board's worth, and the pause of a skill mode.
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "modes/merge/merge_game_advance_merge.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module_impl.h"
#include "modes/merge/merge_game_guider.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/merge_game_map_persistence.h"
#include "modes/merge/views/merge_game_item.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Merge.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kNextItemKey[] = "MergeGameNextItemID";
constexpr char kMainView[] = "MergeGameMainView";

}  // namespace

void MergeGameDataModuleImpl::Loaded() {
  SystemDataModule::Loaded();
  _mergeRewardMng = MakeRef<MergeRewardCreatMng>();
  _allRewardDic.clear();
  _allMergeDataWithLvDic.clear();
}

void MergeGameDataModuleImpl::OnLoginCallBack() {
  SystemDataModule::OnLoginCallBack();
  for (const auto& row : Merge_Reward::All())
    _allMergeDataWithLvDic[row->BuidingLevel].push_back(row);
}

void MergeGameDataModuleImpl::EnterScreen(const MergeBoardRange& range) {
  _minX = range[0];
  _maxX = range[1];
  _minY = range[2];
  _maxY = range[3];
  _startFlag = false;
  _advanceMerge = MakeRef<MergeGameAdvanceMerge>();
  _advanceMerge->Init(GameApp::Resolve<IMergeGameDataModule>());
  InitMap();
  LoadMap();
  StartNextRound(true);
  RefreshScore();
  RefreshCurReward();
  _pauseFlag = false;
  _startFlag = true;
}

void MergeGameDataModuleImpl::InitMap() {
  _itemModelArr.assign(std::max(_maxX, 0), std::vector<Model>(std::max(_maxY, 0)));
  _itemObjArr.assign(std::max(_maxX, 0), std::vector<Handle<MergeGameItem>>(std::max(_maxY, 0)));
  for (int x = std::max(_minX, 0); x < _maxX; ++x) {
    for (int y = std::max(_minY, 0); y < _maxY; ++y) {
      _itemModelArr[x][y] = MakeRef<MergeGameItemModel>(x, y);
    }
  }
}

void MergeGameDataModuleImpl::PlaceCachedBoard() {
  const auto& cached = MergeGameMapPersistence::LoadFromLocal();
  if (!cached) return;
  for (const MapItemData& cell : cached->itemData) {
    TryPlaceOnly({cell.X, cell.Y, 0}, Merge_Reward::Get(cell.id));
  }
}

// Each turn reports the board before its merges land, so the board may hold groups that have not
// merged yet; they merge here, at once, before the board is shown.
void MergeGameDataModuleImpl::LoadMap() {
  if (!MergeGameMapPersistence::IsHaveData()) return;
  PlaceCachedBoard();
  std::vector<Vec3i> everyCell;
  for (int x = _minX; x < _maxX; ++x) {
    for (int y = _minY; y < _maxY; ++y) everyCell.emplace_back(x, y, 0);
  }
  DoAuto(everyCell);
  for (const Vec3i cell : everyCell) {
    if (const Model model = TryGetModel(cell); model && model->HasNextStep()) TryMerge(model);
  }
}

// A sweep or a swap still playing goes with its pieces, and reports nothing: the skill is not
// taken, and it is free again on the next visit.
void MergeGameDataModuleImpl::LeaveScreen() {
  if (mergeMoveTween) std::exchange(mergeMoveTween, nullptr)->Kill();
  _mergesInFlight = 0;
  SendReportsOnceSettled();
  RemoveEveryItem();
  _isClearing = false;
  _clearsPlaying = 0;
  _isExChangeing = false;
  if (_advanceMerge) std::exchange(_advanceMerge, nullptr)->Dispose();
  _itemModelArr.clear();
  _itemObjArr.clear();
}

void MergeGameDataModuleImpl::StartNewGame() {
  if (_itemModelArr.empty()) return;
  RemoveEveryItem();
  RefreshNextItem();
  if (!MergeGameMapPersistence::IsHaveData()) return;
  PlaceCachedBoard();
  RefreshScore();
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_REFESH_POWER);
}

void MergeGameDataModuleImpl::StartNextRound(bool isFirstJoin) {
  if (isFirstJoin) {
    SetJoinNextItem();
  } else {
    RefreshNextItem();
  }
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_START_NEXT_ROUND);
}

// The item that was waiting when the player left is waiting again.
void MergeGameDataModuleImpl::SetJoinNextItem() {
  if (Game::Storage()->UserHas(kNextItemKey)) {
    _nextItem = Merge_Reward::Get(Game::Storage()->UserLoad<int>(kNextItemKey));
    if (_nextItem) return;
  }
  RefreshNextItem();
}

void MergeGameDataModuleImpl::RefreshNextItem() {
  MergeGameGuider& guider = MergeGameGuider::Instance();
  _nextItem = guider.IsGuide() ? Merge_Reward::Get(guider.GetGuideItem()) : nullptr;
  if (!_nextItem) _nextItem = MergeGameCfg::Instance().RandomGet();
  if (_nextItem) Game::Storage()->UserSave(kNextItemKey, _nextItem->ID);
}

bool MergeGameDataModuleImpl::OnPlaceItem(Vec3i cellPos, Ref<Merge_Reward> nextItem) {
  if (_remainMove <= 0 || !CheckPlace(cellPos)) return false;
  if (!TryPlaceAndMerge(cellPos, nextItem)) {
    MergeGameMapPersistence::SaveToLocal();
    return false;
  }
  DoAuto({cellPos});
  _turnPending = true;
  _isReqTryNext = true;
  SendReportsOnceSettled();
  return true;
}

// A turn or a swap is reported once its merges have landed, chains included: a board reported
// while they slid would come back from the server unmerged, and the next visit would merge it again
// on other cells.
void MergeGameDataModuleImpl::SendReportsOnceSettled() {
  if (_mergesInFlight > 0) return;
  if (_skillPending != MergeGameSkillItemType::None) {
    TryUseSkill(std::exchange(_skillPending, MergeGameSkillItemType::None));
  }
  if (std::exchange(_turnPending, false)) TryFinishedMergeGame();
}

void MergeGameDataModuleImpl::RefreshCurReward() {
  _allRewardDic.clear();
  for (const Model& model : GetModels()) {
    const AssetsEntry reward = CovertToAssets(model->GetRewardStr());
    if (reward.type == AssetsType::Currency) _allRewardDic[reward.id] += reward.count;
  }
  Game::Event().Dispatch(LocalMessageType::RefreshMergeGameCurReward);
}

void MergeGameDataModuleImpl::RefreshScore() {
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_REFESH_SCORE, GetScore());
}

void MergeGameDataModuleImpl::OnPause(const EventObject& event) {
  _pauseFlag = event.m_eventData.GetOr<bool>(false);
  if (_pauseFlag) {
    PlayUISound("1051");
    Game::UI()->CloseView(kMainView);
    return;
  }
  SetCurSkillType(MergeGameSkillItemType::None);
  OpenView(kMainView);
}

}  // namespace thornvale
