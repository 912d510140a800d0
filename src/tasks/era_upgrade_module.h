#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "services/tasks/era_progress.h"
#include "tables/fwd.h"
#include "tasks/task_types.h"

namespace thornvale {

class ITaskHandler;

// The track of eras: the player's level is a row of AgeLevelUp_Data, rows of one `EraLeapID` make
// a big era, and the tasks of a level must all be done before the cottage's upgrade moves the
// player on. Every operation that takes a level reads 0 as the player's own.
class IEraUpgradeModule : public IEraProgress {
 public:
  using Rows = std::vector<Ref<AgeLevelUp_Data>>;

  // The module's own records, in the server's order.
  virtual std::vector<Ref<protos::AgeTaskList>>& taskList() = 0;
  virtual int minLevel() const = 0;
  virtual int maxLevel() const = 0;
  // The row of the level, clamped to the table; null for an empty table.
  virtual Ref<AgeLevelUp_Data> GetEraData(int level) const = 0;
  virtual Rows GetEraDataList(int level) const = 0;
  virtual Rows GetEraDataList(const Ref<AgeLevelUp_Data>& eraData) const = 0;
  virtual Ref<AgeLevelUp_Data> GetNextEraData(int level) const = 0;
  virtual Rows GetNextEraDataList(int level) const = 0;
  // The big era after the row's, or the row's own at the last.
  virtual Rows GetNextEraDataList(const Ref<AgeLevelUp_Data>& eraData) const = 0;
  virtual Ref<AgeLevelUp_Data> GetPreEraData(int level) const = 0;
  virtual Rows GetPreEraDataList(int level) const = 0;
  virtual Rows GetPreEraDataList(const Ref<AgeLevelUp_Data>& eraData) const = 0;
  virtual int ClampLevel(int level) const = 0;
  // The name of the era that begins at that player level.
  virtual std::string GetEraName(int level) const = 0;
  virtual Ref<AgeLevelUp_Task> GetEraTask(int taskId) const = 0;
  // Both ask the server to upgrade the cottage; the second serves the guided first upgrade.
  virtual void EraUpgrade() = 0;
  virtual void EraUpgrade2() = 0;
  // All tasks of the era are done, the cottage is not upgrading, and a next level exists.
  virtual bool EraUpgradable() const = 0;
  // One handler of each kind, made on first use; null for a kind without one.
  virtual Ref<ITaskHandler> GetTaskHandler(int taskType) = 0;
  virtual Ref<ITaskHandler> GetTaskHandler(TaskType type) = 0;
  // Held while the era's celebration or a gift view has the stage; see GetPauseShowUI.
  virtual void SetPauseShowUI(bool pause) = 0;
  // The two guide-driven tasks count as done once the beginner guide is told to the server.
  virtual void UpdateFourceGuide() = 0;
};

}  // namespace thornvale
