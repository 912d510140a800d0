#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "tasks/main_task_module.h"
#include "tasks/main_task_storage.h"

namespace thornvale {

class ITaskHandler;
class TaskExtras;

// The client's copy of the server's main tasks: it applies the server's task records, routes the
// events that features report to the running tasks, and asks the server to finish the kinds that
// the client finishes. It is the one place where the list of tasks changes.
class MainTaskModule : public SyncNetSystemDataModuleListGeneric<protos::Task>,
                       public IMainTaskModule,
                       public IEnterGamePopupDataImpl,
                       public IEnterGamePopupFromGuide {
 public:
  MainTaskModule();
  ~MainTaskModule() override;

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;
  void ShutDown() override;
  void ClearAllData(bool isShutDown) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;

  void RandomTaskInterface(const std::vector<Ref<protos::Task>>& records,
                           bool hasLoginSyncAllData) override;
  void LocalHandleTaskInfo(const std::vector<Ref<protos::Task>>& records,
                           bool hasLoginSyncAllData) override;
  void Trigger(TaskType type, const std::vector<Payload>& params) override;
  void ForceCompletedRunningTask(int taskId) override;
  void ForceTakeMainTask(int taskId) override;
  void TriggerTakeTaskWithGuide(int taskId) { TriggerTakeTaskWithGuide(std::vector{taskId}); }
  void TriggerTakeTaskWithGuide(const std::vector<int>& taskIds) override;
  static void TryTakeTasksByServer(const std::vector<int>& ids);
  static void TryTakeTaskByServer(const std::vector<int>& ids) { TryTakeTasksByServer(ids); }
  // Asks the server to finish a task of a kind that the client finishes; others are left to it.
  static void TryFinishTask(const Ref<IMainTask>& task);
  static Task<bool> AsyncTryFinishTask(Ref<IMainTask> task);
  // The handler of that kind, bound to no task yet; null for None and for a kind without one.
  static Ref<ITaskHandler> CreateTaskHandler(TaskType taskType);
  // A popup of the chain after the login is showing.
  static bool PopupShowing();
  // The era's celebration or a gift view has the stage.
  static bool EraPausesViews();

  // Applies or holds the records, as the strip and the popups allow.
  void UpdateData(const std::vector<Ref<protos::Task>>& records, bool hasLoginSyncAllData) override;
  void UpdateData() override;
  // Applies one batch in order; a record that fails is reported and the others still apply.
  void UpdateData(const std::vector<Ref<protos::Task>>& records);

  std::optional<int> GetGuideParam(MainTaskGuideParam key) override;
  void SetGuideParam(MainTaskGuideParam key, int value) override;
  int GetLastGuideTime() const override { return static_cast<int>(_lastUpdateGuideTime); }
  void PlayDialog(Ref<IMainTask> task, int dialogId) override;
  void PlayDialogSync(Ref<IMainTask> task, int dialogId) override;
  void SetMFrontDialogQueue(Ref<IMainTask> task) override;
  void SetAfterDialogQueue(Ref<IMainTask> task) override;
  void PlayMFrontDialogQueue() override;
  void PlayAfterDialogQueue() override;
  void PassInstanceDialogPatFace(int dialogId) override;
  bool HasAfterGuide(const Ref<IMainTask>& task) const override;
  void TryRunGuideByTaskChanged(bool isFrontGuide, int taskId);
  void TryRemoveGuideByTaskChanged(int taskId);
  void HoldScreenForGuide();
  void LetGoOfScreenWhileAsked();
  void OnWordsTold(bool told);
  void OnEditModeChange(const EventObject& event);
  void HandScreenToGuide();
  // The popups of the enter-game queue that belong to tasks.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  void CC_ENTER_FARMSCENE();

  MainTaskStorages& allTaskStorage();
  void SaveAllTaskStorage();
  // The ids of the list, each followed by ",".
  std::string ToLog(const std::vector<int>& list) const;
  void ExcelCheck() {}

 protected:
  using SyncNetSystemDataModuleListGeneric<protos::Task>::UpdateData;

 private:
  bool CanApply() const;
  int NewTargetTasksHere(const std::vector<Ref<protos::Task>>& records) const;
  void ApplyRecord(const protos::Task& record, bool& added, bool& completed);
  void LocalSecondPass(const std::vector<Ref<protos::Task>>& setAside);
  void AddOrUpdateTask(const protos::Task& record, bool isInitTask);
  void ReplaceTask(int id, const protos::Task& record);
  void DeleteTask(const protos::Task& record);
  void NoAssetsDeleteTask(const protos::Task& record);
  void DropTask(const Ref<IMainTask>& task, const protos::Task& record, bool complete);
  Ref<MainTask> BuildTaskData(const protos::Task& record);
  std::optional<MainTaskStorage> CreateDefaultStorage(int taskId);
  void RunActionWhenFarmState(Callback<> action);
  void PassInstanceTask(const protos::Task& record);
  static bool JudgeComplate(const protos::Task& record);
  void OnLoginSuccessful(const EventObject& event);
  void OnFrontDialogOver(const EventObject& event);
  void SettleDialog(const Ref<IMainTask>& task);
  void UpdateGuideTime(float now);
  void UpdateDialog(float now);
  void UpdateAfterDialog(float now);
  void OnGuideParamExpired(const Payload& key);

  std::deque<Ref<IMainTask>> m_FrontDialogQueue;
  std::deque<Ref<IMainTask>> m_AfterDialogQueue;
  // The tasks whose front dialog waits in the sequence line, until it is over.
  std::set<int> _frontDialogsOnTheirWay;
  std::map<MainTaskGuideParam, int> _cacheMainTaskGuideParam;
  int _guideParamTimer = 0;
  std::optional<MainTaskStorages> _allTaskStorages;
  std::vector<Ref<protos::Task>> _updateData;
  bool _loginRecordsHeld = false;  // The login's running tasks wait among `_updateData`.
  std::vector<Ref<protos::Task>> _updateTask;
  float _lastUpdateGuideTime = 0;
  float _updateIntervale = 0;
  float _loadingTime = 0;
  float _dialogTime = 0;
  float _afterDialogTime = 0;
  std::vector<Ref<TaskExtras>> _taskExtras;
  // The screen locks taken for tasks' guides until they begin, let go while the player is asked
  // for a touch first.
  int _screenHeldForGuides = 0;
  bool _screenLetGo = false;
  bool _wordsBeingTold = false;
  bool _buildingInHand = false;
};

}  // namespace thornvale
