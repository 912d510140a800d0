/*
 * Holds the state of one merge board and declares the operations that drive it. Entering the scene
 * sizes the grids, places the cached board, settles the merges left in it and picks the next item.
 * A turn runs from OnPlaceItem through its merges to SendReportsOnceSettled, which holds the
 * report back while pieces still slide. Leaving kills the running tween and sends what is pending
 * before the pieces and the grids go.
 */
#pragma once

#include <set>
#include <vector>

#include "core/system_data_module.h"
#include "modes/merge/merge_game_data_module.h"

namespace engine {
class Tween;
}

namespace protos {
struct MapGridData;
struct MergeGameBean;
}  // namespace protos

namespace thornvale {

class MergeGameAdvanceMerge;
class MergeGameExchangeSkillPanel;
class MergeRewardCreatMng;
struct NetResponsePackage;

// The merge board's data module. The board is in merge_board.cpp, a game's flow in
// merge_game_flow.cpp, the skills in merge_skills.cpp and the server's side in
// merge_server_exchange.cpp.
class MergeGameDataModuleImpl : public SystemDataModule, public IMergeGameDataModule {
 public:
  static constexpr int kBuildingCid = 43080017;

  // Server exchange.
  void TryGetRunningMergeGame(Callback<> completion, Callback<> failure = {}) override;
  bool IsExistMapData() const override;
  int MergeGameBuldingCid() const override { return kBuildingCid; }
  bool TryCreateNewGame() override;
  void CheckRemainMove() override;

  // Flow.
  void EnterScreen(const MergeBoardRange& range) override;
  void LeaveScreen() override;
  void StartNewGame() override;
  void StartNextRound(bool isFirstJoin) override;
  void RefreshNextItem() override;
  bool OnPlaceItem(Vec3i cellPos, Ref<Merge_Reward> nextItem) override;
  void RefreshScore() override;
  int GetScore() const override { return 0; }
  // Steps alone decide here, not free cells: with 1 left the game goes on, with 0 it is over.
  bool CheckGameOver() const override { return _remainMove < 1; }

  int Level() const override { return _level; }
  int MaxMove() const override { return _maxMove; }
  int RemainMove() const override { return _remainMove; }
  int MapX() const override { return _mapX; }
  int MapY() const override { return _mapY; }
  bool PauseFlag() const override { return _pauseFlag; }
  bool StartFlag() const override { return _startFlag; }
  Ref<Merge_Reward> NextItem() const override { return _nextItem; }
  bool IsReqTryNext() const override { return _isReqTryNext; }
  bool IsEndRefused() const override { return _endRefused; }
  bool IsEndPending() const override { return _endPending; }
  int AutoIncrementTimer() const override { return _autoIncrementTimer; }
  const OrderedMap<int, std::vector<Ref<Merge_Reward>>>& AllMergeDataWithLvDic() const override {
    return _allMergeDataWithLvDic;
  }
  const OrderedMap<int, int>& AllRewardDic() const override { return _allRewardDic; }
  Handle<Node> MergeItemNode() override;

  // Board.
  Ref<MergeGameItemModel> TryGetModel(Vec3i cellPos) const override;
  Handle<MergeGameItem> TryGetItemObj(Vec3i cellPos) const override;
  bool CheckNotHasItem(Vec3i cellPos) const override;
  bool HasBuilding(Vec3i cellPos) const override;
  bool CheckPlace(Vec3i cellPos) const override;
  bool TryPlaceOnly(Vec3i cellPos, Ref<Merge_Reward> item) override;
  bool TryPlaceAndMerge(Vec3i cellPos, Ref<Merge_Reward> item) override;
  void SearchAllSame(const Ref<MergeGameItemModel>& model,
                     std::vector<Ref<MergeGameItemModel>>& sameList) const override;
  void RemoveItem(const Ref<MergeGameItemModel>& model) override;
  void ExchangeModel(const Ref<MergeGameItemModel>& model, Vec3i targetPos) override;
  std::vector<Ref<MergeGameItemModel>> GetModels() const override;
  std::vector<Handle<MergeGameItem>> GetCurItemModel() const override;
  void ClearMap() override;

  // Skills.
  MergeGameSkillItemType CurSkillType() const override { return _curSkillType; }
  void SetCurSkillType(MergeGameSkillItemType skill);
  void ChooseClearSkill() override;
  void ChooseExChangeSkill() override;
  bool UseClearSkill(Vec3i cellPos) override;
  void UseDeadSkill() override;
  bool CanUseExchangeSkill(Vec3i cellPos) const override;
  bool UseExchangeSkill(Vec3i cellPos) override;
  void GenerateExchangeSkillPanel(Vec3i cellPos);
  void UseExchangeSkillNew(Vec3i cellPos) override;
  void OnTileTap(Vec3i cellPos) override;
  Handle<Node> SkillStampNode();

  // The life of a data module.
  void Loaded() override;
  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem& eventSystem) override;
  void ClearAllData(bool isShutDown) override;

  bool CheckPos(Vec3i cellPos) const;
  bool IsCanNotMove() const;
  void TryMerge(const Ref<MergeGameItemModel>& model);
  void TryMerge(const std::vector<Ref<MergeGameItemModel>>& models);
  // The walking and dying items; nothing on this board walks, so these find nothing.
  void StartMoveTime();
  void TryDeadAndMerge(const std::vector<Vec3i>& cellPosList,
                       std::vector<Ref<MergeGameItemModel>>& changeModel);
  // Loading a board passes every cell of the range, a turn just the cell that was filled.
  void DoAuto(const std::vector<Vec3i>& cellPoslist);
  // Rebuilds the totals from the occupied cells: two items worth 5 of one currency give 10 under
  // its id. Rewards that are not a currency are left out.
  void RefreshCurReward();
  // The steps of a game of that level: its entry of "MergeGameStep", the last one beyond them.
  static int StepsOfLevel(int level);

  // The server's replies.
  void OnGetRunningMergeGameCallBack(const Ref<protos::MergeGameBean>& bean, bool exception);
  void OnTryFinishedMergeGameCallBack(int remainMove);
  void OnTrySendAddCount(int remainMove);
  void OnTryClearAll(int remainMove);
  void OnRefreshPower(const NetResponsePackage& reply);
  void TryFinishedMergeGame();
  void OnTurnRefused();
  // Returns while _mergesInFlight is above 0, so with two merges sliding the calls at 2 and 1 do
  // nothing and the call at 0 reports. A pending skill goes before a pending turn, and each mark
  // is reset before its request starts, so a nested call can't send it twice.
  void SendReportsOnceSettled();
  void TryClearAllReq(std::vector<Ref<protos::MapGridData>> mapGridDates);
  void CheckMergeGameBuyStep();
  bool IsOpen() const;

 private:
  using Model = Ref<MergeGameItemModel>;

  Model& ModelAt(Vec3i cellPos);
  const Model& ModelAt(Vec3i cellPos) const;
  // The grids are indexed by the cell's own coordinates, so they are sized by the maximum: a range
  // of 2 to 8 gives 8 columns, with null models in columns 0 and 1. A negative minimum is raised
  // to 0.
  void InitMap();
  // Falls back to RefreshNextItem when nothing is stored or the stored id has no row.
  void SetJoinNextItem();
  void LoadMap();
  // Adds to what is on the board and removes nothing, so callers start from an empty one: after
  // InitMap on entry, after RemoveEveryItem for a new game.
  void PlaceCachedBoard();
  // LeaveScreen calls this before it clears the grids, while the cells can still be looked up.
  void RemoveEveryItem();
  void StartMerge(const Model& model, const std::vector<Model>& sameList);
  void FinishMerge(Vec3i target, Ref<Merge_Reward> product, const std::vector<Model>& sameList);
  void PlayMergeAnim(Vec3i targetCellPos, const std::vector<Model>& sameList, Callback<> cb);
  void AddMergeEff(Vec3 worldPos);
  bool CheckDead(const Model& model);
  void DeadItemChangeNewItem(const Model& model);
  bool ClearCell(Vec3i cellPos, Callback<> cleared);
  void DoClearAnim(const Model& model, Callback<> cb);
  void TryUseSkill(MergeGameSkillItemType itemType);
  void ChooseSkill(MergeGameSkillItemType skill, bool busy);
  // An event without a bool counts as a resume, which drops the chosen skill and opens the main
  // view again.
  void OnPause(const EventObject& event);
  void OnTapMap(const EventObject& event);
  void OnAlreadyEnterScene();
  void OnRunningGame(const EventObject& event);
  void OnNewGame(const EventObject& event);
  void OnTurnReply(const EventObject& event);
  void OnStepsBought(const EventObject& event);
  void OnCleared(const EventObject& event);
  void AfterTurn();
  void SwitchToMergeScene();
  void OpenPowerTimer(float seconds);
  void ClosePowerTimer();

  // Flow.
  Ref<Merge_Reward> _nextItem;
  // Lives for one visit: made in EnterScreen, disposed and set to null in LeaveScreen.
  Ref<MergeGameAdvanceMerge> _advanceMerge;
  OrderedMap<int, std::vector<Ref<Merge_Reward>>> _allMergeDataWithLvDic;
  OrderedMap<int, int> _allRewardDic;
  Ref<MergeRewardCreatMng> _mergeRewardMng;
  bool _pauseFlag = false;
  // False while EnterScreen builds the board, true once the pieces, next item and totals are
  // ready.
  bool _startFlag = false;

  // Board.
  int _minX = 0;
  int _maxX = 0;
  int _minY = 0;
  int _maxY = 0;
  // Indexed [x][y]. Being empty means that no board is up, which is how StartNewGame knows to do
  // nothing.
  std::vector<std::vector<Model>> _itemModelArr;
  // Keeps the same shape as _itemModelArr; both are sized in InitMap and cleared in LeaveScreen.
  std::vector<std::vector<Handle<MergeGameItem>>> _itemObjArr;
  int _itemIndex = 0;
  std::vector<Vec3i> _checkedList;
  Handle<Node> _mergeItemNode;

  // Skills.
  MergeGameSkillItemType _curSkillType = MergeGameSkillItemType::None;
  Handle<Node> _skillStampNode;
  Handle<MergeGameExchangeSkillPanel> _exchangeSkillPanel;
  Vec3i waitExchangeCellPos{0};
  // LeaveScreen resets this with _clearsPlaying and _isExChangeing, since a skill cut short by
  // leaving would otherwise still count as playing on the next visit.
  bool _isClearing = false;
  int _clearsPlaying = 0;
  bool _isExChangeing = false;

  // Server exchange.
  bool _isReqTryNext = false;
  // Set by a successful placement and taken by SendReportsOnceSettled, so one turn gives one
  // report however many merges it chains.
  bool _turnPending = false;
  // A skill used while the merges it started still slide.
  MergeGameSkillItemType _skillPending = MergeGameSkillItemType::None;
  // LeaveScreen sets this to 0 after killing the tween; otherwise the pending report would be held
  // back when the board is dropped.
  int _mergesInFlight = 0;
  bool _switchPending = false;
  bool _endRefused = false;
  bool _endPending = false;
  int _autoIncrementTimer = 0;
  // Set to null before Kill is called on it, so code that runs during the kill finds no tween
  // here.
  Ref<Tween> mergeMoveTween;
  int _level = 0;
  int _maxMove = 0;
  // OnPlaceItem refuses a turn at 0 or below, before it looks at the cell.
  int _remainMove = 0;
  int _mapX = MergeGameConst::Map_defalutX;
  int _mapY = MergeGameConst::Map_defalutY;
};

}  // namespace thornvale
