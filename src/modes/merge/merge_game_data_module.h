#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "modes/merge/merge_game_const.h"

namespace engine {
class Node;
}

namespace thornvale {

struct Merge_Reward;
class MergeGameItem;
class MergeGameItemModel;

// The cells of the board: min x, max x, min y and max y of the merge tile map, the max ones
// not included.
using MergeBoardRange = std::array<int, 4>;

// The merge board: its game on the server, the board of the current visit and its rules.
class IMergeGameDataModule {
 public:
  virtual ~IMergeGameDataModule() = default;

  // Asks the server for the game in progress; `completion` runs once the reply is applied.
  virtual void TryGetRunningMergeGame(Callback<> completion, Callback<> failure = {}) = 0;
  // Whether the server's board of a running game is held.
  virtual bool IsExistMapData() const = 0;
  // The kind of building that opens the game.
  virtual int MergeGameBuldingCid() const = 0;
  // Asks for a new game; false, with nothing sent, while there is no merge power.
  virtual bool TryCreateNewGame() = 0;
  // Offers more steps, or ends the game, when none are left.
  virtual void CheckRemainMove() = 0;

  // The merge scene: the board is built on entry and dropped on leaving.
  virtual void EnterScreen(const MergeBoardRange& range) = 0;
  virtual void LeaveScreen() = 0;
  virtual void StartNewGame() = 0;
  virtual void StartNextRound(bool isFirstJoin) = 0;
  virtual void RefreshNextItem() = 0;
  // One turn: the next item dropped on a cell.
  virtual bool OnPlaceItem(Vec3i cellPos, Ref<Merge_Reward> nextItem) = 0;
  virtual void RefreshScore() = 0;
  virtual int GetScore() const = 0;
  virtual bool CheckGameOver() const = 0;

  virtual int Level() const = 0;
  virtual int MaxMove() const = 0;
  virtual int RemainMove() const = 0;
  virtual int MapX() const = 0;
  virtual int MapY() const = 0;
  virtual bool PauseFlag() const = 0;
  virtual bool StartFlag() const = 0;
  virtual Ref<Merge_Reward> NextItem() const = 0;
  virtual bool IsReqTryNext() const = 0;
  // The server refused to end the game, so the player may leave without steps.
  virtual bool IsEndRefused() const = 0;
  // The end of the game waits for the server's answer.
  virtual bool IsEndPending() const = 0;
  // The timer of the next merge power; 0 while none runs.
  virtual int AutoIncrementTimer() const = 0;
  // The item rows by the building level that unlocks them.
  virtual const OrderedMap<int, std::vector<Ref<Merge_Reward>>>& AllMergeDataWithLvDic() const = 0;
  // What the board is worth: currency id to amount.
  virtual const OrderedMap<int, int>& AllRewardDic() const = 0;
  virtual Handle<Node> MergeItemNode() = 0;

  // The board. A model is null outside the board.
  virtual Ref<MergeGameItemModel> TryGetModel(Vec3i cellPos) const = 0;
  virtual Handle<MergeGameItem> TryGetItemObj(Vec3i cellPos) const = 0;
  virtual bool CheckNotHasItem(Vec3i cellPos) const = 0;
  virtual bool HasBuilding(Vec3i cellPos) const = 0;
  virtual bool CheckPlace(Vec3i cellPos) const = 0;
  virtual bool TryPlaceOnly(Vec3i cellPos, Ref<Merge_Reward> item) = 0;
  virtual bool TryPlaceAndMerge(Vec3i cellPos, Ref<Merge_Reward> item) = 0;
  // Appends the equal items joined to the model through their sides.
  virtual void SearchAllSame(const Ref<MergeGameItemModel>& model,
                             std::vector<Ref<MergeGameItemModel>>& sameList) const = 0;
  virtual void RemoveItem(const Ref<MergeGameItemModel>& model) = 0;
  virtual void ExchangeModel(const Ref<MergeGameItemModel>& model, Vec3i targetPos) = 0;
  // The occupied cells, x ascending, then y.
  virtual std::vector<Ref<MergeGameItemModel>> GetModels() const = 0;
  virtual std::vector<Handle<MergeGameItem>> GetCurItemModel() const = 0;
  virtual void ClearMap() = 0;

  // The skills.
  virtual MergeGameSkillItemType CurSkillType() const = 0;
  virtual void ChooseClearSkill() = 0;
  virtual void ChooseExChangeSkill() = 0;
  virtual bool UseClearSkill(Vec3i cellPos) = 0;
  virtual void UseDeadSkill() = 0;
  virtual bool CanUseExchangeSkill(Vec3i cellPos) const = 0;
  virtual bool UseExchangeSkill(Vec3i cellPos) = 0;
  virtual void UseExchangeSkillNew(Vec3i cellPos) = 0;
  virtual void OnTileTap(Vec3i cellPos) = 0;
};

}  // namespace thornvale
