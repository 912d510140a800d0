#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class PosType;

// A box that the player's own score track passes: its threshold and its ItemBox_Data row.
struct BoxRecord {
  int Score = 0;
  int RewardID = 0;
};

// What the award list showed last of the player's group: the score of each member, and the boxes
// counted.
class LocalGroupData : public RefCounted {
 public:
  int Icon = 0;
  int LastBoxID = 0;
  int RewardBoxNum = 0;
  std::map<int64_t, int64_t> Source;

  void Fields(auto& visit) {
    visit("Icon", Icon);
    visit("LastBoxID", LastBoxID);
    visit("RewardBoxNum", RewardBoxNum);
    visit("Source", Source);
  }
};

// The Scura activity: a board of nine order grids within a daily limit, kept as the server sends
// it. Grid records that the server pushes between two openings of the board are collected, so that
// the board's view can replay them before they are folded in; ready orders are handed in, and the
// day's box, once at the limit, waits on the board until its rewards were shown.
class TimeLimitActivityModule
    : public SyncNetSystemDataModuleListGeneric<protos::ActivitySikulaDataBean>,
      public IEnterGamePopupDataImpl {
 public:
  static constexpr int kBoardSize = 9;

  // Whether the activity runs and is open to the player.
  bool IsOpen() const;
  int GetDailyTaskLimit() const;
  // True without a board, else whether today's orders reach the daily limit.
  bool IsComplete() const;
  // The ready grids; with `finish`, also those whose collected records are ready or done.
  int GetReceiveTaskNum(bool finish) const;
  bool IsReceive() const { return GetReceiveTaskNum(true) > 0; }

  const Ref<protos::GetQuenloLibraryTask_S>& orderData() const { return _orderData; }
  const Ref<protos::GetQuenloLibraryTask_S>& orderCache() const { return _orderCache; }
  Ref<protos::QuenloLibraryTaskBean> GetTaskBean(int gridId) const;
  Ref<protos::QuenloLibraryTaskBean> GetOrderById(int gridId) const { return GetTaskBean(gridId); }
  // The taken orders, by their row.
  std::vector<Ref<protos::QuenloLibraryTaskBean>> GetAllReceiveOrders() const;
  Ref<protos::QuenloLibraryTaskBean> GetSyncOrderById(int gridId) const;
  const std::vector<Ref<protos::QuenloLibraryTaskBean>>* GetFinishOrderById(int gridId) const;

  // Whether a stage of the activity not yet claimed rewards that currency.
  bool HasStageReward(CurrencyType currency) const;
  // Whether the player's level opens the island (0: the running duplicate's); when not, `content`
  // says why, ready to show.
  bool IsUnlockInstance(int instanceId, int& unlockLevel, std::string& content) const;
  // Whether the feature of that unlock id is open to the player; when not, `unlockLevel` is the
  // level that opens it.
  bool IsUnlock(int unlockId, int& unlockLevel) const;
  bool IsUnlock(ActivityType activityType, int& unlockLevel) const {
    return IsUnlockActivity(activityType, unlockLevel);
  }
  bool IsUnlockActivity(ActivityType activityType, int& unlockLevel) const;
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return false; }

  // Asks for the board while the activity is open; otherwise closes the board's view.
  void RequestScuraTask();
  // Hands in every ready order.
  void RequestFinishTask();
  // Hands in the orders that the board shows ready, once each, while the day's limit leaves room.
  void HandInReadyOrders();
  // Opens the activity's view, where its tasks earn the battle pass's points.
  void OpenView();
  // Folds the collected grid records into the board, and hands in the ready ones.
  void ResetOrderData();
  // The held-back board becomes the board.
  void ResetOrderCache();
  // Claims the last box of the group ranking.
  void ReqRewardBox();
  // Asks the server to re-set a taken order whose deadline has passed: once for that deadline,
  // and again after the server refuses (a refusal does not say which grid it was for).
  void ResetTimedOutOrder(const protos::QuenloLibraryTaskBean& order);

  // Flies the score and the battle pass's points of a handed-in order from two screen points.
  void DropScore(const protos::QuenloLibraryTaskBean& bean, Vec2 position1, Vec2 position2) const;
  void DropScore(int id, int count, Vec2 screenOriginPos, PosType posType) const;

  int AllTimeID() const { return _allTimeID; }
  int taskTimerId() const { return _taskTimerId; }
  const std::map<int, int>& AllGiveUpTimerDic() const { return _allGiveUpTimerDic; }
  const std::vector<BoxRecord>& GetRewardBoxRecord() const { return getRewardBoxRecord; }
  const std::vector<Ref<protos::RewardItemBox>>& GroupRewardBoxLst() const {
    return _groupRewardBoxLst;
  }
  int MinAwardValue() const { return _minAwardValue; }
  int MaxAwardValue() const { return _maxAwardValue; }
  // The stored record, or a new one of icon -999 that is not stored.
  Ref<thornvale::LocalGroupData> LocalGroupData() const;

  Ref<protos::QuenloLibraryTaskBean> CurReceiveingOrder;
  std::vector<Ref<protos::RankingBean>> AllRankLst;
  Ref<protos::RankingBean> MineRank;
  std::vector<Ref<protos::PersonBean>> AllAwardLst;
  std::vector<Ref<TActivityQuenloLibrary_ProgressReward>> rewardBox;
  int rewardboxRedNum = 0;

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const std::vector<Ref<protos::ActivitySikulaDataBean>>& updates,
                  bool hasLoginSyncAllData) override;

 private:
  using Beans = std::vector<Ref<protos::QuenloLibraryTaskBean>>;

  void OnBoard(const EventObject& event);
  void OnFinished(const EventObject& event);
  void OnGroup(const EventObject& event);
  void OnRanking(const EventObject& event);
  void OnBox(const EventObject& event);
  void OnTimedOutReply(const EventObject& event);
  void OnAwardShown(const EventObject& event);
  void OnBoxLanded(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void SetTotalActivityTime(int time, int taskTime);
  void CloseTimers();
  void RecordFirstSightings(const Beans& beans);
  void PublishReady(const Beans& beans);
  void RecordHistory(const Beans& beans);
  void RestartGiveUpTimers();
  void ReadGroupBoxes(const std::vector<Ref<protos::RewardItemBox>>& boxes);
  bool MarkReadyGridsAsked();
  Beans& Grids() const;

  Ref<protos::GetQuenloLibraryTask_S> _orderData;
  Ref<protos::GetQuenloLibraryTask_S> _orderCache;
  OrderedMap<int, Ref<protos::QuenloLibraryTaskBean>> _syncOrders;
  OrderedMap<int, Beans> _finishOrders;
  OrderedMap<int, Beans> _orderMap;
  std::vector<int> _taskIds;
  Beans _taskBeans;
  int _allTimeID = 0;
  int _taskTimerId = 0;
  std::map<int, int> _allGiveUpTimerDic;
  std::vector<BoxRecord> getRewardBoxRecord;
  int _minAwardValue = 0;
  int _maxAwardValue = 0;
  std::vector<Ref<protos::RewardItemBox>> _groupRewardBoxLst;
  Ref<thornvale::LocalGroupData> _localGroupData;
  Ref<protos::PersonBean> _mineGroupPerson;
  bool _isReqBox = false;
  // The deadlines of taken orders whose re-set was asked for, by grid.
  std::set<std::pair<int, int64_t>> _timedOutPosted;
  // The ready orders of the board whose hand-in was asked for: grid, order row and deadline.
  std::set<std::tuple<int, int, int64_t>> _handInAsked;
};

// Hands a board that the server pushes to the Scura module, as if it had been asked for.
class SikulaActivityModule : public SyncNetSystemDataModule<protos::ActivitySikulaData> {
 protected:
  void UpdateData(const Ref<protos::ActivitySikulaData>& data, bool hasLoginSyncAllData) override;
};

// Keeps the Scura module's count of the group boxes waiting.
class SikulaBoxNumDataModule : public SyncNetSystemDataModule<protos::GiftNumBean> {
 protected:
  void UpdateData(const Ref<protos::GiftNumBean>& bean, bool hasLoginSyncAllData) override;
};

}  // namespace thornvale
