/*
 * Turns task records into the list of running tasks that the strip shows, and sends the client's
 * finish and take requests to the server. Server records pass through a holding list until the
 * loading bar is gone, the strip is open and the login popups have ended; each is then applied by
 * its notice as an add, update, replacement or removal. Local-mode records skip that list and go
 * through two passes. List additions and replacements may wait again, in the sequence line, until
 * the player's own city is on show. Login supplies the completed ids, which must be in place
 * before held records are applied.
 */
#include "tasks/main_task_module_impl.h"

#include <algorithm>
#include <stdexcept>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "net/net_manager.h"
#include "player/utility.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/login.h"
#include "protos/task.h"
#include "protos/task_records.h"
#include "services/resources/ui_util_keys.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/MainTask.h"
#include "tasks/handlers/task_kinds.h"
#include "tasks/task_extras.h"
#include "tasks/task_handler.h"
#include "tasks/views/gameplay_tips.h"
#include "tasks/views/main_task_view.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kStripView[] = "MainTaskView";
// Ids from here on belong to tasks that, once completed, never run again.
constexpr int kOnceOnlyTasks = 100001;

// The task that brings the news from the harbour, told once until the player has confirmed it.
constexpr int kGameplayTipsTask = 800029;

// Both the add and the replace path call this once the new task is in the list. The form goes
// through the sequence line, so it takes its turn there and does not open on the spot.
void QueueGameplayTipsWhenReached(int taskId) {
  if (taskId != kGameplayTipsTask || GameplayTips::ConfirmCount() != 0) return;
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(UiUtilKeys::KeyGameplayTips).Tagged("Open Gameplay Tips"));
}

bool LoadingBarShown() { return static_cast<bool>(LoaderBarUI::GetLoaderBar()); }
bool StripOpen() { return Game::UI()->IsOpened(kStripView); }
// The chain of popups after the login has yet to end; task records wait for it.
bool ChainRunning() {
  // With no popup service registered the answer is false, so records do not wait for a chain that
  // cannot end.
  const auto popups = GameApp::Resolve<IEnterGamePopupImpl>();
  return popups && popups->IsPopped();
}

// Takes the records by value, so the caller's order stays as it was. Ids 3, 10 and 7 come out as
// 10, 7 and 3; records with the same id keep their arrival order, so an Add stays ahead of a later
// Delete of that task.
std::vector<Ref<protos::Task>> SortedHighestFirst(std::vector<Ref<protos::Task>> records) {
  std::ranges::stable_sort(records, std::greater{},
                           [](const auto& record) { return record->taskId; });
  return records;
}

// The cast does no range check. A number outside the known notices ends in the `default` branches,
// which leave the record unapplied.
TaskNotice NoticeOf(const protos::Task& record) {
  return static_cast<TaskNotice>(record.noticeClient);
}

}  // namespace

MainTaskModule::MainTaskModule() { _taskExtras.push_back(MakeRef<TaskExtra10011049>()); }

MainTaskModule::~MainTaskModule() = default;

// The start and the close of a story dialog share one handler, told apart by the flag. The login
// event is bound in subscribeEvents instead, so unSubscribeEvents can drop it and leave these
// bindings alone.
void MainTaskModule::SetUp() {
  BindEvent(LocalMessageType::MAIN_TASK_FONT_DIALOG_OVER,
            {this, &MainTaskModule::OnFrontDialogOver});
  BindEvent(LocalMessageType::STORYDIALOG_Start, {this, [this] { OnWordsTold(true); }});
  BindEvent(LocalMessageType::StoryDialogViewClose, {this, [this] { OnWordsTold(false); }});
  BindEvent(LocalMessageType::OnEditModeChange, {this, &MainTaskModule::OnEditModeChange});
  BindEvent(LocalMessageType::CC_GUIDE_START, {this, [this] { HandScreenToGuide(); }});
}

void MainTaskModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LoginSuccessful, {this, &MainTaskModule::OnLoginSuccessful});
}

void MainTaskModule::unSubscribeEvents(EventSystem&) {
  UnBindEvent(LocalMessageType::LoginSuccessful);
}

void MainTaskModule::ShutDown() { UnBindAllEvents(); }

// A new login starts from nothing: the completed ids, the held records and the stored records
// all belong to the account that was logged in before.
void MainTaskModule::ClearAllData(bool) {
  // Dispose has to come before Clear, while the list still reaches the tasks; it breaks the tie
  // between a task and its handler.
  for (const Ref<IMainTask>& task : _wipAllInstanceMainTasks) {
    if (const auto running = RefCast<MainTask>(task)) running->Dispose();
  }
  _wipAllInstanceMainTasks.Clear();
  _cacheMainTaskGuideParam.clear();
  _allCompletedTask.clear();
  _updateData.clear();
  _loginRecordsHeld = false;
  _updateTask.clear();
  _screenHeldForGuides = 0;
  _screenLetGo = false;
  // Reset, not emptied: the next call of allTaskStorage() then loads the storage of the account
  // that is logged in by that time.
  _allTaskStorages.reset();
  m_FrontDialogQueue.clear();
  m_AfterDialogQueue.clear();
  _frontDialogsOnTheirWay.clear();
  _Level2Guide = nullptr;
  endAddTaskId = 0;
  _lastUpdateGuideTime = 0;
  _updateIntervale = 0;
  _loadingTime = 0;
}

void MainTaskModule::OnLoginSuccessful(const EventObject& event) {
  // An event with another payload is ignored. The ids matter before the first records are applied,
  // because once-only tasks are refused by looking them up in this list.
  if (const auto data = event.m_eventData.As<protos::LoginResponseData>()) {
    SetCompleteTaskList(data->allCompletedTasks);
  }
}

// Held records are retried on each update, so nothing has to announce that the loading bar, the
// strip or the popups have changed. The timers after it run on the real elapsed time.
void MainTaskModule::Update(float, float realElapseSeconds) {
  UpdateData();
  UpdateGuideTime(realElapseSeconds);
  UpdateDialog(realElapseSeconds);
  UpdateAfterDialog(realElapseSeconds);
}

void MainTaskModule::RandomTaskInterface(const std::vector<Ref<protos::Task>>& records,
                                         bool hasLoginSyncAllData) {
  UpdateData(records, hasLoginSyncAllData);
}

// Records of this island apply at once, but only when nothing waits: held records come first, so
// that a Delete never runs before the Add that it follows.
void MainTaskModule::UpdateData(const std::vector<Ref<protos::Task>>& records,
                                bool hasLoginSyncAllData) {
  // If this check fails, the records are dropped, not held for later.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  // Noted in the order of arrival and before any holding or sorting, so the id may name a task
  // that is not in the list yet. With Adds for 5 and then 9, it ends as 9.
  for (const auto& record : records) {
    if (NoticeOf(*record) == TaskNotice::Add) endAddTaskId = record->taskId;
  }
  if (hasLoginSyncAllData) {
    for (const auto& record : SortedHighestFirst(records)) _updateData.push_back(record);
    // The flag only ever turns on here: an empty login batch must not clear what an earlier one
    // has set. The next flush takes it down.
    _loginRecordsHeld = _loginRecordsHeld || !records.empty();
    return;
  }
  // One held record is enough to send the whole batch to the end of the queue, in its own order.
  if (!_updateData.empty() || LoadingBarShown() || !StripOpen()) {
    _updateData.insert(_updateData.end(), records.begin(), records.end());
    return;
  }
  // The batch is split by island. Records of other islands go to the holding list and are applied
  // by the next flush, which does not ask for the island.
  _updateTask.clear();
  for (const auto& record : records) {
    (IsBelongToInstance(record->taskId) ? _updateTask : _updateData).push_back(record);
  }
  // The records are moved out first, so that a handler which brings in new records meanwhile
  // cannot change the vector being walked.
  UpdateData(std::exchange(_updateTask, {}));
}

bool MainTaskModule::CanApply() const {
  return !_updateData.empty() && !LoadingBarShown() && StripOpen() && !ChainRunning();
}

// The login hands every running task over as new. As for the tasks that the local pass adds at
// once, the strip pops the window of only the last of them, the lowest: one window a start.
void MainTaskModule::UpdateData() {
  if (!CanApply()) return;
  // Read and cleared in one step, so only the first flush after a login counts its new windows;
  // later flushes leave OnceAppendTaskCount alone.
  const bool login = std::exchange(_loginRecordsHeld, false);
  // Counted before the records are applied. Afterwards the new tasks would already be running, and
  // the count would leave them out.
  if (login) OnceAppendTaskCount = NewTargetTasksHere(_updateData);
  // The holding list is emptied before the first record runs, so records that arrive during the
  // pass collect in a fresh list and wait for the next flush.
  UpdateData(std::exchange(_updateData, {}));
  // A task counted that never reached the strip must not keep a later task's window shut.
  if (login) OnceAppendTaskCount = std::min(OnceAppendTaskCount, 0);
}

// The records that bring the strip a new cell with a window of its own: target tasks of the island
// shown that are not running yet.
int MainTaskModule::NewTargetTasksHere(const std::vector<Ref<protos::Task>>& records) const {
  // The tests mirror what ApplyRecord will do: a completed once-only task is refused there, and a
  // running one is updated without a new cell. Of three target tasks on this island, one of them
  // already running, two are counted. An id without a table row is not counted.
  return static_cast<int>(std::ranges::count_if(records, [this](const Ref<protos::Task>& record) {
    const TaskNotice notice = NoticeOf(*record);
    if (notice != TaskNotice::Add && notice != TaskNotice::Update) return false;
    if (record->taskId >= kOnceOnlyTasks && IsCompleteTask(record->taskId)) return false;
    if (GetMainTaskById(record->taskId) || !IsBelongToInstance(record->taskId)) return false;
    const Ref<MainTask_Data> row = MainTask_Data::Get(record->taskId);
    return row && static_cast<TaskSort>(row->TaskSort) == TaskSort::TargetTask;
  }));
}

void MainTaskModule::UpdateData(const std::vector<Ref<protos::Task>>& records) {
  // The two flags gather over the whole batch, so listeners hear one event for each kind, after
  // the last record, however many tasks were added or completed.
  bool added = false;
  bool completed = false;
  for (const auto& record : records) {
    // One bad record must not cost the others: the server does not send them again.
    Log::Guard([&] { ApplyRecord(*record, added, completed); });
  }
  if (added) Game::Event().Dispatch(LocalMessageType::CC_ADD_TASK_WITH_LOGIC);
  if (completed) Game::Event().Dispatch(LocalMessageType::CompletedTask);
}

void MainTaskModule::ApplyRecord(const protos::Task& record, bool& added, bool& completed) {
  const TaskNotice notice = NoticeOf(record);
  Log::Debug("{0}.UpdateData() taskId={1}, state={2}, {3}", getName(), record.taskId, notice,
             Clock::RealTime());
  // The extras see each record before the switch, also those that are then refused or have an
  // unknown notice.
  for (const Ref<TaskExtras>& extra : _taskExtras) extra->Trigger(record.taskId, notice);
  // Below 100001 a completed task may run again, so only ids from there on are checked. Task
  // 100001 is refused once it is completed, while task 100000 is accepted again.
  const bool onceAndDone = record.taskId >= kOnceOnlyTasks && IsCompleteTask(record.taskId);
  switch (notice) {
    case TaskNotice::NoAssetsDelete:
      // The guide is taken away while the task is still in the list. This notice neither marks the
      // task as completed here nor raises the completed event.
      TryRemoveGuideByTaskChanged(record.taskId);
      NoAssetsDeleteTask(record);
      break;
    case TaskNotice::Delete:
      // AddCompleteTask returns false for an id that is there already, so a repeated Delete does
      // not refresh the island's activity twice.
      if (AddCompleteTask(record.taskId)) PassInstanceTask(record);
      DeleteTask(record);
      // The guide for a task's end is skipped when the record itself shows its first target as
      // reached.
      if (!JudgeComplate(record)) TryRunGuideByTaskChanged(false, record.taskId);
      completed = true;
      break;
    case TaskNotice::Update:
      // A late Update for a completed once-only task is dropped without a log; otherwise
      // AddOrUpdateTask would build the task anew, as it is no longer in the list.
      if (!onceAndDone) AddOrUpdateTask(record, false);
      break;
    case TaskNotice::Add:
      added = true;
      if (onceAndDone) {
        Log::Error("{0}.UpdateData() taskId={1}, state={2}", getName(), record.taskId, notice);
        break;
      }
      AddOrUpdateTask(record, false);
      if (!JudgeComplate(record)) TryRunGuideByTaskChanged(true, record.taskId);
      break;
    case TaskNotice::Replace:
      // The record carries two ids: `replaceTaskId` leaves the list and `taskId` takes its place.
      // The guides follow the same pair, the end of the old one first and then the start of the
      // new one.
      ReplaceTask(record.replaceTaskId, record);
      if (!JudgeComplate(record)) TryRunGuideByTaskChanged(false, record.replaceTaskId);
      TryRunGuideByTaskChanged(true, record.taskId);
      if (AddCompleteTask(record.replaceTaskId)) PassInstanceTask(record);
      completed = true;
      break;
    default:
      break;
  }
}

void MainTaskModule::LocalHandleTaskInfo(const std::vector<Ref<protos::Task>>& records,
                                         bool hasLoginSyncAllData) {
  Log::Guard([&] {
    if (hasLoginSyncAllData) {
      // Login records are applied directly, without waiting for the city scene, and without
      // guides, events for the batch or a new OnceAppendTaskCount.
      for (const auto& record : SortedHighestFirst(records)) AddOrUpdateTask(*record, true);
      return;
    }
    // Two passes: the first applies updates, starts guides and marks completed ids, while the
    // second changes the list. This way the number of Adds is known before the first new cell
    // appears.
    std::vector<Ref<protos::Task>> setAside;
    int adds = 0;
    for (const auto& record : records) {
      switch (NoticeOf(*record)) {
        case TaskNotice::Update:
          // `continue` leaves the loop's turn, so an Update is not set aside and runs once; the
          // cases that end in `break` fall through to the push_back below.
          AddOrUpdateTask(*record, false);
          continue;
        case TaskNotice::Add:
          ++adds;
          if (!JudgeComplate(*record)) TryRunGuideByTaskChanged(true, record->taskId);
          break;
        case TaskNotice::Replace:
          if (!JudgeComplate(*record)) TryRunGuideByTaskChanged(false, record->replaceTaskId);
          TryRunGuideByTaskChanged(true, record->taskId);
          AddCompleteTask(record->replaceTaskId);
          break;
        case TaskNotice::NoAssetsDelete:
        case TaskNotice::Delete:
          AddCompleteTask(record->taskId);
          if (!JudgeComplate(*record)) TryRunGuideByTaskChanged(false, record->taskId);
          break;
        default:
          continue;
      }
      setAside.push_back(record);
    }
    // A batch with three Adds sets 3 here, before the second pass builds a task; a batch without
    // Adds sets 0 and so clears the count of the batch before.
    OnceAppendTaskCount = adds;
    if (adds > 0) Game::Event().Dispatch(LocalMessageType::CC_ADD_TASK_WITH_LOGIC);
    LocalSecondPass(setAside);
  });
}

// Runs after the guides and the add event of the first pass. Completed ids are already marked
// there, so only the list changes here, in the order of the records.
void MainTaskModule::LocalSecondPass(const std::vector<Ref<protos::Task>>& setAside) {
  bool completed = false;
  for (const auto& record : setAside) {
    switch (NoticeOf(*record)) {
      case TaskNotice::Add:
        AddOrUpdateTask(*record, false);
        break;
      case TaskNotice::Replace:
        ReplaceTask(record->replaceTaskId, *record);
        completed = true;
        break;
      case TaskNotice::NoAssetsDelete:
        TryRemoveGuideByTaskChanged(record->taskId);
        NoAssetsDeleteTask(*record);
        break;
      case TaskNotice::Delete:
        DeleteTask(*record);
        completed = true;
        break;
      default:
        break;
    }
  }
  if (completed) Game::Event().Dispatch(LocalMessageType::CompletedTask);
}

// Compares the first entry of each list only: 5 reached of 5 needed is true, 3 of 5 is false. If
// either list is empty the answer is false, so a record without targets still lets its guide run.
bool MainTaskModule::JudgeComplate(const protos::Task& record) {
  return !record.completeItems.empty() && !record.needItems.empty() &&
         record.completeItems.front()->num >= record.needItems.front()->num;
}

// In the player's own city the action runs before this returns; elsewhere it waits in the sequence
// line. Callers must not count on the list having changed by their next line, and the action must
// own what it uses.
void MainTaskModule::RunActionWhenFarmState(Callback<> action) {
  if (Utility::IsSelfCityScene()) return action();
  Game::Sequence()->Insert(RunSyncFuncChunkSetting(SequenceLineChunkGroupType::FarmState, action)
                               .Tagged("Task Module Run func")
                               .Protected());
}

void MainTaskModule::AddOrUpdateTask(const protos::Task& record, bool isInitTask) {
  // A queued change can outlive the caller's record, so it works on a copy of its own.
  const Ref<protos::Task> copy = record.Clone();
  const Callback<> change = {this, [this, copy] {
                               // The lookup happens when the change runs, not when it is queued.
                               // Two queued records for the same new id therefore give one task:
                               // the first builds it and the second updates it.
                               if (const Ref<IMainTask> task = GetMainTaskById(copy->taskId)) {
                                 task->Update(*copy);
                                 task->UpdateReward(copy->reward);
                               } else if (const Ref<MainTask> built = BuildTaskData(*copy)) {
                                 // The reward is set before the task joins the list, because the
                                 // strip follows the list's changes and reads the task from then
                                 // on.
                                 built->UpdateReward(copy->reward);
                                 _wipAllInstanceMainTasks.Add(built);
                                 QueueGameplayTipsWhenReached(copy->taskId);
                               }
                             }};
  if (isInitTask) {
    change();
  } else {
    RunActionWhenFarmState(change);
  }
  // Sent even while the change still waits in the sequence line, so listeners should take their
  // data from the record and not expect the task in the list.
  Game::Event().Dispatch(LocalMessageType::AddAndUpdateTask, copy);
}

void MainTaskModule::ReplaceTask(int id, const protos::Task& record) {
  const Ref<protos::Task> copy = record.Clone();
  RunActionWhenFarmState({this, [this, id, copy] {
                            const Ref<IMainTask> old = GetMainTaskById(id);
                            // Checked before anything is touched, so an unknown id leaves the list
                            // as it was.
                            if (!old)
                              throw std::runtime_error(Format("wip main task is null, id:{0}", id));
                            // The record's reward goes to the task that ends, and it has to be
                            // there before Remove(true) closes that task as completed.
                            old->UpdateReward(copy->reward);
                            old->Remove(true);
                            const Ref<MainTask> built = BuildTaskData(*copy);
                            const auto& items = _wipAllInstanceMainTasks.items();
                            const auto at = std::ranges::find(items, old);
                            // If no successor can be built, the old task still leaves. Otherwise
                            // the new one takes the old one's index, so the order on the strip
                            // holds: replacing B by D in A, B, C gives A, D, C. It is appended
                            // only if the old task has left the list meanwhile.
                            if (!built) {
                              _wipAllInstanceMainTasks.Remove(old);
                            } else if (at != items.end()) {
                              _wipAllInstanceMainTasks.Replace(at - items.begin(), built);
                            } else {
                              _wipAllInstanceMainTasks.Add(built);
                            }
                            if (built) QueueGameplayTipsWhenReached(copy->taskId);
                            if (const auto running = RefCast<MainTask>(old)) running->Dispose();
                          }});
}

void MainTaskModule::DeleteTask(const protos::Task& record) {
  // The local reference keeps the task alive while DropTask takes it out of the list and then
  // disposes of it. An id that is not running is skipped.
  if (const Ref<IMainTask> task = GetMainTaskById(record.taskId)) DropTask(task, record, true);
}

void MainTaskModule::NoAssetsDeleteTask(const protos::Task& record) {
  if (const Ref<IMainTask> task = GetMainTaskById(record.taskId)) DropTask(task, record, false);
}

// The task leaves the list; its handler lets go of it, so that the two do not keep each other.
void MainTaskModule::DropTask(const Ref<IMainTask>& task, const protos::Task& record,
                              bool complete) {
  // Only a completed task gets the reward of the record, and it gets it before Remove, which is
  // told the same flag.
  if (complete) task->UpdateReward(record.reward);
  task->Remove(complete);
  _wipAllInstanceMainTasks.Remove(task);
  if (const auto running = RefCast<MainTask>(task)) running->Dispose();
}

// A stored entry wins over the table: it keeps the dialog flag and the island id that were saved
// for the task. Without one, the dialog flag is set if the row's FrontDialog is above 0. The
// status is Wip either way, and the counts are not taken from the store. Exceptions are logged and
// become an empty result, on which BuildTaskData returns null.
std::optional<MainTaskStorage> MainTaskModule::CreateDefaultStorage(int taskId) {
  try {
    MainTaskStorage storage{.TaskId = taskId, .Status = MainTaskStatus::Wip};
    const auto stored = allTaskStorage().find(std::to_string(taskId));
    if (stored != allTaskStorage().end()) {
      storage.HasDialog = stored->second.HasDialog;
      storage.instanceid = stored->second.instanceid;
    } else {
      const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
      if (!row) throw std::runtime_error(Format("taskData is null. id:{0}", taskId));
      storage.HasDialog = row->FrontDialog > 0;
    }
    return storage;
  } catch (const std::exception& error) {
    Log::Warning("{0}.CreateDefaultStorage() taskId:{1}", getName(), taskId);
    Log::FirebaseException(error);
    return std::nullopt;
  }
}

Ref<MainTask> MainTaskModule::BuildTaskData(const protos::Task& record) {
  std::optional<MainTaskStorage> storage = CreateDefaultStorage(record.taskId);
  if (!storage) return nullptr;
  // Progress comes from the server's record, keyed by the item id as text: item 12 with 4 reached
  // is stored as "12" = 4. If an item appears twice, the later entry wins.
  for (const auto& reached : record.completeItems) {
    storage->CurrentCount[std::to_string(reached->itemId)] = reached->num;
  }
  const Ref<MainTask> task =
      MakeRef<MainTask>(*storage, &MainTaskModule::CreateTaskHandler, &record);
  // The callback captures nothing and gets the task as its argument, so a task does not hold
  // itself through its own callback.
  task->TryRefreshTask = {kNoOwner, [](Ref<MainTask> refreshed) {
                            if (refreshed->Status() == MainTaskStatus::Completed)
                              TryFinishTask(refreshed);
                          }};
  return task;
}

void MainTaskModule::Trigger(TaskType type, const std::vector<Payload>& params) {
  if (type == TaskType::None) return;
  // Walks a copy of the list, since progress on one task can change the list while the others are
  // still to be told. Tasks that are not in progress get no more events.
  for (const Ref<IMainTask>& task : Tasks(_wipAllInstanceMainTasks.items())) {
    if (task->TaskType() != type || task->Status() != MainTaskStatus::Wip) continue;
    if (const auto running = RefCast<MainTask>(task)) running->Trigger(params);
  }
}

// Asks only; the task stays in the list until a record takes it out. Task kinds that the client
// may not finish are left alone.
void MainTaskModule::TryFinishTask(const Ref<IMainTask>& task) {
  if (!task || !IsFinishedByClient(task->TaskType())) return;
  protos::TaskTryFinish_C request;
  request.taskId = task->Id();
  request.force = false;
  NetManager::Post(request);
  if (task->TaskType() != TaskType::Dialog) return;
  // The request is posted without a wait, so the id is taken off the strip's list whatever the
  // server answers.
  std::erase(MainTaskView::ALREADY_SHOW_TASK_Id(), task->Id());
}

// The task is taken by value, so the coroutine holds its own reference. The result is true when a
// reply came, whatever it says, and false for a null task or a kind that the client may not
// finish.
Task<bool> MainTaskModule::AsyncTryFinishTask(Ref<IMainTask> task) {
  if (!task || !IsFinishedByClient(task->TaskType())) co_return false;
  protos::TaskTryFinish_C request;
  request.taskId = task->Id();
  request.force = false;
  co_return static_cast<bool>(co_await NetManager::Ask(request));
}

void MainTaskModule::ForceCompletedRunningTask(int taskId) {
  if (taskId < 1) throw std::invalid_argument("Id is equal and less zero.");
  // A task that is not running is passed over in silence; only an id below 1 throws.
  if (!GetMainTaskById(taskId)) return;
  protos::TaskTryFinish_C request;
  request.taskId = taskId;
  request.force = true;
  NetManager::Post(request);
}

void MainTaskModule::ForceTakeMainTask(int taskId) {
  if (taskId < 1) throw std::invalid_argument("Id is equal and less zero.");
  protos::TaskTryGet_C request;
  request.taskId = {taskId};
  request.force = true;
  NetManager::Post(request);
}

// The reply only chooses the line for the log. It adds no task to the list; that takes a record.
void MainTaskModule::TryTakeTasksByServer(const std::vector<int>& ids) {
  protos::TaskTryGet_C request;
  request.taskId = ids;
  request.force = false;
  NetManager::Post(request, {kNoOwner, [](const Ref<protos::TaskTryGet_S>& reply) {
                               Log::Debug(Game::Localize(reply->result ? "77" : "78"));
                             }});
}

void MainTaskModule::TriggerTakeTaskWithGuide(const std::vector<int>& taskIds) {
  TryTakeTasksByServer(taskIds);
}

// The handler's class is found by name, so a new task kind needs both a name in TaskKinds and a
// class registered under it. If the class is missing, the error is logged and the result is null.
Ref<ITaskHandler> MainTaskModule::CreateTaskHandler(TaskType taskType) {
  if (taskType == TaskType::None) return nullptr;
  const std::string name = TaskKinds::Instance().HandlerName(taskType);
  const Ref<BaseTaskHandler> handler = Class::Create<BaseTaskHandler>(name);
  if (!handler) {
    Log::FirebaseException(std::runtime_error("task handler is empty. type:" + name));
    return nullptr;
  }
  return handler;
}

// Acts only if the record's task is the one that ends the current island, and the island's
// Duplicate activity is running with a LvDupUnlockSeq other than 0. Then the activities are
// fetched anew.
void MainTaskModule::PassInstanceTask(const protos::Task& record) {
  const auto instances = GameApp::Resolve<IInstanceDataModule>();
  if (!instances || instances->ExistMajorCity()) return;
  const Ref<Instance_Data> row = Instance_Data::Get(instances->InstanceId());
  if (!row || row->FinishTask != record.taskId) return;
  const auto activities = GameApp::Resolve<ILimitTimeActivityImp>();
  const Ref<ActivityInfo> info = activities->GetActivityInfo(ActivityType::Duplicate, row->Id);
  if (!info || !info->localActivityData || info->localActivityData->LvDupUnlockSeq == 0) return;
  if (activities->GetActivityState(ActivityType::Duplicate, row->Id) != ActivityState::Starting)
    return;
  const int instanceId = row->Id;
  // The refresh event waits for the reply. The island id is copied into the callback, because the
  // player may be on another island by then.
  NetManager::Post(protos::GetAllActivity_C(),
                   {kNoOwner, [instanceId](const auto&) {
                      Game::Event().Dispatch(LocalMessageType::PassCustom_Refresh_DuplicateRankIcon,
                                             instanceId);
                    }});
}

// Loaded at first use and then kept, so changes made through the reference stay in memory until
// SaveAllTaskStorage writes them.
MainTaskStorages& MainTaskModule::allTaskStorage() {
  if (!_allTaskStorages) {
    _allTaskStorages = Game::Storage()->UserLoad<MainTaskStorages>(StorageTag::MainTask);
  }
  return *_allTaskStorages;
}

void MainTaskModule::SaveAllTaskStorage() {
  // Going through allTaskStorage() loads the stored map first if need be, so a save before any
  // read does not overwrite it with an empty one.
  Game::Storage()->UserSave(StorageTag::MainTask, allTaskStorage());
}

// Each id is followed by a comma, the last one too: 3 and 7 give "3,7,", and an empty list gives
// an empty text.
std::string MainTaskModule::ToLog(const std::vector<int>& list) const {
  std::string text;
  for (const int id : list) text += std::to_string(id) + ",";
  return text;
}

}  // namespace thornvale
