/*
 * Decides which child of a parent task runs next, when the parent is over and what it reports, and
 * times the waiting task. The tree asks CanExecute before it picks a child and calls
 * OnChildExecuted after the child ends, so the counters move once per finished child and start
 * again in OnStart.
 */
#include "engine/behavior/behavior_tasks.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace engine::behavior {

void InOrder::OnStart() {
  BehaviorParent::OnStart();
  _next = 0;
}

bool InOrder::CanExecute() { return _next < ChildCount() && LastChildStatus() != _stopOn; }

void InOrder::OnChildExecuted(int, TaskStatus) { ++_next; }

// With no children a sequence has nothing that failed, and a selector nothing that succeeded.
TaskStatus InOrder::Result() const {
  if (ChildCount() > 0) return LastChildStatus();
  return _stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus Inverter::Result() const {
  switch (LastChildStatus()) {
    case TaskStatus::Success:
      return TaskStatus::Failure;
    case TaskStatus::Failure:
      return TaskStatus::Success;
    default:
      return LastChildStatus();
  }
}

void Repeater::OnStart() {
  BehaviorParent::OnStart();
  _runs = 0;
}

// With a count of 0 and no repeatForever the child does not run, and the task still succeeds.
bool Repeater::CanExecute() {
  if (ChildCount() == 0) return false;
  if (endOnFailure && LastChildStatus() == TaskStatus::Failure) return false;
  return repeatForever || _runs < count;
}

void Repeater::OnChildExecuted(int, TaskStatus) { ++_runs; }

void Wait::OnStart() {
  _startedAt = Clock::Time();
  _duration = randomWait ? Random::Range(randomWaitMin, randomWaitMax) : waitTime;
}

TaskStatus Wait::OnUpdate() {
  return Clock::Time() - _startedAt >= _duration ? TaskStatus::Success : TaskStatus::Running;
}

void Wait::OnPause(bool paused) {
  if (paused) {
    _pausedAt = Clock::Time();
  } else {
    // Moves the start by the length of the pause. Started at 10, paused at 12 and resumed at 20,
    // it counts from 18, so two seconds have passed.
    _startedAt += Clock::Time() - _pausedAt;
  }
}

}  // namespace engine::behavior
