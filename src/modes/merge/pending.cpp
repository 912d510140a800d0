/*
 * Provides a merge game data module that holds no game: questions get empty, zero or null answers
 * and commands do nothing. RegisterPendingMergeGame puts it in the registry under
 * IMergeGameDataModule, so code that resolves the interface gets an object it can call. The red
 * tip functions defined here are just as idle. Callers still have to check returned items, nodes
 * and handles for null.
 */
#include "core/class_registry.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_red_tip.h"

namespace thornvale {
namespace {

struct PendingMergeGameDataModule : RefCounted, IMergeGameDataModule {
  // The first callback runs before the call returns, so a caller that waits for it goes straight
  // on; the second callback is never used.
  void TryGetRunningMergeGame(Callback<> completion, Callback<>) override { completion(); }
  bool IsExistMapData() const override { return false; }
  int MergeGameBuldingCid() const override { return 0; }
  bool TryCreateNewGame() override { return false; }
  void CheckRemainMove() override {}
  void EnterScreen(const MergeBoardRange&) override {}
  void LeaveScreen() override {}
  void StartNewGame() override {}
  void StartNextRound(bool) override {}
  void RefreshNextItem() override {}
  bool OnPlaceItem(Vec3i, Ref<Merge_Reward>) override { return false; }
  void RefreshScore() override {}
  int GetScore() const override { return 0; }
  // The game counts as over while StartFlag says that none has started, and a caller that asks
  // both must cope with the pair.
  bool CheckGameOver() const override { return true; }
  int Level() const override { return 0; }
  int MaxMove() const override { return 0; }
  int RemainMove() const override { return 0; }
  // The board size is the default one rather than 0, unlike the other numbers here, so sums based
  // on the size still get real dimensions.
  int MapX() const override { return MergeGameConst::Map_defalutX; }
  int MapY() const override { return MergeGameConst::Map_defalutY; }
  bool PauseFlag() const override { return false; }
  bool StartFlag() const override { return false; }
  Ref<Merge_Reward> NextItem() const override { return nullptr; }
  bool IsReqTryNext() const override { return false; }
  int AutoIncrementTimer() const override { return 0; }
  const OrderedMap<int, std::vector<Ref<Merge_Reward>>>& AllMergeDataWithLvDic() const override {
    return _levels;
  }
  const OrderedMap<int, int>& AllRewardDic() const override { return _rewards; }
  Handle<Node> MergeItemNode() override { return nullptr; }
  Ref<MergeGameItemModel> TryGetModel(Vec3i) const override { return nullptr; }
  Handle<MergeGameItem> TryGetItemObj(Vec3i) const override { return nullptr; }
  // A cell is reported neither as free nor as filled, and CheckPlace refuses it as well, so
  // nothing can be dropped on this board.
  bool CheckNotHasItem(Vec3i) const override { return false; }
  bool HasBuilding(Vec3i) const override { return false; }
  bool CheckPlace(Vec3i) const override { return false; }
  bool TryPlaceOnly(Vec3i, Ref<Merge_Reward>) override { return false; }
  bool TryPlaceAndMerge(Vec3i, Ref<Merge_Reward>) override { return false; }
  void SearchAllSame(const Ref<MergeGameItemModel>&,
                     std::vector<Ref<MergeGameItemModel>>&) const override {}
  void RemoveItem(const Ref<MergeGameItemModel>&) override {}
  void ExchangeModel(const Ref<MergeGameItemModel>&, Vec3i) override {}
  // Both lists come back empty, so loops over the models or the views simply do not run.
  std::vector<Ref<MergeGameItemModel>> GetModels() const override { return {}; }
  std::vector<Handle<MergeGameItem>> GetCurItemModel() const override { return {}; }
  void ClearMap() override {}
  MergeGameSkillItemType CurSkillType() const override { return MergeGameSkillItemType::None; }
  void ChooseClearSkill() override {}
  void ChooseExChangeSkill() override {}
  bool UseClearSkill(Vec3i) override { return false; }
  void UseDeadSkill() override {}
  bool CanUseExchangeSkill(Vec3i) const override { return false; }
  bool UseExchangeSkill(Vec3i) override { return false; }
  void UseExchangeSkillNew(Vec3i) override {}
  void OnTileTap(Vec3i) override {}

  // These maps stay empty. They exist because AllMergeDataWithLvDic and AllRewardDic return
  // references, which need an object that lives as long as the module.
  OrderedMap<int, std::vector<Ref<Merge_Reward>>> _levels;
  OrderedMap<int, int> _rewards;
};

}  // namespace

// A null handle is a normal answer here, so callers test it before they read IsShow or any other
// field.
Handle<MergeGameRedTip> MergeGameRedTip::Ins() { return nullptr; }
void RedNode_MergeGame::SetCountDown() {}

void RegisterPendingMergeGame(ClassRegistry& registry) {
  registry.AddNeutral<PendingMergeGameDataModule, IMergeGameDataModule>();
}

}  // namespace thornvale
