/*
 * Builds a running main task from its stored state and its table row, then counts its targets
 * until it is complete. The constructor reads targets, stored counts and reward before it makes
 * the handler, and Init then takes over what the handler finds already reached. Update, Remove and
 * Init all pass their counts through SetCurrentCount, which clamps them and sets the status.
 * Status, dialog flag and counts are observable, and TryRefreshTask is called after a change if it
 * is set. After Dispose the task has no handler, so handler questions answer false.
 */
#include "tasks/main_task.h"

#include <algorithm>
#include <stdexcept>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/container.h"
#include "instances/instance_data_module.h"
#include "protos/activity_records.h"
#include "protos/task_records.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/main_task_storage.h"
#include "tasks/task_handler.h"

namespace thornvale {
namespace {

// Being noreturn, it lets callers use a value straight after the check that would have failed.
[[noreturn]] void Fail(std::string_view pattern, const auto&... args) {
  throw std::runtime_error(Format(pattern, args...));
}

int ParsePart(const std::string& part) {
  const std::optional<int> value = TryParseInt(part);
  if (!value) Fail("'{0}' is not a whole number.", part);
  return *value;
}

// "id_count|id_count": each item split into exactly `parts` numbers, or the error.
std::vector<std::vector<int>> ParseItems(const std::string& text, size_t parts,
                                         const std::string& error) {
  std::vector<std::vector<int>> items;
  for (const std::string& item : Split(text, '|')) {
    const std::vector<std::string> fields = Split(item, '_');
    // The text arrives already formatted, so it is thrown as it is and not passed to Fail as a
    // pattern.
    if (fields.size() != parts) throw std::runtime_error(error);
    std::vector<int>& numbers = items.emplace_back();
    for (const std::string& field : fields) numbers.push_back(ParsePart(field));
  }
  return items;
}

// The battle-pass coefficient of the island instance that the player is on, in percent; 0 when
// none.
int BattlePassCoefficient() {
  const auto instances = GameApp::Resolve<IInstanceDataModule>();
  const auto activities = GameApp::Resolve<ILimitTimeActivityImp>();
  // 0 also covers services that are not there; ReadReward then leaves the amounts unscaled.
  if (!instances || !activities) return 0;
  const Ref<ActivityInfo> info =
      activities->GetActivityInfo(ActivityType::Duplicate, instances->InstanceId());
  return info && info->activityDataInfo ? info->activityDataInfo->bpCoe : 0;
}

}  // namespace

bool IsBelowTarget(const IMainTask& task) {
  const auto& counts = task.TargetCount().entries();
  const auto& totals = task.TotalCount();
  if (counts.empty() || totals.empty()) return false;
  // The constructor fills the counts by walking the totals, so the first entries of both maps
  // belong to the same target.
  return counts.begin()->second < totals.begin()->second;
}

MainTask::MainTask(const MainTaskStorage& storage, Factory factory, const protos::Task* task) {
  _row = MainTask_Data::Get(storage.TaskId);
  if (!_row) Fail("taskData is null. id:{0}", storage.TaskId);
  _statusProperty.Set(storage.Status);
  _hasDialogProperty.Set(storage.HasDialog);
  _instanceSid.Set(storage.instanceid);
  // Such a dialog task ends here without targets, reward or handler; SetHasDialog(false) completes
  // it.
  if (TaskSort() == TaskSort::DialogTask && TaskType() != TaskType::ClickTaskIcon) return;
  // Items sent by the server replace the row's targets altogether; the two are not merged.
  if (task && !task->needItems.empty()) {
    for (const auto& need : task->needItems) _totalCount.Add(need->itemId, need->num);
  } else {
    ReadTargets();
  }
  for (const auto& [id, total] : _totalCount) {
    const auto stored = storage.CurrentCount.find(std::to_string(id));
    _targetCountProperty.Set(id, stored == storage.CurrentCount.end() ? 0 : stored->second);
  }
  ReadReward();
  if (!factory) return;
  _taskHandler = factory(TaskType());
  // Comes last, so that the handler is given a task whose targets, counts and reward are already
  // read.
  if (_taskHandler) _taskHandler->SetTask(Ref<MainTask>(this));
}

MainTask::~MainTask() = default;

int MainTask::Id() const { return _row->id; }
// The method hides the enum of the same name inside the class, hence the qualified name in the
// cast.
TaskSort MainTask::TaskSort() const { return static_cast<thornvale::TaskSort>(_row->TaskSort); }
TaskType MainTask::TaskType() const { return static_cast<thornvale::TaskType>(_row->TaskType); }

// Pairs the two columns by position: ids "11|12" with counts "3|5" ask for 3 of target 11 and 5 of
// target 12. Lists of different length throw.
void MainTask::ReadTargets() {
  const int id = _row->id;
  if (_row->TargetId.empty() || _row->TargetCount.empty()) Fail("target is error. id:{0}", id);
  const std::vector<std::string> ids = Split(_row->TargetId, '|');
  const std::vector<std::string> counts = Split(_row->TargetCount, '|');
  if (ids.size() != counts.size()) Fail("target length is error. id:{0}", id);
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::optional<int> target = TryParseInt(ids[i]);
    if (!target) Fail("target id is error. id:{0}", id);
    const std::optional<int> count = TryParseInt(counts[i]);
    if (!count) Fail("target Count is error. id:{0}", id);
    _totalCount.Add(*target, *count);
  }
}

void MainTask::ReadReward() {
  // Made before anything is parsed, so a task with no reward columns holds an empty list rather
  // than none, and UpdateReward can still fill it.
  std::vector<AssetsEntry>& reward = _reward.emplace();
  const int id = _row->id;
  if (!_row->RewardBP.empty()) {
    // Division drops the remainder: 3 at 50 percent gives 150 / 100, so 1. RewardCurrency is read
    // only when RewardBP is empty, while RewardItems are added in both cases.
    const int coefficient = BattlePassCoefficient();
    const std::string error =
        Format("reward currency error. id:{0}, RewardItems:{1}", id, _row->RewardBP);
    for (const std::vector<int>& item : ParseItems(_row->RewardBP, 3, error)) {
      // In whole numbers, so that 29 % of 100 is 29.
      const int count = coefficient > 0 ? coefficient * item[2] / 100 : item[2];
      reward.push_back(AssetsEntry::OfItem(item[1], count));
    }
  } else if (!_row->RewardCurrency.empty()) {
    for (const std::vector<int>& item :
         ParseItems(_row->RewardCurrency, 2, Format("reward currency error. id:{0}", id))) {
      reward.push_back({AssetsType::Currency, item[0], item[1]});
    }
  }
  if (_row->RewardItems.empty()) return;
  const std::string error =
      Format("reward currency error. id:{0}, RewardItems:{1}", id, _row->RewardItems);
  for (const std::vector<int>& item : ParseItems(_row->RewardItems, 2, error)) {
    reward.push_back(AssetsEntry::OfItem(item[0], item[1]));
  }
}

void MainTask::SetHasDialog(bool value) {
  _hasDialogProperty.Set(value);
  if (value || TaskSort() != TaskSort::DialogTask || TaskType() == TaskType::ClickTaskIcon) return;
  Complete();
}

void MainTask::forceToComplete() { Complete(); }

void MainTask::Complete() {
  SetStatus(MainTaskStatus::Completed);
  if (TryRefreshTask) TryRefreshTask(Ref<MainTask>(this));
}

bool MainTask::HasCanGoto() const { return _taskHandler && _taskHandler->HasCanGoto(); }

const std::vector<AssetsEntry>& MainTask::Reward() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<AssetsEntry> kNone;
  return _reward ? *_reward : kNone;
}

bool MainTask::GetIsCompleted() const {
  // Without targets this is true, as all_of is for an empty range.
  return std::ranges::all_of(_totalCount, [this](const auto& target) {
    return GetCurrentCount(target.first) >= target.second;
  });
}

bool MainTask::GetIsCompletedWithTargetId(int id) const {
  const int* total = _totalCount.Find(id);
  if (!total) Fail("your target noe contain this id:{0}", id);
  return GetCurrentCount(id) >= *total;
}

bool MainTask::IsReadyToComplete() const {
  return _taskHandler && _taskHandler->IsReadyToComplete();
}

int MainTask::GetCurrentCount(int id) const {
  const int* count = _targetCountProperty.entries().Find(id);
  return count ? *count : 0;
}

bool MainTask::GotoTip(int id) {
  // HasCanGoto is false without a handler, so the calls on _taskHandler below need no test of
  // their own.
  if (!IsWiping() || !HasCanGoto()) return false;
  if (id < 1) id = _totalCount.empty() ? 0 : _totalCount.begin()->first;
  if (!_totalCount.Find(id)) return false;
  if (!_taskHandler->GotoTip(id)) return false;
  // The hint is cached only once the handler has accepted the go-to.
  _taskHandler->CacheGuideParam(id);
  return true;
}

void MainTask::SaveStorage() {
  const auto module = GameApp::Resolve<MainTaskModule>();
  if (!module) return;
  module->allTaskStorage()[std::to_string(Id())] = ToStorage();
  module->SaveAllTaskStorage();
}

MainTaskStorage MainTask::ToStorage() const {
  return {.TaskId = Id(), .HasDialog = HasDialog(), .instanceid = instanceSid()};
}

void MainTask::Update(const protos::Task& task) {
  for (const auto& reached : task.completeItems) {
    // Ids that are not targets are passed over here, since SetCurrentCount would throw for them.
    if (_totalCount.Find(reached->itemId)) SetCurrentCount(reached->itemId, reached->num);
  }
}

void MainTask::Remove(bool complete) {
  if (!complete) return;
  // Walks a copy, so listeners that run during SetCurrentCount cannot disturb the loop.
  for (const auto& [id, total] : Counts(_totalCount)) SetCurrentCount(id, total);
}

void MainTask::UpdateReward(const std::vector<Ref<protos::Assets>>& assets) {
  // An empty list keeps the reward read from the row, and a task that never read one stays
  // without.
  if (assets.empty() || !_reward) return;
  _reward->clear();
  for (const auto& asset : assets) {
    _reward->push_back(
        {static_cast<AssetsType>(asset->AssetsType), asset->AssetsCid, asset->AssetsNum});
  }
}

std::string MainTask::GetProgress() const {
  if (_totalCount.empty()) return {};
  const auto& [id, total] = *_totalCount.begin();
  return Format("{0}/{1}", GetCurrentCount(id), total);
}

bool MainTask::IsRewardBPTask() const {
  if (_row->RewardBP.empty()) return false;
  return Split(Split(_row->RewardBP, '|').front(), '_').size() == 3;
}

void MainTask::Trigger(const std::vector<Payload>& params) {
  if (_taskHandler) _taskHandler->Trigger(params);
}

// Judges the task as if `id` already stood at `count`, so SetCurrentCount can decide on completion
// before it stores the number.
bool MainTask::AllMet(int id, int count) const {
  return std::ranges::all_of(_totalCount, [&](const auto& target) {
    return (target.first == id ? count : GetCurrentCount(target.first)) >= target.second;
  });
}

void MainTask::SetCurrentCount(int id, int count) {
  const int* total = _totalCount.Find(id);
  if (!total) Fail("your target noe contain this id:{0}", id);
  // A second report on a target that is met completes the task only when the others are met too;
  // marking it complete while they are short would keep it from ever counting again.
  if (count != 0 && GetCurrentCount(id) >= *total) {
    if (GetIsCompleted()) SetStatus(MainTaskStatus::Completed);
    return;
  }
  count = std::clamp(count, 0, *total);
  // With targets of 3 and 5 standing at 3 and 4, a report of 7 for the second is clamped to 5 and
  // completes the task. The status is set before the count, so count listeners already see it
  // completed.
  if (AllMet(id, count)) SetStatus(MainTaskStatus::Completed);
  _targetCountProperty.Set(id, count);
  SaveStorage();
  if (TryRefreshTask) TryRefreshTask(Ref<MainTask>(this));
}

void MainTask::Init() {
  if (!_taskHandler) return SaveStorage();
  Counts counts;
  if (_taskHandler->GetTargetCurrentCount(counts)) {
    // The handler may name only ids that are targets; SetCurrentCount throws for others.
    for (const auto& [id, count] : counts) SetCurrentCount(id, count);
  }
  SaveStorage();
}

void MainTask::Dispose() {
  _targetCountProperty.onAdded.Clear();
  _targetCountProperty.onReplaced.Clear();
  _targetCountProperty.onRemoved.Clear();
  if (_taskHandler) _taskHandler->Dispose();
  _taskHandler = nullptr;
}

}  // namespace thornvale
