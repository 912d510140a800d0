/*
 * Declares the era track behind IEraUpgradeModule. Server updates come in through UpdateData,
 * while the views and other callers ask by level or by row and get shared table rows back. The
 * task records, the level bounds, the rows of the big eras and the task handlers are kept as
 * members between calls.
 */
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "tasks/era_upgrade_module.h"

namespace thornvale {

// The second id is also written out as EraUpgrade::kCottage and as the task go-to's kEraBuilding,
// so a change here has to be made there too.
struct EraUpgradeConst {
  static constexpr int PreUpgradeMainBuildingId = 800001;
  static constexpr int PostUpgradeMainBuildingId = 800101;
};

// The era track, fed by the server's `ageTaskBean`.
class EraUpgradeImpl : public SyncNetSystemDataModule<protos::AgeTaskBean>,
                       public IEraUpgradeModule {
 public:
  // Hands out the list itself, not a copy: a caller that sorts or filters must copy it first, as
  // EraUpgradeView::ShowTasks does.
  std::vector<Ref<protos::AgeTaskList>>& taskList() override { return _taskList; }
  int minLevel() const override { return _minLevel; }
  int maxLevel() const override { return _maxLevel; }
  Ref<AgeLevelUp_Data> GetEraData(int level) const override;
  Rows GetEraDataList(int level) const override;
  Rows GetEraDataList(const Ref<AgeLevelUp_Data>& eraData) const override;
  Ref<AgeLevelUp_Data> GetNextEraData(int level) const override;
  Rows GetNextEraDataList(int level) const override;
  Rows GetNextEraDataList(const Ref<AgeLevelUp_Data>& eraData) const override;
  Ref<AgeLevelUp_Data> GetPreEraData(int level) const override;
  Rows GetPreEraDataList(int level) const override;
  Rows GetPreEraDataList(const Ref<AgeLevelUp_Data>& eraData) const override;
  int ClampLevel(int level) const override;
  std::string GetEraName(int level) const override;
  Ref<AgeLevelUp_Task> GetEraTask(int taskId) const override;
  void EraUpgrade() override;
  void EraUpgrade2() override;
  bool EraUpgradable() const override;
  Ref<ITaskHandler> GetTaskHandler(int taskType) override;
  Ref<ITaskHandler> GetTaskHandler(TaskType type) override;
  void LevelUpProgress(const Ref<protos::User>& record) override;

  // A plain flag, not a count: a single call with false ends the pause, however many callers asked
  // for it.
  void SetPauseShowUI(bool pause) override { mPauseShowUI = pause; }
  bool GetPauseShowUI() const override { return mPauseShowUI; }
  void UpdateFourceGuide() override;
  // The cottage's upgrade timer runs.
  bool AgeIsInUpgrade() const;

  void SetUp() override;
  bool mPauseShowUI = false;

 protected:
  void UpdateData(const Ref<protos::AgeTaskBean>& updateData, bool hasLoginSyncAllData) override;

 private:
  // The level of the player for 0, clamped.
  int LevelOrOwn(int level) const;
  Rows BigEra(int eraLeapId) const;
  // The sid of the cottage as a number, or 0 with the error named for the caller.
  int CottageSid(const char* caller) const;
  // The record is taken by value because a coroutine keeps its parameters in its own frame; a
  // reference could dangle after the first wait.
  Task<> Celebrate(Ref<protos::User> record);

  std::vector<Ref<protos::AgeTaskList>> _taskList;
  // The bounds start at opposite extremes, so until they are set minLevel() is greater than
  // maxLevel() and they form no valid range.
  int _minLevel = std::numeric_limits<int>::max();
  int _maxLevel = std::numeric_limits<int>::min();
  std::map<int, Rows> _bigEraDataDic;
  std::map<TaskType, Ref<ITaskHandler>> _taskHandlerDic;
};

}  // namespace thornvale
