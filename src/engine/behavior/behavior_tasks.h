#pragma once

#include "engine/behavior/behavior_tree.h"

namespace engine {

// Beside the tweens' Sequence.
namespace behavior {

// Runs its children in order until one ends with `stopOn`.
class InOrder : public BehaviorParent {
 public:
  explicit InOrder(TaskStatus stopOn) : _stopOn(stopOn) {}
  int CurrentChildIndex() override { return _next; }
  bool CanExecute() override;
  void OnChildExecuted(int index, TaskStatus status) override;
  TaskStatus Result() const override;

 protected:
  void OnStart() override;

 private:
  TaskStatus _stopOn;
  int _next = 0;
};

// Runs its children in order until one fails.
class Sequence : public InOrder {
 public:
  Sequence() : InOrder(TaskStatus::Failure) {}
};

// Runs its children in order until one succeeds.
class Selector : public InOrder {
 public:
  Selector() : InOrder(TaskStatus::Success) {}
};

// Runs its one child and reports the opposite of success or failure.
class Inverter : public BehaviorParent {
 public:
  bool CanExecute() override { return LastChildStatus() == TaskStatus::Inactive; }
  TaskStatus Result() const override;
};

// Runs its one child and succeeds however that ended.
class ReturnSuccess : public BehaviorParent {
 public:
  bool CanExecute() override { return LastChildStatus() == TaskStatus::Inactive; }
  TaskStatus Result() const override { return TaskStatus::Success; }
};

// Runs its one child `count` times, or for ever; with endOnFailure it stops at a failure.
class Repeater : public BehaviorParent {
 public:
  void Fields(auto& visit) {
    visit("count", count);
    visit("repeatForever", repeatForever);
    visit("endOnFailure", endOnFailure);
  }

  int count = 1;
  bool repeatForever = false;
  bool endOnFailure = false;

  bool CanExecute() override;
  void OnChildExecuted(int index, TaskStatus status) override;
  TaskStatus Result() const override { return TaskStatus::Success; }

 protected:
  void OnStart() override;

 private:
  int _runs = 0;
};

// Succeeds after `waitTime` seconds of game time, or a time drawn from [randomWaitMin,
// randomWaitMax) with randomWait. Time paused with the tree does not count.
class Wait : public BehaviorTask {
 public:
  void Fields(auto& visit) {
    visit("waitTime", waitTime);
    visit("randomWait", randomWait);
    visit("randomWaitMin", randomWaitMin);
    visit("randomWaitMax", randomWaitMax);
  }

  float waitTime = 1;
  bool randomWait = false;
  float randomWaitMin = 1;
  float randomWaitMax = 1;

  void OnStart() override;
  TaskStatus OnUpdate() override;
  void OnPause(bool paused) override;
  // What this start waits.
  double Duration() const { return _duration; }

 private:
  double _startedAt = 0;
  double _pausedAt = 0;
  double _duration = 0;
};

// Runs until the tree stops it.
class Idle : public BehaviorTask {
 public:
  TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

}  // namespace behavior
}  // namespace engine
