#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/payload.h"
#include "core/prelude.h"
#include "engine/base/observable.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "tasks/task_types.h"
#include "util/assets_entry.h"

namespace thornvale {

class ITaskHandler;
struct MainTaskStorage;

// A main task that is running, as every feature sees it.
class IMainTask {
 public:
  using Counts = engine::OrderedMap<int, int>;
  using ObservableCounts = engine::ObservableMap<int, int>;

  virtual ~IMainTask() = default;

  virtual int Id() const = 0;
  virtual Ref<MainTask_Data> MainTaskData() const = 0;
  virtual thornvale::TaskSort TaskSort() const = 0;
  virtual thornvale::TaskType TaskType() const = 0;
  virtual bool IsWiping() const = 0;
  // How far each target has come, by target id; it tells of every change.
  virtual const ObservableCounts& TargetCount() const = 0;
  virtual MainTaskStatus Status() const = 0;
  // True while its story dialog has not been played.
  virtual const engine::Observable<bool>& HasDialog_Property() const = 0;
  virtual bool HasDialog() const = 0;
  virtual void SetHasDialog(bool value) = 0;
  virtual void forceToComplete() = 0;
  // The server id of the activity instance that the task belongs to; 0 when none.
  virtual int instanceSid() const = 0;
  virtual void SetInstanceSid(int value) = 0;
  // What each target asks for, by target id.
  virtual const Counts& TotalCount() const = 0;
  virtual bool HasCanGoto() const = 0;
  // Empty for a dialog task.
  virtual const std::vector<AssetsEntry>& Reward() const = 0;
  virtual bool GetIsCompleted() const = 0;
  // Throws for an id that is not a target.
  virtual bool GetIsCompletedWithTargetId(int id) const = 0;
  // Whether the player could finish it now with one action.
  virtual bool IsReadyToComplete() const = 0;
  virtual int GetCurrentCount(int id) const = 0;
  // Takes the player to where the target is worked on; below 1 means the first target.
  virtual bool GotoTip(int id) = 0;
  virtual void SaveStorage() = 0;
  virtual void Update(const protos::Task& task) = 0;
  // With `complete`, every target is filled.
  virtual void Remove(bool complete) = 0;
  virtual void UpdateReward(const std::vector<Ref<protos::Assets>>& assets) = 0;
  // "3/7" for the first target; empty without targets.
  virtual std::string GetProgress() const = 0;
  virtual bool IsRewardBPTask() const = 0;
};

// The first target is short of what it asks for; a task without targets is not.
bool IsBelowTarget(const IMainTask& task);

// One running task: its row, status, counts, reward and handler. Configuration errors throw.
class MainTask : public RefCounted, public IMainTask {
 public:
  using Factory = Ref<ITaskHandler> (*)(thornvale::TaskType);

  MainTask(const MainTaskStorage& storage, Factory factory, const protos::Task* task);
  ~MainTask() override;

  int Id() const override;
  Ref<MainTask_Data> MainTaskData() const override { return _row; }
  Ref<MainTask_Data> TaskData() const { return _row; }
  thornvale::TaskSort TaskSort() const override;
  thornvale::TaskType TaskType() const override;
  bool IsWiping() const override { return Status() == MainTaskStatus::Wip; }
  const ObservableCounts& TargetCount() const override { return _targetCountProperty; }
  MainTaskStatus Status() const override { return _statusProperty.Get(); }
  void SetStatus(MainTaskStatus status) { _statusProperty.Set(status); }
  const engine::Observable<MainTaskStatus>& Status_Property() const { return _statusProperty; }
  const engine::Observable<bool>& HasDialog_Property() const override { return _hasDialogProperty; }
  bool HasDialog() const override { return _hasDialogProperty.Get(); }
  void SetHasDialog(bool value) override;
  void forceToComplete() override;
  int instanceSid() const override { return _instanceSid.Get(); }
  void SetInstanceSid(int value) override { _instanceSid.Set(value); }
  const engine::Observable<int>& Instancesid_Property() const { return _instanceSid; }
  const Counts& TotalCount() const override { return _totalCount; }
  bool HasCanGoto() const override;
  const std::vector<AssetsEntry>& Reward() const override;
  bool GetIsCompleted() const override;
  bool GetIsCompletedWithTargetId(int id) const override;
  bool IsReadyToComplete() const override;
  int GetCurrentCount(int id) const override;
  bool GotoTip(int id) override;
  void SaveStorage() override;
  void Update(const protos::Task& task) override;
  void Remove(bool complete) override;
  void UpdateReward(const std::vector<Ref<protos::Assets>>& assets) override;
  std::string GetProgress() const override;
  bool IsRewardBPTask() const override;

  const Ref<ITaskHandler>& TaskHandler() const { return _taskHandler; }
  void Trigger(const std::vector<Payload>& params);
  // The one way counts change: clamped, saved, and the task completed when all are met.
  void SetCurrentCount(int id, int count);
  // Takes the counts that the handler finds already reached.
  void Init();
  void Dispose();
  MainTaskStorage ToStorage() const;

  // Called whenever the task may have become finishable.
  Callback<void(Ref<MainTask>)> TryRefreshTask;
  float mBpCoefficient = 100;

 private:
  void ReadTargets();
  void ReadReward();
  bool AllMet(int id, int count) const;
  void Complete();

  ObservableCounts _targetCountProperty;
  engine::Observable<MainTaskStatus> _statusProperty{MainTaskStatus::UnWip};
  engine::Observable<bool> _hasDialogProperty;
  engine::Observable<int> _instanceSid;
  Ref<ITaskHandler> _taskHandler;
  Counts _totalCount;
  Ref<MainTask_Data> _row;
  std::optional<std::vector<AssetsEntry>> _reward;
};

}  // namespace thornvale
