/*
 * Holds the state of the account task board. OnLoginCallBack builds a cell or chest for each
 * usable table row, and UpdateData then lays the server's counts, score and claimed chests over
 * them. Views read the entries through the getters and claim through TryGetGrid and TryGetBox,
 * which send a request but leave the local status alone. The red dot callbacks count the entries
 * whose status is Receive, so they have to be refreshed after the statuses change.
 */
#include "account/tasks/account_task_data_module.h"

#include <algorithm>
#include <stdexcept>

#include "activities/regist_activity.h"
#include "activities/sign_in/sign_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/account_task.h"
#include "protos/task_records.h"
#include "tables/AccountTask.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kNoInstance = 0;

// Throwing here means that a finished AccountGrid has a row, which MaxCount relies on when it
// reads _data without a check.
Ref<AccountTask_Data> TaskRow(int id) {
  if (auto row = AccountTask_Data::Get(id)) return row;
  throw std::invalid_argument("id");
}

bool BoardRuns() {
  return AccountTaskImpl::IsUnlock(RegistActivityType::AccountTask) &&
         Injected<IRegistActivityImp>()->GetActivityState(
             static_cast<int>(RegistActivityType::AccountTask), kNoInstance) ==
             ActivityState::Starting;
}

// Asks only for a cell or chest that can be claimed now.
template <class Entry, class Request>
Task<bool> AskToClaim(Ref<Entry> entry, Request request) {
  // Entry and request are taken by value, so they live on in the coroutine; TryGetGrid and
  // TryGetBox return at once and their locals are gone by the time the reply comes.
  if (!entry || entry->Status() != AccountTaskStatus::Receive) co_return false;
  co_return bool(co_await NetManager::Ask(request));
}

void RefreshOperatingCenter() {
  RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingCenter_Main);
}

}  // namespace

// _assets is built from _data, so _data must stay declared before it in the class: members are
// initialized in that order.
AccountGrid::AccountGrid(int id, const Ref<protos::AccountTaskGridBean>& bean)
    : _data(TaskRow(id)), _assets(CovertToMultAssets(_data->Assets)) {
  Update(bean);
}

// A null bean puts the cell back to Lock with an amount of 0, which is how a new cell starts and
// how Dispose resets it.
void AccountGrid::Update(const Ref<protos::AccountTaskGridBean>& bean) {
  _status = bean ? static_cast<AccountTaskStatus>(bean->status) : AccountTaskStatus::Lock;
  _amount = bean ? bean->amount : 0;
}

int AccountGrid::MaxCount() const { return _data->TaskCount; }

AccountGiftBox::AccountGiftBox(int id, int score, const Ref<protos::AccountTaskBoxBean>& bean)
    : _data(AccountTask_Score::Get(id)) {
  // Checked before the assets and Update, since both read the row.
  if (!_data) throw std::invalid_argument("id");
  _assets = CovertToMultAssets(_data->Assets);
  Update(score, bean);
}

// With a threshold of 100, a score of 99 gives Wip and 100 gives Receive; a bean marked as claimed
// gives Get whatever the score.
void AccountGiftBox::Update(int score, const Ref<protos::AccountTaskBoxBean>& bean) {
  if (bean && bean->isGet) {
    _status = AccountTaskStatus::Get;
  } else {
    _status = score < _data->Score ? AccountTaskStatus::Wip : AccountTaskStatus::Receive;
  }
}

std::vector<Ref<IAccountGrid>> AccountTaskImpl::GetGrids() const {
  std::vector<Ref<IAccountGrid>> grids;
  // Each id in the order list must be in the map, or at() throws; the two are therefore filled and
  // cleared together.
  for (const int id : _gridOrder) grids.push_back(_grids.at(id));
  return grids;
}

std::vector<Ref<IAccountGiftBox>> AccountTaskImpl::GetGiftBoxes() const {
  std::vector<Ref<IAccountGiftBox>> boxes;
  for (const int id : _boxOrder) boxes.push_back(_giftBoxes.at(id));
  return boxes;
}

Ref<IAccountGrid> AccountTaskImpl::GetGrid(int id) const {
  const auto found = _grids.find(id);
  return found == _grids.end() ? nullptr : found->second;
}

Ref<IAccountGiftBox> AccountTaskImpl::GetGiftBox(int id) const {
  const auto found = _giftBoxes.find(id);
  return found == _giftBoxes.end() ? nullptr : found->second;
}

Task<bool> AccountTaskImpl::TryGetGrid(int id) {
  // An id below 1 throws straight from the call. An id from 1 up that the board lacks yields false
  // instead, since GetGrid returns null for it.
  if (id < 1) throw std::invalid_argument("id");
  protos::TryGetGridReward_C request;
  request.gridId = id;
  return AskToClaim(GetGrid(id), request);
}

Task<bool> AccountTaskImpl::TryGetBox(int id) {
  if (id < 1) throw std::invalid_argument("id");
  protos::TryGetBoxReward_C request;
  request.boxId = id;
  return AskToClaim(GetGiftBox(id), request);
}

// A missing table row or user counts as locked. With an UnLockLv of 5, level 5 is enough and level
// 4 is not.
bool AccountTaskImpl::IsUnlock(RegistActivityType type) {
  const auto row = LimitTimeActivity_Regist::Get(static_cast<int>(type));
  if (!row) return false;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return self && self->Level >= row->UnLockLv;
}

bool AccountTaskImpl::IsOpen(int) const { return BoardRuns(); }

// Cells and chests weigh the same: two claimable cells and one claimable chest give 3.
int AccountTaskImpl::GetRedCountCallBack(const std::string&) const {
  const auto claimable = [](const auto& entry) {
    return entry.second->Status() == AccountTaskStatus::Receive;
  };
  return static_cast<int>(std::ranges::count_if(_grids, claimable) +
                          std::ranges::count_if(_giftBoxes, claimable));
}

int AccountTaskImpl::GetCollectionRedCountCallBack(const std::string& sid) {
  int count = 0;
  if (BoardRuns()) {
    count = GetRedCountCallBack(sid);
    SetRedCount(count);
  }
  // The sign-ins and daily tasks are added even when the board does not run and its own share is
  // 0.
  return count + Injected<SignDataModule>()->IsRed(RedManager::kNoSid) +
         Injected<ActivityDailyTaskDataModuleImpl>()->IsRed(RedManager::kNoSid);
}

// HaveRed answers from this stored count, so it is written before the operating center is
// refreshed.
void AccountTaskImpl::SetRedCount(int count) {
  _redCount = count;
  RefreshOperatingCenter();
}

// The strip's icon of the board keeps the one callback of the daily path, so the count is taken
// here as it is asked for.
void AccountTaskImpl::Loaded() {
  RedManager& reds = RedManager::Instance();
  reds.RegisterRedType(RedConst::task_daily, {this, [this](const std::string& sid) {
                                                const int count = GetRedCountCallBack(sid);
                                                _redCount = count;
                                                return count;
                                              }});
  reds.RegisterRedType(RedConst::Main_Ui_TaskSignCollection_Center,
                       {this, &AccountTaskImpl::GetCollectionRedCountCallBack});
}

void AccountTaskImpl::OnLoginCallBack() {
  // Both the login and each update come through here, and whichever is first builds the board. A
  // second pass would list each id twice in the order lists.
  if (isInit) return;
  for (const auto& row : AccountTask_Data::All()) {
    if (row->id == 0) continue;
    _grids[row->id] = MakeRef<AccountGrid>(row->id, nullptr);
    _gridOrder.push_back(row->id);
  }
  for (const auto& row : AccountTask_Score::All()) {
    if (row->id == 0) continue;
    // A chest starts from score 0, so one with a positive threshold begins as Wip, not as Lock
    // like the cells.
    _giftBoxes[row->id] = MakeRef<AccountGiftBox>(row->id, 0, nullptr);
    _boxOrder.push_back(row->id);
  }
  isInit = true;
}

// A cell that the tables lack is passed over, so that the rest of the update still counts.
void AccountTaskImpl::UpdateData(const Ref<protos::AccountTaskBean>& bean, bool) {
  OnLoginCallBack();
  for (const auto& gridBean : bean->gridBeans) {
    const auto grid = _grids.find(gridBean->id);
    if (grid == _grids.end()) {
      Log::Warning("AccountTask: no grid {0} in the tables", gridBean->id);
      continue;
    }
    grid->second->Update(gridBean);
  }
  // A score of 0 or an empty chest list leaves the stored one in place: with 120 stored, a bean
  // with score 0 keeps 120. A list that is not empty replaces the old one as a whole.
  if (bean->score > 0) _score = bean->score;
  if (!bean->boxBeans.empty()) _alreadyBox = bean->boxBeans;
  // Runs after both values are stored, as a chest's status depends on the score and on the claimed
  // list together.
  RefreshBoxes();
  if (bean->timeBean) _day = bean->timeBean->day;
  RedManager& reds = RedManager::Instance();
  reds.Refresh(RedConst::task_daily);
  reds.Refresh(RedConst::Main_Ui_TaskSignCollection_Center);
}

// Each chest is recomputed, including those without a bean, because a new score alone can open
// them. At score 120 an unclaimed chest of 100 becomes Receive and one of 150 stays Wip.
void AccountTaskImpl::RefreshBoxes() {
  for (const auto& [id, box] : _giftBoxes) {
    const auto claimed = std::ranges::find_if(
        _alreadyBox, [id](const auto& boxBean) { return boxBean && boxBean->id == id; });
    box->Update(_score, claimed == _alreadyBox.end() ? nullptr : *claimed);
  }
}

void AccountTaskImpl::ClearAllData(bool) {
  // Views may still hold references to these entries, so they are reset to Lock before the maps
  // let go of them.
  for (const auto& [id, grid] : _grids) grid->Dispose();
  for (const auto& [id, box] : _giftBoxes) box->Dispose();
  _grids.clear();
  _giftBoxes.clear();
  _gridOrder.clear();
  _boxOrder.clear();
  _alreadyBox.clear();
  _score = 0;
  _day = 0;
  // Lets the next login or update build the board again from the tables.
  isInit = false;
}

void AccountTaskImpl::ShutDown() {
  _grids.clear();
  _giftBoxes.clear();
  _gridOrder.clear();
  _boxOrder.clear();
}

}  // namespace thornvale
