#pragma once

#include <utility>
#include <vector>

#include "core/container.h"
#include "core/payload.h"
#include "core/prelude.h"
#include "tasks/main_task.h"

namespace thornvale {

class BuildingData;
class MainTaskModule;

// Knows for one kind of task how events count, where the player is taken and whether the task
// can be finished now. The era track and the daily tasks keep handlers bound to no task, for the
// go-to only.
class ITaskHandler {
 public:
  using Counts = IMainTask::Counts;

  virtual ~ITaskHandler() = default;

  virtual bool HasCanGoto() const = 0;
  virtual void SetTask(const Ref<MainTask>& task) = 0;
  // Fills `counts` when the task starts out already met.
  virtual bool GetTargetCurrentCount(Counts& counts) = 0;
  virtual void Trigger(const std::vector<Payload>& params) = 0;
  virtual bool GotoTip(int index) = 0;
  // Leaves the hint of the go-to for the view that it opened.
  virtual void CacheGuideParam(int index) = 0;
  virtual bool IsReadyToComplete() const = 0;
  virtual void Dispose() = 0;
};

class BaseTaskHandler : public RefCounted, public ITaskHandler {
 public:
  using ClassKind = BaseTaskHandler;

  bool HasCanGoto() const override { return _hasCanGoto; }
  void SetTask(const Ref<MainTask>& task) final;
  bool GetTargetCurrentCount(Counts& counts) override;
  // Reaches DoTrigger only while the task runs and its dialog has been played.
  void Trigger(const std::vector<Payload>& params) final;
  bool GotoTip(int /*id*/) override { return false; }
  void CacheGuideParam(int index) final;
  bool IsReadyToComplete() const override { return false; }
  // Lets go of the task; an override calls this too.
  void Dispose() override { _task = nullptr; }

  const Ref<MainTask>& Task() const { return _task; }

 protected:
  virtual void Init() {}
  virtual std::pair<MainTaskGuideParam, int> CacheGuideParam() const {
    return {MainTaskGuideParam::None, 0};
  }
  virtual void DoTrigger(const std::vector<Payload>& params) = 0;
  virtual bool DoCheckTaskOnInitialize() { return false; }

  void SetCurrentCount(int id, int count);
  int GetCurrentCount(int id) const;
  // A copy, so that counts may be written while it is walked.
  Counts IEnumerableTargetCount() const;
  // Asks the server to check the task against the buildings here, once at a time.
  void FixBuildingCheckError();
  // The building still stands in the fog of locked ground, and the task does not count it.
  bool IscheckTaskBuildInFog(const BuildingData& building) const;
  // The row of the bound task; null for an unbound handler.
  Ref<MainTask_Data> Row() const;

  Injected<MainTaskModule> MainTaskModule;
  bool _hasCanGoto = false;
  bool isSend = false;

 private:
  Ref<MainTask> _task;
};

// The element as an int: an integer of any width or decimal text; 0 when absent or neither.
int ParamInt(const std::vector<Payload>& params, size_t index);

}  // namespace thornvale
