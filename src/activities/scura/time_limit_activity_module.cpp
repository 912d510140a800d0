/*
 * Holds the client's state of the activity: the board of orders, the group's awards and the
 * ranking. Replies arrive through the events bound in subscribeEvents, while progress pushes enter
 * through UpdateData. Progress is first collected beside the board, in _syncOrders and
 * _finishOrders, and ResetOrderData later folds it in and asks for the hand-in. A new board can be
 * parked in _orderCache until ResetOrderCache puts it in place. Timers close the view at the
 * activity's end and ask for a new board at the task refresh. Views learn of changes by
 * broadcasts.
 */
#include "activities/scura/time_limit_activity_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/scura/scura_pass.h"
#include "activities/scura/scura_replies.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/views/scura_activity_view.h"
#include "core/container.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "hud/drop_targets.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "protos/scura.h"
#include "tables/Champion.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TActivityQuenloLibrary.h"
#include "tables/Unlock.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr auto kScura = ActivityType::QuenloLibrary;
constexpr int kFirstDuplicate = 201001;
constexpr int kCommonRow = 1;
// A type without a row of LimitTimeActivity_LimitTime opens at this level.
constexpr int kDefaultActivityLevel = 8;
constexpr int kHudScuraMark = -4;
constexpr int kScuraViewMark = -24;
constexpr char kView[] = "ScuraActivityView";
constexpr char kGroupKey[] = "GetGroupPerson";

std::string LevelTooLow(int level) { return Game::Localize("sikula_dengjijiesuopiaozi", level); }

bool ReadyOrDone(const protos::QuenloLibraryTaskBean& bean) {
  return ScuraUtility::IsReceive(bean) || ScuraUtility::IsComplete(bean);
}

void SortByGrid(std::vector<Ref<protos::QuenloLibraryTaskBean>>& beans) {
  std::ranges::stable_sort(beans, {}, [](const auto& bean) { return bean->taskId; });
}

}  // namespace

int ScuraSecondsUntil(int64_t unixMs) {
  return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(unixMs));
}

int ScuraSecondsUntilPassed(int64_t unixMs) {
  const int64_t left = std::max<int64_t>(0, unixMs - TimeUtil::GetServerSeconds());
  return static_cast<int>(std::min<int64_t>((left + 999) / 1000, INT_MAX));
}

void TimeLimitActivityModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::GetQuenloLibraryTask_C::kId, {this, &TimeLimitActivityModule::OnBoard});
  BindEvent(protos::FinishTask_C::kId, {this, &TimeLimitActivityModule::OnFinished});
  BindEvent(protos::GetGroupPerson_C::kId, {this, &TimeLimitActivityModule::OnGroup});
  BindEvent(protos::GetRanking_C::kId, {this, &TimeLimitActivityModule::OnRanking});
  BindEvent(protos::TryGetActivityItemBox_C::kId, {this, &TimeLimitActivityModule::OnBox});
  BindEvent(protos::ReSetTaskWithGetTimeOut_C::kId,
            {this, &TimeLimitActivityModule::OnTimedOutReply});
  // A level-up can open the activity to the player, so the board is asked for then, but only while
  // none is held.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, [this] {
                                       if (!_orderData) RequestScuraTask();
                                     }});
  BindEvent(LimitActivityStateChange, {this, &TimeLimitActivityModule::OnStateChange});
  BindEvent(TimeLimitAwardItemAnimEnd, {this, &TimeLimitActivityModule::OnAwardShown});
  BindEvent(CC_TimeLimitAward_RewardBoxNumFlyend_Refresh,
            {this, &TimeLimitActivityModule::OnBoxLanded});
}

void TimeLimitActivityModule::ClearAllData(bool) {
  // Timers go first, so that none of their callbacks is left to act on the emptied records.
  CloseTimers();
  _orderData = nullptr;
  _orderCache = nullptr;
  _syncOrders.clear();
  _finishOrders.clear();
  _orderMap.clear();
  _taskIds.clear();
  _taskBeans.clear();
  CurReceiveingOrder = nullptr;
  AllRankLst.clear();
  MineRank = nullptr;
  AllAwardLst.clear();
  getRewardBoxRecord.clear();
  _groupRewardBoxLst.clear();
  _localGroupData = nullptr;
  _mineGroupPerson = nullptr;
  _isReqBox = false;
  _timedOutPosted.clear();
  _handInAsked.clear();
  rewardboxRedNum = 0;
}

bool TimeLimitActivityModule::IsOpen() const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kScura, 0) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(kScura, 0) == ActivityState::Starting;
}

int TimeLimitActivityModule::GetDailyTaskLimit() const {
  const auto row = TActivityQuenloLibrary_common::Get(kCommonRow);
  return row ? row->DailyTaskLimit : 0;
}

bool TimeLimitActivityModule::IsComplete() const {
  // No board counts as complete. MarkReadyGridsAsked relies on this: it returns before Grids()
  // could reach a missing board.
  return !_orderData || !_orderData->sikulaData ||
         _orderData->sikulaData->todayTaskNum == GetDailyTaskLimit();
}

// Callers must have checked that a board is held, since nothing is checked here. The reference is
// to the board's own list, so assigning to its elements changes the board.
TimeLimitActivityModule::Beans& TimeLimitActivityModule::Grids() const {
  return _orderData->sikulaData->quenloLibraryTaskBean;
}

// A grid counts once: ready, or not yet ready on the board but ready or done in what came since.
int TimeLimitActivityModule::GetReceiveTaskNum(bool finish) const {
  if (!_orderData || !_orderData->sikulaData) return 0;
  int count = 0;
  for (const auto& grid : Grids()) {
    if (ScuraUtility::IsReceive(*grid)) {
      ++count;
      continue;
    }
    // A grid used up on the board is passed over before the collected records are looked at, so
    // old records cannot count it again.
    if (ScuraUtility::IsComplete(*grid)) continue;
    const auto* synced = _syncOrders.Find(grid->taskId);
    if (synced && ReadyOrDone(**synced)) {
      ++count;
      continue;
    }
    // _syncOrders keeps the first record seen for a grid, so an order that became ready later
    // shows up only in the history. With records of 4 of 10 and then 10 of 10, the grid counts
    // when `finish` is true and not otherwise.
    const auto* history = _finishOrders.Find(grid->taskId);
    if (finish && history &&
        std::ranges::any_of(*history, [](const auto& bean) { return ReadyOrDone(*bean); })) {
      ++count;
    }
  }
  return count;
}

Ref<protos::QuenloLibraryTaskBean> TimeLimitActivityModule::GetTaskBean(int gridId) const {
  if (!_orderData || !_orderData->sikulaData) return nullptr;
  for (const auto& grid : Grids()) {
    if (grid->taskId == gridId) return grid;
  }
  return nullptr;
}

std::vector<Ref<protos::QuenloLibraryTaskBean>> TimeLimitActivityModule::GetAllReceiveOrders()
    const {
  Beans taken;
  if (!_orderData || !_orderData->sikulaData) return taken;
  for (const auto& grid : Grids()) {
    // Only the state is asked for, not the progress, so orders still being worked on are included,
    // unlike with IsReceive.
    if (grid->gridState == static_cast<int>(GridState::RECEIVE)) taken.push_back(grid);
  }
  std::ranges::stable_sort(taken, {}, [](const auto& bean) { return bean->primaryKey; });
  return taken;
}

// Gives the first record collected for the grid since the records were last cleared, or null if
// there is none.
Ref<protos::QuenloLibraryTaskBean> TimeLimitActivityModule::GetSyncOrderById(int gridId) const {
  const auto* found = _syncOrders.Find(gridId);
  return found ? *found : nullptr;
}

const std::vector<Ref<protos::QuenloLibraryTaskBean>>* TimeLimitActivityModule::GetFinishOrderById(
    int gridId) const {
  return _finishOrders.Find(gridId);
}

bool TimeLimitActivityModule::HasStageReward(CurrencyType currency) const {
  Ref<protos::ChampionShips> record = Injected<IChampionImp>()->ChampionMyRankInfo(kScura);
  // A player without a ranking record gets a new one to compare with. If that is null too, no
  // stage is skipped.
  if (!record) record = Injected<IRankingCenterModule>()->NewSelfChampionShips(1);
  for (const auto& stage : Injected<IRankingCenterModule>()->QueryChampion_TimeLimits(1, 0)) {
    // Stages up to the score last claimed at are done with: at 500, the stage of 500 is skipped
    // and the one of 600 is searched.
    if (record && record->lastGetScore >= stage->Experience) continue;
    for (const AssetsEntry& entry : CovertToMultAssets(stage->RewardItemTeam)) {
      if (entry.type == AssetsType::Currency && entry.id == static_cast<int>(currency)) return true;
    }
  }
  return false;
}

// A missing row means locked, whatever the player's level, and reports level 0.
bool TimeLimitActivityModule::IsUnlock(int unlockId, int& unlockLevel) const {
  const auto row = Unlock_Data::Get(unlockId);
  unlockLevel = row ? row->Level : 0;
  return row && SelfLevel() >= unlockLevel;
}

bool TimeLimitActivityModule::IsUnlockActivity(ActivityType activityType, int& unlockLevel) const {
  const auto row = LimitTimeActivity_LimitTime::Get(static_cast<int>(activityType));
  unlockLevel = row ? row->UnLockLv : kDefaultActivityLevel;
  return row && SelfLevel() >= unlockLevel;
}

// `unlockLevel` is written only when a row is found, so the caller must give it a starting value.
// `content` is set in every case, also when the answer is true.
bool TimeLimitActivityModule::IsUnlockInstance(int instanceId, int& unlockLevel,
                                               std::string& content) const {
  const int level = SelfLevel();
  content = Game::Localize("tip_skipinstance");
  if (instanceId == 0) {
    // Id 0 asks about the instance that is running now. When none runs, the first duplicate's row
    // only supplies a level for the message, and the answer is false at the end.
    const int running = Injected<ILimitTimeActivityImp>()->GetInstanceId();
    if (const Ref<Instance_Data> row = Instance_Data::Get(running ? running : kFirstDuplicate)) {
      unlockLevel = row->Level;
    }
    if (running != 0) {
      if (level >= unlockLevel) return true;
      content = LevelTooLow(unlockLevel);
      return false;
    }
  } else if (const Ref<Instance_Data> row = Instance_Data::Get(instanceId)) {
    unlockLevel = row->Level;
    if (level >= unlockLevel) return true;
    content = LevelTooLow(unlockLevel);
    return false;
  }
  // Reached when nothing is running or the given id has no row. The low level is named first as
  // the reason, and only a player of sufficient level gets the other text.
  content =
      level < unlockLevel ? LevelTooLow(unlockLevel) : Game::Localize("fubenkongdang_piaozi1");
  return false;
}

void TimeLimitActivityModule::RequestScuraTask() {
  // Outside the activity nothing is posted, and a board still on screen is closed instead.
  if (IsOpen()) {
    NetManager::Post(protos::GetQuenloLibraryTask_C{});
  } else if (Game::UI()->IsOpened(kView)) {
    Game::UI()->CloseView(kView);
  }
}

void TimeLimitActivityModule::RequestFinishTask() { NetManager::Post(protos::FinishTask_C{}); }

void TimeLimitActivityModule::HandInReadyOrders() {
  // Posts only if some ready order has not been asked for yet, so repeated calls send one request
  // for the same orders.
  if (MarkReadyGridsAsked()) RequestFinishTask();
}

void TimeLimitActivityModule::OpenView() {
  if (IsOpen()) thornvale::OpenView(kView);
}

void TimeLimitActivityModule::OnBoard(const EventObject& event) {
  const auto reply = ScuraReply<protos::GetQuenloLibraryTask_S>(event);
  if (!reply || !reply->sikulaData) return;
  auto& board = *reply->sikulaData;
  SortByGrid(board.quenloLibraryTaskBean);
  // Once the day's limit is reached and the held board still has assets, the new board must not
  // replace it. It waits in _orderCache until ResetOrderCache. With a limit of 10, a held board at
  // 10 with assets parks the new one, while at 9 it is replaced at once.
  const bool boxWaits = _orderData && _orderData->sikulaData &&
                        _orderData->sikulaData->todayTaskNum >= GetDailyTaskLimit() &&
                        !_orderData->sikulaData->assets.empty();
  (boxWaits ? _orderCache : _orderData) = reply;
  // This closes the give-up timers along with its own two, so RestartGiveUpTimers has to come
  // after it. The times are the new board's even when that board is parked.
  SetTotalActivityTime(ScuraSecondsUntil(board.endTime), ScuraSecondsUntil(board.taskRefreshTime));
  RestartGiveUpTimers();
  Broadcast(LocalMessageType::RefreshLimitActivity);
}

void TimeLimitActivityModule::SetTotalActivityTime(int time, int taskTime) {
  CloseTimers();
  // One second is added so that the callback runs after the end and not just before it: 60 seconds
  // left give a timer of 61.
  _allTimeID = Timer::OpenOneTimerWithSecond(static_cast<float>(time + 1),
                                             {this, [this](const Payload&) {
                                                Timer::CloseOneTimer(_allTimeID);
                                                _allTimeID = 0;
                                                if (Game::UI()->IsOpened(kView))
                                                  Game::UI()->CloseView(kView);
                                              }});
  _taskTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(taskTime + 1),
                                               {this, [this](const Payload&) {
                                                  // The collected records belong to the tasks that
                                                  // have just expired. They are dropped before the new
                                                  // board is asked for, so that they cannot be folded
                                                  // into it.
                                                  _syncOrders.clear();
                                                  _finishOrders.clear();
                                                  Timer::CloseOneTimer(_taskTimerId);
                                                  _taskTimerId = 0;
                                                  RequestScuraTask();
                                                }});
}

void TimeLimitActivityModule::CloseTimers() {
  // Going over the addresses lets the loop reset the members themselves. An id of 0 stands for no
  // timer.
  for (int* id : {&_allTimeID, &_taskTimerId}) {
    if (*id != 0) Timer::CloseOneTimer(*id);
    *id = 0;
  }
  for (const auto& [grid, id] : _allGiveUpTimerDic) Timer::CloseOneTimer(id);
  _allGiveUpTimerDic.clear();
}

// A given-up grid waits out its cool-down; the views count it down from these timers.
void TimeLimitActivityModule::RestartGiveUpTimers() {
  for (const auto& [grid, id] : _allGiveUpTimerDic) Timer::CloseOneTimer(id);
  _allGiveUpTimerDic.clear();
  if (!_orderData || !_orderData->sikulaData) return;
  for (const auto& bean : Grids()) {
    if (!ScuraUtility::IsComplete(*bean)) continue;
    // A cool-down that is already over gets no timer, so a grid's absence from the dictionary
    // means there is nothing to count down.
    const int seconds = ScuraSecondsUntil(bean->giveUpTaskFinishTime);
    if (seconds <= 0) continue;
    // The callback captures the grid's number and not its record, because the board may have been
    // replaced by the time it runs.
    const int gridId = bean->taskId;
    _allGiveUpTimerDic[gridId] = Timer::OpenOneTimerWithSecond(
        static_cast<float>(seconds),
        {this, [this, gridId](const Payload&) { _allGiveUpTimerDic.erase(gridId); }});
  }
}

// The nine records of a hand-in take their cells by grid, as a board's do.
void TimeLimitActivityModule::OnFinished(const EventObject& event) {
  const auto reply = ScuraReply<protos::FinishTask_S>(event);
  if (!reply || !_orderData || !_orderData->sikulaData) return;
  auto& board = *_orderData->sikulaData;
  // The totals are taken even when the list of records is not a full board; only the grids need
  // all nine.
  board.totalNumber = reply->totalNumber;
  board.todayTaskNum = reply->todayTaskNum;
  if (reply->taskBean.size() != kBoardSize) return;
  board.quenloLibraryTaskBean = reply->taskBean;
  SortByGrid(board.quenloLibraryTaskBean);
  // If a board was parked while this one waited, it now takes the place of the one just updated.
  ResetOrderCache();
}

void TimeLimitActivityModule::UpdateData(
    const std::vector<Ref<protos::ActivitySikulaDataBean>>& updates, bool) {
  for (const auto& update : updates) {
    if (!update) continue;
    // The day's count only rises here. With 5 held, a push that says 3 is ignored and one that
    // says 6 is taken.
    if (_orderData && _orderData->sikulaData &&
        _orderData->sikulaData->todayTaskNum < update->todayTaskNum) {
      _orderData->sikulaData->todayTaskNum = update->todayTaskNum;
    }
    // The order matters to listeners: when PublishReady broadcasts, the first sightings are
    // already stored, while this update's records are not yet in the history.
    RecordFirstSightings(update->quenloLibraryTaskBean);
    PublishReady(update->quenloLibraryTaskBean);
    RecordHistory(update->quenloLibraryTaskBean);
  }
}

void TimeLimitActivityModule::RecordFirstSightings(const Beans& beans) {
  for (const auto& bean : beans) {
    if (_syncOrders.Find(bean->taskId)) return;
    _syncOrders.insert_or_assign(bean->taskId, bean);
  }
}

// Listeners hear which orders have just become ready, before they join the history.
void TimeLimitActivityModule::PublishReady(const Beans& beans) {
  bool anyReady = false;
  for (const auto& bean : beans) {
    if (!ScuraUtility::IsReceive(*bean)) continue;
    // Starts the grid's list afresh with its ready record. If the update holds two ready records
    // for one grid, the later one takes the front.
    _orderMap[bean->taskId].assign({bean});
    anyReady = true;
  }
  if (!anyReady) return;
  _taskIds.clear();
  _taskBeans.clear();
  for (const auto& bean : beans) {
    auto* list = _orderMap.Find(bean->taskId);
    if (!list || list->empty()) continue;
    if (std::ranges::find(_taskIds, bean->taskId) == _taskIds.end())
      _taskIds.push_back(bean->taskId);
    // Adds the grid's other records from this update behind the ready one, without used-up ones or
    // duplicates. A grid that sends an offered record B and then a ready record A is published as
    // A, B.
    if (bean->gridState != static_cast<int>(GridState::DISCARD) &&
        std::ranges::find(*list, bean) == list->end()) {
      list->push_back(bean);
    }
  }
  // Joins the lists grid by grid, in the order the grids first appear in the update. Each list is
  // emptied but stays in the map, which is why an empty list above means that nothing is ready.
  for (const int gridId : _taskIds) {
    auto& list = *_orderMap.Find(gridId);
    _taskBeans.insert(_taskBeans.end(), list.begin(), list.end());
    list.clear();
  }
  if (!_taskBeans.empty()) Broadcast(LocalMessageType::RefreshLimitActivity, _taskBeans);
}

void TimeLimitActivityModule::RecordHistory(const Beans& beans) {
  for (const auto& bean : beans) {
    Beans& list = _finishOrders[bean->taskId];
    // A further step of the same order replaces the last entry, so 3 of 10 and then 5 of 10 leave
    // one. A new state, order or target is appended, and so is a repeat without progress.
    if (!list.empty() && ScuraUtility::IsSame(*list.back(), *bean)) {
      list.back() = bean;
    } else {
      list.push_back(bean);
    }
  }
}

void TimeLimitActivityModule::ResetOrderData() {
  if (!_orderData || !_orderData->sikulaData) return;
  bool anyReady = false;
  // Each grid takes its newest collected record; a grid without history keeps what the board had.
  for (auto& grid : Grids()) {
    const auto* history = _finishOrders.Find(grid->taskId);
    if (history && !history->empty()) grid = history->back();
  }
  // The whole history is searched, because a ready record may be followed by one in another state
  // and so no longer show on the board.
  for (const auto& [gridId, history] : _finishOrders) {
    anyReady |= std::ranges::any_of(
        history, [](const auto& bean) { return ScuraUtility::IsReceive(*bean); });
  }
  // MarkReadyGridsAsked stands first on purpose. After a true `anyReady` it would be skipped, the
  // orders would not be marked, and HandInReadyOrders would ask for them again.
  if (MarkReadyGridsAsked() || anyReady) RequestFinishTask();
  // Cleared only now, after the records have been folded into the board and searched.
  _syncOrders.clear();
  _finishOrders.clear();
  Broadcast(LocalMessageType::RefreshLimitActivity);
}

// An order can be ready on the board with no record collected for it, as after a restart: it is
// handed in all the same, once, while the day's limit leaves room.
bool TimeLimitActivityModule::MarkReadyGridsAsked() {
  if (IsComplete()) return false;
  bool fresh = false;
  for (const auto& grid : Grids()) {
    // The key joins grid, order and finish time, so a new order in the same grid is asked for
    // again. The `|=` still evaluates its right side once `fresh` is true, so all ready grids get
    // marked.
    if (ScuraUtility::IsReceive(*grid))
      fresh |= _handInAsked.emplace(grid->taskId, grid->primaryKey, grid->getTaskFinishTime).second;
  }
  return fresh;
}

void TimeLimitActivityModule::ResetOrderCache() {
  if (!_orderCache) return;
  // The exchange also empties the cache, so a second call does nothing. Collected records and
  // give-up timers belong to the board being replaced, and are cleared or rebuilt for the new one.
  _orderData = std::exchange(_orderCache, nullptr);
  _syncOrders.clear();
  _finishOrders.clear();
  RestartGiveUpTimers();
  Broadcast(LocalMessageType::RefreshLimitActivity);
}

// A refused re-set leaves the order as it was, so the next drawing of its cell asks again.
void TimeLimitActivityModule::OnTimedOutReply(const EventObject& event) {
  if (ScuraRefused(event)) _timedOutPosted.clear();
}

void TimeLimitActivityModule::ResetTimedOutOrder(const protos::QuenloLibraryTaskBean& order) {
  // The set lets one request through for each grid and finish time, however often the cell is
  // drawn.
  if (!_timedOutPosted.emplace(order.taskId, order.getTaskFinishTime).second) return;
  protos::ReSetTaskWithGetTimeOut_C request;
  request.gridId = order.taskId;
  NetManager::Post(request);
}

Ref<thornvale::LocalGroupData> TimeLimitActivityModule::LocalGroupData() const {
  // Until a group reply has come, callers get a fresh placeholder that is not stored, so changes
  // made to it are lost.
  if (_localGroupData) return _localGroupData;
  auto fresh = MakeRef<thornvale::LocalGroupData>();
  fresh->Icon = -999;
  return fresh;
}

// Nothing else fills the award tab: the group, its boxes and the player's track come from the
// group reply; the track ends at the last box of the progress rows.
void TimeLimitActivityModule::OnGroup(const EventObject& event) {
  const auto reply = ScuraReply<protos::GetGroupPerson_S>(event);
  if (!reply || reply->activityType != static_cast<int>(kScura)) return;
  AllAwardLst = reply->person;
  _mineGroupPerson = reply->myselfPerson;
  if (!_localGroupData) {
    // The saved copy is read only once. After that the one in memory is the current one, and later
    // replies update just its Icon.
    _localGroupData = Game::Storage()->UserLoad<Ref<thornvale::LocalGroupData>>(kGroupKey);
    if (!_localGroupData) _localGroupData = MakeRef<thornvale::LocalGroupData>();
  }
  _localGroupData->Icon = reply->activityCurrent;
  rewardBox = TActivityQuenloLibrary_ProgressReward::All();
  // The first and last rows give the ends of the track, so the sort has to come before they are
  // read.
  std::ranges::stable_sort(rewardBox, {}, [](const auto& row) { return row->Integral; });
  _minAwardValue = rewardBox.empty() ? 0 : rewardBox.front()->Integral;
  _maxAwardValue = rewardBox.empty() ? 0 : rewardBox.back()->Integral;
  const int64_t uid = Injected<IUserDataModule>()->UiD;
  const auto shown = _localGroupData->Source.find(uid);
  // Starts from the total last shown to this player, or 0 if none was. With boxes at 100, 300 and
  // 500 and 150 shown, those at 300 and 500 remain to be passed.
  const int64_t from = shown == _localGroupData->Source.end() ? 0 : shown->second;
  getRewardBoxRecord.clear();
  for (const auto& row : rewardBox) {
    if (row->Integral > from) getRewardBoxRecord.push_back({row->Integral, row->Reward});
  }
  ReadGroupBoxes(reply->rewardItemBox);
}

void TimeLimitActivityModule::ReadGroupBoxes(const std::vector<Ref<protos::RewardItemBox>>& boxes) {
  _groupRewardBoxLst = boxes;
  // The red count is set from the list, so a reply brings the two into step.
  rewardboxRedNum = static_cast<int>(boxes.size());
}

void TimeLimitActivityModule::OnRanking(const EventObject& event) {
  const auto reply = ScuraReply<protos::GetRanking_S>(event);
  // Rankings of other activities arrive under the same event and are left alone.
  if (!reply || reply->rankingType != static_cast<int>(kScura)) return;
  AllRankLst = reply->ranking;
  MineRank = reply->mySelf;
}

// A claimed box lets the next one be claimed.
void TimeLimitActivityModule::OnBox(const EventObject& event) {
  // Released before the reply is looked at, so an error also lets the player try again.
  _isReqBox = false;
  const auto reply = ScuraReply<protos::TryGetActivityItemBox_S>(event);
  if (!reply) return;
  ReadGroupBoxes(reply->rewardItemBox);
  if (_localGroupData) {
    _localGroupData->RewardBoxNum = rewardboxRedNum;
    Game::Storage()->UserSave(kGroupKey, _localGroupData);
  }
}

void TimeLimitActivityModule::ReqRewardBox() {
  if (_groupRewardBoxLst.empty()) {
    Tip::T(Game::Localize("tip_getbox_none"));
    return;
  }
  // One claim at a time: the flag holds further taps back until OnBox hears an answer.
  if (_isReqBox) return;
  _isReqBox = true;
  protos::TryGetActivityItemBox_C request;
  // Claims the last box of the list, so the list must not be empty; the check at the top sees to
  // that.
  request.current = _groupRewardBoxLst.back()->current;
  NetManager::Post(request);
}

void TimeLimitActivityModule::OnAwardShown(const EventObject& event) {
  const int64_t uid = event.m_eventData.GetOr<int64_t>(0);
  for (const auto& person : AllAwardLst) {
    // Remembers the total now on show, which the next group reply takes as the start of the
    // player's track.
    if (person->userId == uid && _localGroupData)
      _localGroupData->Source[uid] = person->totalNumber;
  }
  if (_localGroupData) Game::Storage()->UserSave(kGroupKey, _localGroupData);
  // For the player's own row, only the last box is kept: 300 and 500 become 500. The check for an
  // empty list is needed, since `end() - 1` would be invalid there.
  if (uid == Injected<IUserDataModule>()->UiD && !getRewardBoxRecord.empty())
    getRewardBoxRecord.erase(getRewardBoxRecord.begin(), getRewardBoxRecord.end() - 1);
}

void TimeLimitActivityModule::OnBoxLanded(const EventObject& event) {
  if (!_localGroupData) return;
  // Saved at once, so the number the player has seen land outlasts a restart.
  _localGroupData->RewardBoxNum = event.m_eventData.GetOr<int>(0);
  Game::Storage()->UserSave(kGroupKey, _localGroupData);
}

void TimeLimitActivityModule::OnStateChange(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (!info || !info->activityDataInfo ||
      info->activityDataInfo->activityType != static_cast<int>(kScura))
    return;
  // Other changes of state ask for nothing here; the timer for the activity's end closes the view.
  if (Injected<ILimitTimeActivityImp>()->GetActivityState(kScura, 0) == ActivityState::Starting)
    RequestScuraTask();
}

void TimeLimitActivityModule::DropScore(const protos::QuenloLibraryTaskBean& bean, Vec2 position1,
                                        Vec2 position2) const {
  // An order can pay both kinds of points, each flying from its own spot on the screen. A count of
  // 0 starts no flight.
  if (bean.rewardNumber > 0) DropScore(0, bean.rewardNumber, position1, PosType::Screen);
  if (bean.bpPoint > 0) ScuraPass::DropPoints(bean.bpPoint, position2);
}

void TimeLimitActivityModule::DropScore(int, int count, Vec2 screenOriginPos,
                                        PosType posType) const {
  const auto info = Injected<ILimitTimeActivityImp>()->GetActivityInfo(kScura, 0);
  if (!Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(kScura, 0)) return;
  const auto row = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(kScura, 0);
  if (!row) return;
  // The target depends on what is on screen: the board's own mark while its view is open,
  // otherwise the mark on the HUD.
  const Vec3 target = Game::UI()->IsOpened(kView)
                          ? ScuraActivityView::GetCommonTargetPosition(kScuraViewMark)
                          : CommonViewDropTarget(kHudScuraMark);
  DropSetting drop(std::vector<IdCount>{{row->dressID, count}}, true);
  drop.From(screenOriginPos, posType);
  drop.flyEndPos = {target.x, target.y};
  drop.straightLineFlyDirection = TipDirection::Up;
  DropHelper::Drop(drop, {});
}

// A pushed board is taken exactly as a board that was asked for.
void SikulaActivityModule::UpdateData(const Ref<protos::ActivitySikulaData>& data, bool) {
  if (!data) return;
  protos::GetQuenloLibraryTask_S board;
  board.sikulaData = data;
  // Announced under the id that TimeLimitActivityModule binds OnBoard to, so parking, timers and
  // the broadcast work as for a reply.
  NetManager::Announce(protos::GetQuenloLibraryTask_C::kId, board);
}

void SikulaBoxNumDataModule::UpdateData(const Ref<protos::GiftNumBean>& bean, bool) {
  if (!bean) return;
  // Only the count changes. ReqRewardBox goes by the list of boxes, which a group or box reply
  // fills. The count is set before the broadcast, so listeners read the new one.
  Injected<TimeLimitActivityModule>()->rewardboxRedNum = bean->giftNum;
  Broadcast(LocalMessageType::CC_TimeLimitAward_RewardBoxNum_Refresh);
}

}  // namespace thornvale
