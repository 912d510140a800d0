/*
 * Keeps the client's state of one template activity: its task slots, its award groups and the
 * timer for the next task. The constructor builds the groups from the award table, and server
 * records then come in through UpdateTasks, UpdateGroups and UpdateTimer. Player actions are
 * checked locally and posted as requests; amounts, claimed awards and score stay as they are until
 * the server's records arrive, so a true result means asked, not granted. Whether a task was seen
 * is kept in local storage and outlasts these objects.
 */
#include "activities/festival/template/template_activity.h"

#include <algorithm>
#include <cmath>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/template_activity.h"
#include "tables/TemplateActivity.h"

namespace thornvale {
namespace {

constexpr char ConstKey[] = "TemplatedActivityTask";

enum SlotStatus { kProgress = 0, kNewTask = 1, kEmptied = 2 };

// New tasks first, then progress, then emptied slots; the list's order within each.
int StatusRank(int status) {
  if (status == kNewTask) return 0;
  if (status == kProgress) return 1;
  return 2;
}

}  // namespace

std::string TemplateTaskSeenKey(int index) { return Format("{0}_{1}", ConstKey, index); }

int ScoreBalance(int activityType) {
  const auto data = TemplateActivity_Data::Get(activityType);
  return data ? GameApp::Resolve<IItemDataModule>()->getItemNumById(data->ItemId) : 0;
}

float ScoreFill(int count, int maximum) {
  // Avoids a division by zero: without a maximum, any score fills the bar. Otherwise 30 of 120
  // gives 0.25, and 150 of 120 is held at 1.
  if (maximum <= 0) return count > 0 ? 1.f : 0.f;
  return std::clamp(static_cast<float>(count) / static_cast<float>(maximum), 0.f, 1.f);
}

TemplatedActivityTask::TemplatedActivityTask(int activityType, int index, int taskId, int amount)
    : _activityType(activityType),
      _index(index),
      _taskData(TemplateActivity_TaskPool::Get(taskId)),
      _amount(amount) {
  // Later methods read _taskData without a test, so an unknown task must not come into being.
  // UpdateTasks catches the exception and skips the entry.
  if (!_taskData) throw engine::NullReference(Format("taskId : {0}", taskId));
  // A slot without a stored mark reads as 0 and makes the task new; Read stores 1.
  _isNew = Game::Storage()->ConfigureLoad(TemplateTaskSeenKey(index), 0) == 0;
}

bool TemplatedActivityTask::IsFinished() const { return _amount >= _taskData->TaskCount; }

void TemplatedActivityTask::Read() {
  Game::Storage()->ConfigureSave(TemplateTaskSeenKey(_index), 1);
  _isNew = false;
}

// Leaves the stored mark alone, unlike Forget, which deletes it as well.
void TemplatedActivityTask::Reset() {
  _amount = 0;
  _isNew = false;
}

void TemplatedActivityTask::Forget() {
  // The key holds only the slot's index. If the mark stayed, the next task in this slot would not
  // count as new.
  Game::Storage()->ConfigDelete(TemplateTaskSeenKey(_index));
  Reset();
}

// An award without a row makes the whole count 0, as the group cannot be trusted.
int TemplateActivityGroup::GetCanGetNumber() const {
  if (_isLock || !TemplateActivity_Data::Get(_activityType)) return 0;
  const int balance = ScoreBalance(_activityType);
  int count = 0;
  for (const int id : _allAwards) {
    if (std::ranges::count(_alreadyGetAwards, id) > 0) continue;
    const auto award = TemplateActivity_Award::Get(id);
    if (!award) return 0;
    // With a balance of 50, unclaimed awards at 20 and 50 count and one at 80 does not. The test
    // for a positive balance keeps an award that needs 0 from counting for a player without score.
    if (balance > 0 && balance >= award->NeedScore) ++count;
  }
  return count;
}

void TemplateActivityGroup::AddAward(int awardId) {
  if (std::ranges::count(_allAwards, awardId) == 0) _allAwards.push_back(awardId);
}

void TemplateActivityGroup::Unlock(std::vector<int> alreadyGetAwards) {
  // The list replaces the one held and is not merged, so it has to name all awards claimed in the
  // group.
  _isLock = false;
  _alreadyGetAwards = std::move(alreadyGetAwards);
}

void TemplateActivityGroup::Clear() {
  _alreadyGetAwards.clear();
  _allAwards.clear();
}

TemplateActivity::TemplateActivity(int activityType) : _activityType(activityType) {
  for (const auto& award : TemplateActivity_Award::All()) {
    if (award->ActivityType != activityType) continue;
    auto& group = _groups[award->GroupId];
    // The first award of a group finds an empty reference and creates the group; later awards only
    // join it.
    if (!group) group = MakeRef<TemplateActivityGroup>(activityType, award->GroupId);
    RefCast<TemplateActivityGroup>(group)->AddAward(award->id);
  }
}

Ref<TemplateActivity_Data> TemplateActivity::Data() const {
  return TemplateActivity_Data::Get(_activityType);
}

bool TemplateActivity::HasTimer() const {
  return _refreshNextTaskTimer != 0 && Timer::IsTimerOpen(_refreshNextTaskTimer);
}

int TemplateActivity::Price() const {
  const auto data = Data();
  // No running timer means nothing to skip, so the price is 0. The coefficient is tested because
  // it is the divisor below.
  if (!HasTimer() || !data || data->TimeCoefficient <= 0) return 0;
  // A started unit is charged in full: 61 seconds left at a coefficient of 30 cost 3, and the
  // price falls as the timer runs down.
  return static_cast<int>(
      std::ceil(Timer::GetRemainTimeToFloat(_refreshNextTaskTimer) / data->TimeCoefficient));
}

Ref<ITemplateActivityTask> TemplateActivity::GetTask(int index) const {
  return _tasks.GetOr(index, nullptr);
}

Ref<ITemplateActivityGroup> TemplateActivity::GetGroup(int id) const {
  return _groups.GetOr(id, nullptr);
}

bool TemplateActivity::IsGetAward(int awardId) const {
  const auto award = TemplateActivity_Award::Get(awardId);
  // An unknown award is an error, while a known one whose group is not held just counts as not
  // claimed.
  if (!award) throw std::runtime_error(Format("Group data is null. award :{0}", awardId));
  const auto group = GetGroup(award->GroupId);
  return group && std::ranges::count(group->AlreadyGetAwards(), awardId) > 0;
}

bool TemplateActivity::AnyFinished() const {
  return std::ranges::any_of(_tasks, [](const auto& entry) { return entry.second->IsFinished(); });
}

bool TemplateActivity::AnyNew() const {
  return std::ranges::any_of(_tasks, [](const auto& entry) { return entry.second->IsNew(); });
}

bool TemplateActivity::AnyCanGet() const {
  return std::ranges::any_of(_groups, [](const auto& entry) { return entry.second->HasCanGet(); });
}

// The server empties the claimed slots and pays; the reply names the slots.
void TemplateActivity::TryFinishedTasks() {
  const bool finished = AnyFinished();
  // Tasks are marked as seen even if none is finished, so calling this also clears their new
  // state.
  for (const auto& [index, task] : _tasks) task->Read();
  if (finished) {
    protos::TryFinishedTasks_C request;
    request.activityType = _activityType;
    NetManager::Post(request);
    return;
  }
  // Without a request the seen marks are the only change, so both badges are refreshed right here.
  RedManager::Instance().Refresh(RedConst::main_ui_valentines, "");
  RedManager::Instance().Refresh(RedConst::main_ui_easter, "");
}

bool TemplateActivity::TryDelTask(int index) {
  const auto task = GetTask(index);
  // Slots count from 1. A finished task cannot be deleted, as its reward is still to be claimed.
  if (index < 1 || !task || task->IsFinished()) return false;
  protos::TryDelTask_C request;
  request.activityType = _activityType;
  request.index = index;
  NetManager::Post(request);
  return true;
}

// The server charges the diamonds; the client only asks.
bool TemplateActivity::PayRefresh() {
  // Paying skips the wait, so it needs a running timer, the same condition under which Price can
  // be above 0.
  if (!HasTimer()) return false;
  AskForTask(true);
  return true;
}

bool TemplateActivity::TryPayAward(int groupId, int id) {
  if (groupId < 0 || id < 0) return false;
  const auto group = GetGroup(groupId);
  if (!group || group->IsLock() || std::ranges::count(group->AlreadyGetAwards(), id) > 0)
    return false;
  const auto award = TemplateActivity_Award::Get(id);
  // A balance equal to NeedScore is enough.
  if (!award || ScoreBalance(_activityType) < award->NeedScore) return false;
  protos::TryGetAward_C request;
  request.activityType = _activityType;
  request.id = id;
  NetManager::Post(request);
  return true;
}

void TemplateActivity::AskForTask(bool isUsePay) const {
  protos::TryAppendTask_C request;
  request.activityType = _activityType;
  request.isUsePay = isUsePay;
  NetManager::Post(request);
}

// Easter's tasks are renewed by the server at the daily reset, so it keeps no timer.
void TemplateActivity::UpdateTimer(int64_t time) {
  if (_activityType == static_cast<int>(ActivityType::EasterDay)) return;
  // Closing comes before the test of time, so a value below 1 stops the old countdown and leaves
  // none running.
  Timer::CloseOneTimer(std::exchange(_refreshNextTaskTimer, 0));
  if (time < 1) return;
  const int64_t seconds = TimeUtil::SecondsLeft(time);
  _refreshNextTaskTimer =
      Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [this](const Payload&) {
                                                                    // The id is cleared first, so HasTimer and Price no
                                                                    // longer count the elapsed timer; the request then
                                                                    // asks for the task without payment.
                                                                    _refreshNextTaskTimer = 0;
                                                                    AskForTask(false);
                                                                  }});
}

// An entry that does not fit the slots is logged and skipped, so that the rest of the record
// still applies.
void TemplateActivity::UpdateTasks(
    const std::vector<Ref<protos::TemplateActivityTaskBean>>& taskBeans) {
  auto ordered = taskBeans;
  // The order matters because progress for an empty slot throws. Entries with status 2, 0, 1 are
  // handled as 1, 0, 2, so a new task is there before its progress is applied. Sorting a copy
  // leaves the caller's list as it was.
  std::ranges::stable_sort(ordered, {}, [](const auto& bean) { return StatusRank(bean->status); });
  for (const auto& bean : ordered) {
    try {
      UpdateTask(*bean);
    } catch (const std::exception& error) {
      Log::Error("{0}", error.what());
    }
  }
}

void TemplateActivity::UpdateTask(const protos::TemplateActivityTaskBean& bean) {
  const auto held = _tasks.GetOr(bean.index, nullptr);
  switch (bean.status) {
    case kProgress:
      if (!held)
        throw std::runtime_error(Format("Try update but none index.  index : {0}", bean.index));
      // The amount is the new total, not an increase, so applying the same entry twice does no
      // harm.
      RefCast<TemplatedActivityTask>(held)->SetAmount(bean.amount);
      break;
    case kNewTask:
      // A repeated entry for a held slot is ignored, which keeps that task's progress and its seen
      // state.
      if (held) return;
      _tasks.emplace(bean.index, MakeRef<TemplatedActivityTask>(_activityType, bean.index,
                                                                bean.taskId, bean.amount));
      break;
    case kEmptied:
      // Emptying a slot that is already empty is no error, unlike progress for one.
      if (!held) return;
      RefCast<TemplatedActivityTask>(held)->Forget();
      if (_tasks.erase(bean.index) == 0)
        throw std::runtime_error(Format("Del index error . index : {0}", bean.index));
      break;
    default:
      break;
  }
}

void TemplateActivity::UpdateGroups(
    const std::vector<Ref<protos::TemplateActivityGroupBean>>& getAwards) {
  for (const auto& bean : getAwards) {
    const auto group = _groups.GetOr(bean->groupId, nullptr);
    if (!group) {
      Log::Error("Group error. id :{0}", bean->groupId);
      continue;
    }
    RefCast<TemplateActivityGroup>(group)->Unlock(bean->alreadyGetAwards);
  }
}

void TemplateActivity::Dispose() {
  Timer::CloseOneTimer(std::exchange(_refreshNextTaskTimer, 0));
  for (const auto& [index, task] : _tasks) {
    // Reset and not Forget: the stored marks stay, so tasks the player has seen do not turn new
    // again when they are next loaded.
    RefCast<TemplatedActivityTask>(task)->Reset();
  }
  _tasks.clear();
  for (const auto& [id, group] : _groups) RefCast<TemplateActivityGroup>(group)->Clear();
  _groups.clear();
}

}  // namespace thornvale
