/*
 * Keeps a list of the coroutines that have not ended and steps them from the frame loop. Attach
 * enters a coroutine in the list; it then waits for a frame, as a Sleeper that RunDueTasks tests,
 * or for another task, among that task's waiters. Resume takes it on from either wait. Finish and
 * Drop free its frame and take it off the list, and cancelling ends the same way, with
 * TaskCancelled as the error.
 */
#include "engine/base/task.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using detail::TaskState;

// Sums of frame times fall a hair short of the round figures that callers wait for.
constexpr double kTimeTolerance = 1e-6;

struct Sleeper {
  Ref<TaskState> task;
  FrameWait wait;
};

struct Scheduler {
  std::vector<Ref<TaskState>> unfinished;
  std::vector<Sleeper> sleepers;
};

// Not run-local, because EndRun itself empties it.
Scheduler& TheScheduler() {
  static auto& scheduler = *new Scheduler;
  return scheduler;
}

bool IsOver(const Sleeper& sleeper) {
  const FrameWait& wait = sleeper.wait;
  if (!wait.condition) {
    // Limits left at zero pass at once. Delay(0.5) at frame 10 and time 2.0 needs both frame 11
    // and time 2.5.
    return Clock::FrameCount() >= wait.frame && Clock::Time() + kTimeTolerance >= wait.time &&
           Clock::RealTime() + kTimeTolerance >= wait.realTime;
  }
  try {
    if (!wait.condition.IsLive()) throw TaskCancelled();
    return wait.condition();
  } catch (...) {
    // The error is kept for the coroutine and true gets it resumed, so that it throws at its own
    // co_await.
    sleeper.task->Interrupt(std::current_exception());
    return true;
  }
}

// Awaits the routine as a temporary, so cancelling this task cancels the routine too, unless
// others hold it.
Task<> Supervise(Task<> routine) {
  try {
    co_await std::move(routine);
  } catch (const TaskCancelled&) {
    throw;
  } catch (const std::exception& error) {
    LogException(error, "routine");
  }
}

// Reaches tasks that wait for another task and so have no sleeper. It walks a copy, since Cancel
// takes entries out of the list.
void CancelOrphans() {
  for (const Ref<TaskState>& task : std::vector(TheScheduler().unfinished)) {
    if (task->IsCalledOff()) task->Cancel();
  }
}

}  // namespace

void TaskState::Rethrow() {
  _observed = true;
  if (_error) std::rethrow_exception(_error);
}

void TaskState::Attach(std::coroutine_handle<> frame, Owner owner) {
  _frame = frame;
  _owner = std::move(owner);
  _running = true;
  TheScheduler().unfinished.emplace_back(this);
}

void TaskState::SuspendUntilDone(TaskState& awaited, bool cancelsIt) {
  Suspend();
  awaited._waiters.emplace_back(this);
  // A task that others hold too is not ours to cancel.
  if (cancelsIt && awaited._frame && awaited._holders == 1) _subtask = &awaited;
}

void TaskState::Resume() {
  if (!_frame) return;
  if (IsCalledOff()) return Cancel();
  const Ref<TaskState> keepAlive(this);
  _subtask = nullptr;
  _running = true;
  _frame.resume();
}

void TaskState::ThrowIfInterrupted() {
  if (_interruption) std::rethrow_exception(std::exchange(_interruption, nullptr));
}

void TaskState::Cancel() {
  if (_done) return;
  _cancelled = true;
  // A task that cancels itself runs on to its next wait.
  if (_running) return;
  const Ref<TaskState> keepAlive(this);
  // A subtask with another owner, such as a request, outlives the mere death of this one's.
  const Ref<TaskState> subtask = _owner.IsAlive() ? _subtask : nullptr;
  // Finish clears _subtask, hence the copy above. The subtask is cancelled last: when it wakes
  // this task, no coroutine is left to resume.
  Fail(std::make_exception_ptr(TaskCancelled()));
  Finish();
  if (subtask) subtask->Cancel();
}

void TaskState::Finish() {
  // Drop clears the waiters, so they are taken out first. They go on once the task counts as done,
  // but before the logging, as one of them may observe the error.
  const std::vector<Ref<TaskState>> waiters = std::exchange(_waiters, {});
  Drop();
  for (const Ref<TaskState>& waiter : waiters) waiter->Resume();
  LogIfUnobserved();
}

void TaskState::Drop() {
  _done = true;
  _running = false;
  _subtask = nullptr;
  _waiters.clear();
  if (!_frame) return;
  std::exchange(_frame, nullptr).destroy();
  _owner = {};
  std::erase(TheScheduler().unfinished, this);
}

void TaskState::RemoveHolder() {
  --_holders;
  LogIfUnobserved();
}

// Runs when the task ends and when a holder leaves, so whichever comes last reports the failure.
void TaskState::LogIfUnobserved() {
  if (!_done || !_error || _observed || _holders > 0) return;
  try {
    Rethrow();
  } catch (const TaskCancelled&) {
    return;  // Being called off is no fault.
  } catch (const std::exception& error) {
    LogException(error, "task");
  } catch (...) {
    LogError("task: an unknown exception");
  }
}

void FrameWait::Schedule(const Ref<TaskState>& task) {
  waiter = task.get();
  task->Suspend();
  TheScheduler().sleepers.push_back({task, *this});
}

void FrameWait::await_resume() const {
  if (waiter) waiter->ThrowIfInterrupted();
}

FrameWait NextFrame() { return WaitFrames(1); }
FrameWait WaitFrames(int count) { return {.frame = Clock::FrameCount() + count}; }
FrameWait EndOfFrame() { return {.phase = TaskPhase::kEndOfFrame}; }

FrameWait Delay(double seconds) {
  return {.frame = Clock::FrameCount() + 1, .time = Clock::Time() + seconds};
}

FrameWait DelayReal(double seconds) {
  return {.frame = Clock::FrameCount() + 1, .realTime = Clock::RealTime() + seconds};
}

FrameWait WaitUntil(Callback<bool()> condition) { return {.condition = std::move(condition)}; }

// The tasks run already, so awaiting them in turn takes as long as the slowest. A failure surfaces
// at its turn and leaves the later ones running.
Task<> WhenAll(std::vector<Task<>> tasks) {
  for (const Task<>& task : tasks) co_await task;
}

Task<> Routines::Start(Task<> task) {
  if (!_tasks) _tasks = std::make_unique<std::vector<Task<>>>();
  std::erase_if(*_tasks, [](const Task<>& other) { return other.IsDone(); });
  if (task.IsDone()) return task;
  // Nobody awaits a routine, so a task around it logs its failure when it happens.
  _tasks->push_back(Supervise(std::move(task)));
  return _tasks->back();
}

void Routines::StopAll() {
  if (!_tasks) return;
  for (const Task<>& task : std::exchange(*_tasks, {})) task.Cancel();
}

void RunDueTasks(TaskPhase phase) {
  if (phase == TaskPhase::kUpdate) CancelOrphans();
  std::vector<Sleeper>& sleepers = TheScheduler().sleepers;
  // Resumed tasks put their new waits into the emptied list, so those are first tested in the next
  // call.
  for (Sleeper& sleeper : std::exchange(sleepers, {})) {
    // Cancelling a task leaves its sleeper behind; it is discarded here.
    if (sleeper.task->IsDone()) continue;
    if (sleeper.task->IsCalledOff() || (sleeper.wait.phase == phase && IsOver(sleeper))) {
      sleeper.task->Resume();
    } else {
      sleepers.push_back(std::move(sleeper));
    }
  }
}

void DropAllTasks() {
  Scheduler& scheduler = TheScheduler();
  // Destroying a frame runs destructors that may end or start tasks, so the list is read afresh
  // each round.
  while (!scheduler.unfinished.empty()) {
    const Ref<TaskState> task = scheduler.unfinished.back();
    task->Fail(std::make_exception_ptr(TaskCancelled()));
    task->Drop();
  }
  scheduler.sleepers.clear();
}

size_t UnfinishedTaskCount() { return TheScheduler().unfinished.size(); }

}  // namespace engine
